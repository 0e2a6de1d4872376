// CompatibilityProfile.cpp: the compatibility profile, its dialog and its
// report.
//
// Sections: personalising; the stars; the dialog; the synastry grid; the
// sections; the report; the command.
#include "texts/CompatibilityProfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/Modes.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "model/TypedText.h"
#include "output/ReportFile.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "services/Dialog.h"
#include "texts/TextEdit.h"
#include "texts/TextFiles.h"

namespace texts {

// ---- Personalising -----------------------------------------------------------

const std::array<std::pair<std::string_view, std::string_view>, 13> kPronouns{{
    {"himself", "herself"}, {"He", "She"}, {"he", "she"}, {"Him", "Her"}, {"him", "her"},
    {"Him.", "Her."}, {"him.", "her."}, {"him:", "her:"}, {"His", "Her"}, {"his", "her"},
    {"His.", "Her."}, {"his:", "her:"}, {"his.", "her."},
}};

namespace {

// The cast keeps a character above 127 from reaching std::isalpha as a negative number, for which
// its behaviour is undefined.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The pronoun that stands as a whole word at `at`, if any.
const std::pair<std::string_view, std::string_view>* PronounAt(std::string_view line, std::size_t at) {
  // A letter just before means that the match would begin inside a word, as the "he" in "the"
  // does. The test reads the source line, not the text built so far, so a name just put in cannot
  // affect it.
  if (at > 0 && IsLetter(line[at - 1])) return nullptr;
  // The first entry that fits wins. "him." is already caught by "him", since a full stop is no
  // letter; the stop is then copied as an ordinary character and the result is the same "her.".
  for (const auto& pair : kPronouns) {
    std::string_view male = pair.first;
    if (line.substr(at, male.size()) != male) continue;
    std::size_t end = at + male.size();
    // A following letter rules out only those entries that themselves end in a letter: "his" is
    // refused in "history", while an entry that ends in punctuation has already closed its word.
    if (end < line.size() && IsLetter(line[end]) && IsLetter(male.back())) continue;
    return &pair;
  }
  return nullptr;
}

}  // namespace

std::string Personalise(std::string_view line, const SynastryPeople& people) {
  std::string out;
  // The loop header does not advance, so each branch must move on by at least one character or the
  // loop would not end.
  for (std::size_t at = 0; at < line.size();) {
    if (line.substr(at).starts_with(kFirstPlaceholder)) {
      // The placeholder is matched without a whole-word test, so "JOHN's" becomes the name
      // followed by "'s".
      out += people.first;
      at += kFirstPlaceholder.size();
    } else if (line.substr(at).starts_with(kSecondPlaceholder)) {
      out += people.second;
      at += kSecondPlaceholder.size();
    } else if (const auto* pronoun = people.firstFemale ? PronounAt(line, at) : nullptr) {
      out += pronoun->second;
      // The step is the length of the male form, because that is what stands in the source: "he"
      // moves on by 2 although "she" adds 3 characters.
      at += pronoun->first.size();
    } else {
      out += line[at++];
    }
  }
  return out;
}

// ---- The stars ---------------------------------------------------------------

namespace {

// Whole degrees of orb up to which a rating holds: plain, and with the Sun
// or the Moon on either side.
struct StarRow {
  // The limit is inclusive. The leading blank belongs to the rating: the strong-aspects filter
  // compares the whole string, and the header trims it off.
  int upToDeg;
  const char* plain;
  const char* withLight;
};
// Rows must stay in rising order of upToDeg, because the first row that holds the orb decides.
constexpr std::array<StarRow, 4> kStarRows{{
    {1, " *****", " *****"}, {2, " ****", " *****"}, {5, " ***", " ****"}, {15, " *", " **"},
}};

}  // namespace

std::string SynastryStars(double orbDeg, bool sunOrMoon) {
  // Dropping the fraction keeps 2.9 degrees in the row of 2: " ****" plain, " *****" with the Sun
  // or the Moon. An orb of 16 passes every row and gets no stars.
  const double wholeDeg = std::trunc(orbDeg);
  for (const StarRow& row : kStarRows)
    if (wholeDeg >= 0 && wholeDeg <= row.upToDeg) return sunOrMoon ? row.withLight : row.plain;
  return "";
}

// ---- The dialog --------------------------------------------------------------

namespace {

// The three display radios must keep consecutive ids in this order, since the stored choice is
// converted to and from an id by adding and subtracting.
enum SynastryControl : int {
  kTitle = 100,
  kFirstLabel = 101, kFirstName = 102, kFirstTime = 103, kFirstMaleRadio = 104, kFirstFemaleRadio = 105,
  kSecondLabel = 111, kSecondName = 112, kSecondTime = 113, kSecondMaleRadio = 114, kSecondFemaleRadio = 115,
  kDisplayGroup = 120, kDefaultRadio = 121, kUserRadio = 122, kStrongRadio = 123,
  kOrbInformation = 124, kTextFormat = 130, kCplLabel = 131, kCplField = 132,
  kOk = 140, kCancel = 141
};

constexpr int kDialogWidth = 420;
constexpr int kDialogHeight = 345;
constexpr int kExclamationIcon = 1;

struct PersonControls {
  int label, name, time, male, female;
  int option;  // the person's sex in Synastry.Options; the time box follows it
};
constexpr PersonControls kFirst{kFirstLabel, kFirstName, kFirstTime, kFirstMaleRadio, kFirstFemaleRadio,
                                kFirstMale};
constexpr PersonControls kSecond{kSecondLabel, kSecondName, kSecondTime, kSecondMaleRadio, kSecondFemaleRadio,
                                 kSecondMale};

// Adds one person's five controls, placed relative to top, and sets them from the stored options.
// Both people share this layout, so a change here moves both blocks.
void AddPerson(int dialog, const PersonControls& c, const std::string& name, int top) {
  using platform::ControlKind;
  platform::AddControl(dialog, {ControlKind::Static, c.label, "Script Name", 0, 20, top + 3, 90, 22});
  platform::AddControl(dialog, {ControlKind::Edit, c.name, name, 0, 115, top, 285, 24});
  platform::AddControl(dialog, {ControlKind::Check, c.time, "Birth Time Correct", 0, 20, top + 30, 180, 22});
  // The group style goes on the first radio of a set only: Male here, Default among the display
  // options.
  platform::AddControl(dialog, {ControlKind::Radio, c.male, "Male", platform::kStyleRadioGroup, 210, top + 30, 80, 22});
  platform::AddControl(dialog, {ControlKind::Radio, c.female, "Female", 0, 300, top + 30, 100, 22});
  const auto option = static_cast<std::size_t>(c.option);
  // The box is read through option + 1 but stored on OK through the named time option, so both
  // must remain the same slot of Options.
  platform::SetCheck(dialog, c.time, Synastry.Options[option + 1] == 1);
  platform::SetCheck(dialog, Synastry.Options[option] == 1 ? c.male : c.female, true);
}

int BuildSynastryDialog() {
  using platform::ControlKind;
  // The dialog is centred with whole-number halves: on a 1024 by 768 screen its corner is at 512 -
  // 210 = 302 and 384 - 172 = 212.
  platform::Size screen = platform::ScreenSize();
  int dialog = services::BeginDialog("Synastry", screen.width / 2 - kDialogWidth / 2,
                                     screen.height / 2 - kDialogHeight / 2, kDialogWidth, kDialogHeight);
  auto add = [dialog](ControlKind kind, int id, const std::string& text, int style, int x, int y, int w, int h) {
    platform::AddControl(dialog, {kind, id, text, style, x, y, w, h});
  };
  add(ControlKind::Static, kTitle, "Compatibility Profile", platform::kStyleCentered, 10, 10, 400, 22);
  // The name fields start from the chart labels, not from the names stored at the last OK, so an
  // edited script name is not offered again the next time.
  AddPerson(dialog, kFirst, chart::TrimBlanks(chart::ChartLabels[chart::kCurrentName]), 40);
  AddPerson(dialog, kSecond, chart::TrimBlanks(chart::ChartLabels[chart::kResidentName]), 108);
  add(ControlKind::Group, kDisplayGroup, "Display Options", 0, 20, 175, 230, 112);
  add(ControlKind::Radio, kDefaultRadio, "Default", platform::kStyleRadioGroup, 35, 198, 200, 24);
  add(ControlKind::Radio, kUserRadio, "User", 0, 35, 224, 200, 24);
  add(ControlKind::Radio, kStrongRadio, "Strong Aspects Only", 0, 35, 250, 200, 24);
  add(ControlKind::Check, kOrbInformation, "Include Orb Information", 0, 20, 300, 230, 24);
  add(ControlKind::Group, kTextFormat, "Text Format", 0, 265, 175, 135, 95);
  add(ControlKind::Static, kCplLabel, "Characters Per Line - CPL", 0, 275, 195, 120, 36);
  add(ControlKind::Edit, kCplField, std::to_string(model::CPL), 0, 295, 235, 70, 24);
  add(ControlKind::Button, kCancel, "&Cancel", 0, 265, 295, 62, 30);
  add(ControlKind::DefaultButton, kOk, "&OK", 0, 338, 295, 62, 30);
  // Choice 1..3 maps to the radio ids: 3 gives 121 + 3 - 1 = 123, Strong Aspects Only. The stored
  // choice must be within 1..3 for a display radio to be checked.
  platform::SetCheck(dialog, kDefaultRadio + Synastry.Options[kDisplayChoice] - 1, true);
  platform::SetCheck(dialog, kOrbInformation, Synastry.IncludeOrbInformation);
  return dialog;
}

// A radio button stores its option as soon as it is clicked.
bool StoreRadio(int id) {
  // True means that the click was a radio's and is fully dealt with. As the option is written at
  // once, it stays changed even when the dialog is then cancelled.
  switch (id) {
    case kFirstMaleRadio: case kFirstFemaleRadio: Synastry.Options[kFirstMale] = id == kFirstMaleRadio; return true;
    case kSecondMaleRadio: case kSecondFemaleRadio:
      Synastry.Options[kSecondMale] = id == kSecondMaleRadio;
      return true;
    case kDefaultRadio: case kUserRadio: case kStrongRadio:
      Synastry.Options[kDisplayChoice] = static_cast<std::int16_t>(id - kDefaultRadio + 1);
      return true;
    default: return false;
  }
}

// An emptied name field falls back to the chart's name.
std::string ScriptName(int dialog, int field, int label) {
  // Trimming comes first, so a field holding only blanks counts as emptied too.
  std::string name = chart::TrimBlanks(platform::ControlText(dialog, field));
  return name.empty() ? chart::TrimBlanks(chart::ChartLabels[static_cast<std::size_t>(label)]) : name;
}

// OK: false (the dialog stays) when the CPL is refused.
bool AcceptSynastryDialog(int dialog) {
  // The CPL is tested before anything else is stored, so a refusal leaves the boxes' options and
  // the names as they were.
  if (!AcceptCplField(dialog, kCplField)) return false;
  Synastry.Options[kFirstTimeCorrect] = platform::Checked(dialog, kFirstTime);
  Synastry.Options[kSecondTimeCorrect] = platform::Checked(dialog, kSecondTime);
  Synastry.IncludeOrbInformation = platform::Checked(dialog, kOrbInformation);
  // From here on the header lines, the title and the personalised paragraphs take the names from
  // Synastry, not from the charts.
  Synastry.FirstName = ScriptName(dialog, kFirstName, chart::kCurrentName);
  Synastry.SecondName = ScriptName(dialog, kSecondName, chart::kResidentName);
  return true;
}

}  // namespace

bool SynastryDialog() {
  int dialog = BuildSynastryDialog();
  platform::ShowDialog(dialog);
  bool accepted = false;
  // The handler returns true to finish the dialog and false to keep it open. A radio click is
  // stored and the dialog goes on.
  services::RunDialog(dialog, [&](const platform::Event& event) {
    if (StoreRadio(event.id)) return false;
    if (event.id == kCancel) {
      services::Abandon = true;
      return true;
    }
    // Enter in the CPL field counts as pressing OK.
    bool enter = event.id == kCplField && event.notice == platform::ControlNotice::EnterPressed;
    if (event.id != kOk && !enter) return false;
    accepted = AcceptSynastryDialog(dialog);
    return accepted;
  });
  services::EndDialog(dialog);
  return accepted;
}

// ---- The synastry grid -------------------------------------------------------

namespace {

constexpr std::array<int, 3> kTimedPoints{2, 12, 13};  // Moon, Ascendant, Mid Heaven
constexpr int kSun = 1;
constexpr int kMoon = 2;

}  // namespace

void ComputeSynastryGrid(ProfileAspectTest test) {
  // The test receives only two longitudes, so orbs and switches are set for it in the shared
  // aspect state. That state is copied first and put back at the end; an early return added in
  // between would leave the user's settings altered.
  const aspects::OrbTable keptOrbs = aspects::CurrentOrbs;
  aspects::SaveActiveFlags();  // also limits the test to aspects 1..5
  // All switches go on after the saving and before the timed points are cleared; in another order
  // the user's own switches would be lost or the exclusions undone.
  aspects::SetAllSwitches();
  if (Synastry.Options[kDisplayChoice] == kDisplayDefault)
    for (std::size_t a = 1; a <= kDefaultSynastryOrbs.size(); ++a) aspects::CurrentOrbs[a] = kDefaultSynastryOrbs[a - 1];
  for (int point : kTimedPoints) {
    // ActivePlanets governs the first person's points and AspectedPlanets the second's, so one
    // uncertain birth time leaves the other person's Moon and angles in the grid.
    if (Synastry.Options[kFirstTimeCorrect] == 0) aspects::ActivePlanets[point] = 0;
    if (Synastry.Options[kSecondTimeCorrect] == 0) aspects::AspectedPlanets[point] = 0;
  }
  // Pairs skipped below are not written, so without this clearing they would keep the results of
  // an earlier run.
  for (auto& row : Synastry.Grid) row.fill(0);
  for (auto& row : Synastry.Orbs) row.fill(0);
  for (int p = 1; p <= kLastSynastryPoint; ++p) {
    if (aspects::ActivePlanets[p] == 0) continue;
    // The full square is tested, not half of it: the first person's Sun to the second's Moon is a
    // different pair from the first's Moon to the second's Sun.
    for (int q = 1; q <= kLastSynastryPoint; ++q) {
      if (aspects::AspectedPlanets[q] == 0) continue;
      ProfileAspectHit hit = test(chart::Current.Longitude[p], chart::Resident.Longitude[q]);
      auto pi = static_cast<std::size_t>(p), qi = static_cast<std::size_t>(q);
      Synastry.Grid[pi][qi] = static_cast<std::int16_t>(hit.aspect);
      Synastry.Orbs[pi][qi] = hit.aspect != 0 ? hit.orb : 0;
    }
  }
  aspects::RestoreActiveFlags();
  aspects::CurrentOrbs = keptOrbs;
}

// ---- The sections ------------------------------------------------------------

namespace {

// A section's paragraph starts as four blanks and gains one more before each line, so a single
// line of 5 characters gives 4 + 1 + 5 = 10 and is still skipped, while 6 characters are written.
constexpr std::size_t kShortestParagraph = 10;

SynastryPeople People() {
  return {Synastry.FirstName, Synastry.SecondName, Synastry.Options[kFirstMale] == 0};
}

const std::string& PointName(int point) { return model::PlanetNames[static_cast<std::size_t>(point)]; }

std::string HeaderLine(int p, int q, int a, double orbDeg, const std::string& stars) {
  // The first three characters of an aspect name are its short code, which substr(3) drops. The
  // entry must have at least three, or substr throws.
  std::string header = Synastry.FirstName + "'s " + PointName(p) + " " +
                       model::AspectNames[static_cast<std::size_t>(a)].substr(3) + " " + Synastry.SecondName +
                       "'s " + PointName(q);
  // The orb is rounded here, whereas the stars drop the fraction: 2.6 degrees reads "Orb 3" beside
  // the rating for 2.
  if (Synastry.IncludeOrbInformation)
    header += "   (Orb " + std::to_string(static_cast<int>(std::lround(orbDeg))) + " Deg's)  [" +
              chart::TrimBlanks(stars) + "]";
  return header;
}

}  // namespace

std::optional<SynastryText> SynastrySection(int p, int q, int a, const MissingFileReport& missingFile) {
  // The file depends on the first person's point and the aspect only; the second person's point
  // selects the section within it.
  const std::string path = SynastryTextPath(p, a, model::PlanetNames, model::AspectNames);
  std::optional<std::string> contents = ReadProgramTextFile(path);
  if (!contents) {
    missingFile(platform::ProgramDirectory + path);
    return std::nullopt;
  }
  std::optional<TextSection> section = FindTextSection(*contents, q);
  // A section that is not in the file is passed over silently, unlike a missing file, which is
  // reported for each pair that needs it.
  if (!section) return std::nullopt;
  // The orb is read from the grid, so ComputeSynastryGrid must have run for the present charts and
  // options.
  const double orbDeg = Synastry.Orbs[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)];
  const bool light = p == kSun || p == kMoon || q == kSun || q == kMoon;
  SynastryText text;
  text.stars = SynastryStars(orbDeg, light);
  text.header = HeaderLine(p, q, a, orbDeg, text.stars);
  // Whole-word matching gives the same text whether the lines are made
  // personal one by one or after they were joined into the paragraph.
  text.paragraph = Personalise(section->paragraph, People());
  return text;
}

std::vector<TextRequest> ReachableSynastryTexts(std::span<const std::string> planetNames,
                                                std::span<const std::string> aspectNames) {
  // The list ignores charts, orbs and options: 13 points by 5 aspects by 13 points give 845
  // requests.
  std::vector<TextRequest> requests;
  for (int p = 1; p <= kLastSynastryPoint; ++p)
    for (int a = 1; a <= kLastMajorAspect; ++a)
      for (int q = 1; q <= kLastSynastryPoint; ++q)
        requests.push_back({TextKind::ProfileAspect, SynastryTextPath(p, a, planetNames, aspectNames), q,
                            "the compatibility profile, first person's point " + std::to_string(p) + " in aspect " +
                                std::to_string(a) + " with the second person's point " + std::to_string(q)});
  return requests;
}

// ---- The report --------------------------------------------------------------

std::string CompatibilityTitle() {
  return "Compatibility Profile " + Synastry.FirstName + "  and  " + Synastry.SecondName;
}

void AlertMissingFile(const std::string& fullName) {
  platform::AlertBox(kExclamationIcon, "File " + fullName + "||Does Not Exist!", 1, "&OK");
}

void WriteCompatibilityProfile(ProfileAspectTest test, const MissingFileReport& missingFile) {
  // The grid comes first, as both the loop below and SynastrySection read it.
  ComputeSynastryGrid(test);
  output::OpenReportFile();
  output::WriteReportLine(CompatibilityTitle());
  output::WriteReportLine(" ");
  const bool strongOnly = Synastry.Options[kDisplayChoice] == kDisplayStrongOnly;
  for (int p = 1; p <= kLastSynastryPoint; ++p) {
    for (int q = 1; q <= kLastSynastryPoint; ++q) {
      const int a = Synastry.Grid[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)];
      // Zero stands both for no aspect and for a point left out because of its birth time.
      if (a == 0) continue;
      std::optional<SynastryText> text = SynastrySection(p, q, a, missingFile);
      if (!text || text->paragraph.size() <= kShortestParagraph) continue;
      // Five stars mean an orb below 2 degrees, or below 3 with the Sun or the Moon. The test
      // follows the lookup, so a missing file is reported even for an aspect that would be
      // filtered out.
      if (strongOnly && text->stars != " *****") continue;
      output::WriteReportLine(text->header);
      WrapParagraph(text->paragraph, " ");
    }
    // Esc is looked at once per point of the first person, after all partners of that point.
    // Leaving by break still closes the file, so the part already written can be shown.
    if (platform::EscapePressed()) break;  // Esc between two points ends the report
  }
  output::CloseReportFile();
}

// ---- The command -------------------------------------------------------------

std::optional<int> CompatibilityProfile(int id, ProfileAspectTest test) {
  if (!SynastryDialog()) return std::nullopt;
  platform::EscapePressed();  // an Esc from before the report does not stop it
  WriteCompatibilityProfile(test, AlertMissingFile);
  // The title is built from the names stored by the dialog, so the window carries the same title
  // as the report's first line.
  output::ShowReport(CompatibilityTitle(), id);
  return std::nullopt;
}

}  // namespace texts
