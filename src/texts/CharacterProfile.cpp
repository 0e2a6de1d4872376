// CharacterProfile.cpp: the character profile, its dialog and its report.
//
// Sections: the scope list; the dialog; the aspect grid; the paragraph
// wrap; the report (section titles, text sections, aspects, the whole);
// the command.
#include "texts/CharacterProfile.h"

#include <algorithm>

#include "engine/AngleText.h"
#include "engine/Houses.h"
#include "model/CastState.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/Modes.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "output/ReportFile.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "services/Dialog.h"
#include "texts/TextFiles.h"
#include "model/TypedText.h"

namespace texts {

namespace {

constexpr int kLastPlanet = 10;
constexpr int kMoon = 2;
constexpr int kMercury = 3;
constexpr int kAscendant = 12;
constexpr int kMidHeaven = 13;
constexpr int kFortuna = 14;
// The grid's highest index, since its points run from 0. Point 0 repeats the Ascendant of point
// 12, so a loop that must cover it starts at 0.
constexpr int kLastGridPoint = kProfileGridSize - 1;
constexpr int kLastScopeIndex = 12;
constexpr int kExpandAllIndex = 12;
// Exclusive limit: a paragraph of 10 characters gets no header line, one of 11 does.
// FindProfileSection and WriteAspects share it, so an aspect's header and its paragraph are
// written or skipped together.
constexpr std::size_t kShortestParagraph = 10;     // a body this long or shorter is no text
constexpr std::size_t kShortestAscendantFile = 300;  // bytes; shorter counts as not installed
// Entries 15 to 17 of model::ProfileHeaderLines are shared pieces; the section titles are read
// from the same table at the point's own number, 0 to 10.
constexpr int kLeadInBefore = 15;
constexpr int kLeadInAfter = 16;
constexpr int kRuleLine = 17;
// The limits AcceptCplField enforces, both inclusive. Its alert spells them out as text, so a
// change here needs the same change there.
constexpr int kLowestCpl = 30;
constexpr int kHighestCpl = 250;
// Starts the text after a '#' break. These four blanks count towards the width of the line they
// open.
constexpr std::string_view kParagraphIndent = "    ";

// Strips blanks only, not tabs. Text of nothing but blanks returns early, because the length below
// can't be worked out from npos.
std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// ---- The scope list --------------------------------------------------------

const std::array<std::string, 13> ScopeListEntries = {
    " Full Character Profile",
    "Ascendant - Temperament",
    "Sun - Personality",
    "Moon - Feelings and Response",
    "Mercury - The Mind",
    "Venus - Romance and Social",
    "Mars - Action and Desire",
    "Jupiter - Cultural and Religious",
    "Saturn - Professional",
    "Uranus - Originality",
    "Neptune - Imagination & Spiritual",
    "Pluto - Power and Dynamics",
    "Expand all Sections"};

// Maps a list index to a scope. Indices 1 to 11 become sections 0 to 10, the point numbers of the
// report: index 1 is the Ascendant at point 0, index 4 is Mercury at point 3. Index 12 expands
// everything; 0 and whatever lies outside the list mean the full profile. The section is cleared
// first so that it holds a value from the list only for a single section.
void SetScopeFromIndex(ProfileOptions& options, int index) {
  options.section = 0;
  if (index >= 1 && index < kExpandAllIndex) {
    options.scope = ProfileScope::SingleSection;
    options.section = index - 1;
  } else if (index == kExpandAllIndex) {
    options.scope = ProfileScope::ExpandAll;
  } else {
    options.scope = ProfileScope::FullProfile;
  }
}

// Appends the index after 40 blanks, so that the choice can be read back from the item's text
// alone. The box is a sorted one, so an item's position need not equal its index. An index outside
// 0 to 12 gives an empty string.
std::string ScopeItem(int index) {
  if (index < 0 || index > kLastScopeIndex) return {};
  return ScopeListEntries[static_cast<std::size_t>(index)] + std::string(40, ' ') + std::to_string(index);
}

// Undoes ScopeItem by reading the number at the end of the text. Three characters are enough for
// two digits and a blank: an item ending in " 12" gives 12, one ending in "  4" gives 4. Text that
// ends otherwise, such as a title without its number, gives 0, the full profile.
int ScopeIndexFromField(const std::string& fieldText) {
  std::string text = Trimmed(fieldText);
  if (text.empty()) return 0;
  std::string last = Trimmed(text.substr(text.size() - std::min<std::size_t>(3, text.size())));
  if (last.empty() || !std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return std::stoi(last);
}

// ---- The dialog ------------------------------------------------------------

namespace {

enum DialogControl : int {
  kChartName = 100, kTextOptions = 101, kHousesBox = 102, kAnglesBox = 103, kMoonBox = 104,
  kHeaderBox = 105, kTextFormat = 109, kCplLabel = 110, kCplField = 111, kCancel = 112, kOk = 113,
  kScopeBox = 114, kScopeGroup = 115
};

constexpr int kExclamationIcon = 1;
constexpr int kDialogWidth = 330;
constexpr int kDialogHeight = 378;

int BuildProfileDialog() {
  using platform::ControlKind;
  platform::Size screen = platform::ScreenSize();
  // Half the dialog's size, give or take a pixel, is taken from the middle of the screen: on 1920
  // by 1080 the corner lies at 794, 350.
  int dialog = services::BeginDialog("Character Profile", screen.width / 2 - 166, screen.height / 2 - 190,
                                     kDialogWidth, kDialogHeight);
  auto add = [dialog](ControlKind kind, int id, const std::string& text, int style, int x, int y, int w, int h) {
    platform::AddControl(dialog, {kind, id, text, style, x, y, w, h});
  };
  add(ControlKind::Static, kChartName, chart::ChartLabels[chart::kCurrentName], platform::kStyleCentered, 10, 10,
      280, 20);
  add(ControlKind::Group, kTextOptions, "Text Options", 0, 20, 30, 290, 120);
  // 250 wide like the boxes below it, so that the label is never cut off.
  add(ControlKind::Check, kHousesBox, "Exclude Houses", 0, 40, 60, 250, 20);
  add(ControlKind::Check, kAnglesBox, "Exclude Asc, MC and Fortuna", 0, 40, 80, 250, 20);
  add(ControlKind::Check, kMoonBox, "Exclude Moon and Moon Aspects", 0, 40, 100, 260, 20);
  add(ControlKind::Check, kHeaderBox, "Exclude Header Lines", 0, 40, 120, 230, 30);
  add(ControlKind::Group, kTextFormat, "Text Format", 0, 20, 160, 200, 70);
  add(ControlKind::Static, kCplLabel, "CPL", 0, 70, 190, 50, 20);
  add(ControlKind::Edit, kCplField, std::to_string(model::CPL), 0, 140, 190, 60, 25);
  add(ControlKind::Button, kCancel, "&Cancel", 0, 240, 160, 60, 30);
  add(ControlKind::DefaultButton, kOk, "&OK", 0, 240, 200, 60, 30);
  add(ControlKind::Group, kScopeGroup, "Scope", 0, 20, 250, 290, 70);
  // The box closed: its list of 100 pixels drops down below it when opened.
  add(ControlKind::ComboBox, kScopeBox, ScopeItem(0), platform::kStyleSorted, 30, 280, 270, 25);
  // Each item carries its own index, so sorting can't break the link between a title and its
  // scope.
  for (int i = 0; i <= kLastScopeIndex; ++i) platform::AddListItem(dialog, kScopeBox, ScopeItem(i));
  // Leaves entry 0 showing, so pressing OK without touching the box gives the full profile.
  platform::SetControlText(dialog, kScopeBox, ScopeItem(0));
  return dialog;
}


}  // namespace

// Validates the field and stores the line length in model::CPL in one step. On failure model::CPL
// keeps its old value and the focus returns to the field, so the caller need only stay in the
// dialog.
bool AcceptCplField(int dialog, int field) {
  const std::string t = chart::TrimBlanks(platform::ControlText(dialog, field));
  // Four digits at most keep std::stoi within range. Leading zeros pass, so "0080" is read as 80.
  const bool digits =
      !t.empty() && t.size() <= 4 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Empty or non-numeric text becomes 0, which falls below the lowest limit and takes the same
  // alert as a number out of range.
  const int cpl = digits ? std::stoi(t) : 0;
  if (cpl < kLowestCpl || cpl > kHighestCpl) {
    platform::Beep();
    platform::AlertBox(kExclamationIcon, " 30 to 250 CPL", 1, "&OK");
    platform::SetFocusControl(dialog, field);
    return false;
  }
  model::CPL = static_cast<std::int16_t>(cpl);
  return true;
}

std::optional<ProfileOptions> CharacterProfileDialog() {
  int dialog = BuildProfileDialog();
  platform::ShowDialog(dialog);
  // Filled only when OK or Enter passes the CPL check. Empty is therefore how the caller learns
  // that no report is wanted.
  std::optional<ProfileOptions> chosen;
  services::RunDialog(dialog, [&](const platform::Event& event) {
    if (event.id == kCancel) {
      services::Abandon = true;
      return true;
    }
    // Enter in the CPL field counts as pressing OK, and goes through the same check.
    bool enter = event.id == kCplField && event.notice == platform::ControlNotice::EnterPressed;
    if (event.id != kOk && !enter) return false;
    // Comes before the boxes are read, so a rejected line length leaves no half-filled options
    // behind.
    if (!AcceptCplField(dialog, kCplField)) return false;
    ProfileOptions options;
    options.excludeHouses = platform::Checked(dialog, kHousesBox);
    options.excludeAngles = platform::Checked(dialog, kAnglesBox);
    options.excludeMoon = platform::Checked(dialog, kMoonBox);
    options.excludeHeaderLines = platform::Checked(dialog, kHeaderBox);
    // The controls are read here, inside the handler, because EndDialog follows as soon as the
    // loop returns.
    SetScopeFromIndex(options, ScopeIndexFromField(platform::ControlText(dialog, kScopeBox)));
    chosen = options;
    return true;
  });
  services::EndDialog(dialog);
  return chosen;
}

// ---- The aspect grid -------------------------------------------------------

void BuildProfileAspectGrid(const ProfileOptions& options, ProfileAspectTest test) {
  // Must come before the flags are changed below; RestoreActiveFlags at the end puts the user's
  // own selection back. An early return between the two would leave the profile's selection in
  // force.
  aspects::SaveActiveFlags();  // also limits the test to aspects 1..5
  aspects::RestoreCurrentOrbs();
  for (int a = 1; a <= kLastMajorAspect; ++a) aspects::ActiveAspects[a] = 1;
  aspects::AspectedPlanets.fill(1);
  // A point has to go from both lists: ActivePlanets governs its row in the grid, AspectedPlanets
  // its column. With just one cleared, its aspects would still turn up from the other side.
  auto switchOff = [](int point) {
    aspects::ActivePlanets[point] = 0;
    aspects::AspectedPlanets[point] = 0;
  };
  if (options.excludeAngles) {
    for (int point : {kAscendant, kMidHeaven, kFortuna}) switchOff(point);
  }
  if (options.excludeMoon) switchOff(kMoon);
  // Point 0 is the Ascendant once more, so that the Ascendant's own list
  // can be read from the grid like a planet's.
  std::array<double, kProfileGridSize> longitude{};
  for (int i = 1; i <= kLastGridPoint; ++i) longitude[static_cast<std::size_t>(i)] = chart::Current.Longitude[i];
  longitude[0] = chart::Current.Longitude[kAscendant];
  // The loops below skip switched-off points without touching their cells, so hits from an earlier
  // profile would survive there without this.
  for (auto& row : ProfileAspectGrid) row.fill(0);
  for (auto& row : ProfileAspectOrbs) row.fill(0);
  // Each pair is tested twice, once as row i and column j and once the other way round.
  // WriteAspects reads just the half in which the row is the higher point.
  for (int i = 0; i <= kLastGridPoint; ++i) {
    if (aspects::ActivePlanets[i] == 0) continue;
    for (int j = 0; j <= kLastGridPoint; ++j) {
      if (j == i || aspects::AspectedPlanets[j] == 0) continue;
      ProfileAspectHit hit = test(longitude[static_cast<std::size_t>(i)], longitude[static_cast<std::size_t>(j)]);
      auto row = static_cast<std::size_t>(i), column = static_cast<std::size_t>(j);
      ProfileAspectGrid[row][column] = static_cast<std::int16_t>(hit.aspect);
      ProfileAspectOrbs[row][column] = hit.aspect != 0 ? hit.orb : 0;
    }
  }
  aspects::RestoreActiveFlags();
}

// ---- The paragraph wrap ----------------------------------------------------

std::vector<std::string> WrappedParagraphLines(const std::string& paragraph, int cpl, const std::string& prefix) {
  std::vector<std::string> lines;
  std::string rest = paragraph;
  // At least 1, since a width of 0 would never shorten the rest and the loop would not end.
  auto width = static_cast<std::size_t>(std::max(1, cpl));
  // A rest exactly as long as the width is still cut at its last blank: with cpl 7, "abc def"
  // becomes "abc " and "def". The blank stays at the end of the line. The prefix is added after
  // the cut and doesn't count towards the width.
  while (rest.size() >= width) {
    std::size_t n = width;
    while (n > 0 && rest[n - 1] != ' ') --n;
    if (n == 0) n = width;  // one word fills the line: cut it at the line's length
    std::string line = rest.substr(0, n);
    // A '#' inside the cut line starts a new paragraph. With cpl 12, "One.#Two three" first cuts
    // to "One.#Two ", which gives "One." and an empty line; the rest becomes "    Two three" and
    // is wrapped afresh into "    Two " and "three".
    std::size_t mark = line.find('#');
    if (mark != std::string::npos) {
      lines.push_back(prefix + line.substr(0, mark));
      lines.emplace_back();
      rest = std::string(kParagraphIndent) + rest.substr(mark + 1);
    } else {
      lines.push_back(prefix + line);
      rest.erase(0, n);
    }
  }
  if (!rest.empty()) lines.push_back(prefix + rest);
  // The closing empty line is added even for an empty paragraph, so that a missing text still
  // leaves one blank line in the report.
  lines.emplace_back();
  return lines;
}

void WrapParagraph(const std::string& paragraph, const std::string& prefix) {
  for (const std::string& line : WrappedParagraphLines(paragraph, model::CPL, prefix)) output::WriteReportLine(line);
}

// ---- The report ------------------------------------------------------------

namespace {

// A star in a shared header entry switches that piece off: in entry 15 the lead-in sentence, in
// entry 17 the rules around a title.
bool HasStar(const std::string& line) { return line.find('*') != std::string::npos; }

const std::string& HeaderLine(int i) { return model::ProfileHeaderLines[static_cast<std::size_t>(i)]; }

void WriteSectionTitle(int p, const ProfileOptions& options) {
  std::optional<std::string> leadIn;
  // Points 0 and 1 never get a lead-in. From the Moon on it is built as entry 15, the planet's
  // name, entry 16, and it is written in the full profile alone.
  if (p > 1 && !HasStar(HeaderLine(kLeadInBefore)))
    leadIn = HeaderLine(kLeadInBefore) + " " + model::PlanetNames[static_cast<std::size_t>(p)] + " " +
             HeaderLine(kLeadInAfter);
  bool rules = !HasStar(HeaderLine(kRuleLine));
  // Cut to the line length so that the rule is no wider than the text: a CPL of 60 keeps its first
  // 60 characters.
  std::string rule = HeaderLine(kRuleLine).substr(0, static_cast<std::size_t>(std::max<int>(0, model::CPL)));
  if (rules) output::WriteReportLine(rule);
  output::WriteReportLine(HeaderLine(p));
  if (options.scope == ProfileScope::FullProfile && leadIn) output::WriteReportLine(*leadIn);
  if (rules) output::WriteReportLine(rule);
  output::WriteReportLine(" ");
}

// FindTextSection of the profile: section n of the file, its header line
// written when the body is long enough and headers are wanted; returns the
// paragraph, empty when the file or the section is not there.
std::string FindProfileSection(const std::string& path, int n, const ProfileOptions& options) {
  std::optional<std::string> contents = ReadProgramTextFile(path);
  if (!contents) return {};
  std::optional<TextSection> section = FindTextSection(*contents, n);
  if (!section) return {};
  if (section->paragraph.size() > kShortestParagraph && !options.excludeHeaderLines)
    output::WriteReportLine(section->header);
  return section->paragraph;
}

// The sign number serves directly as the section number in the sign text files.
int SignOf(int point) { return engine::SplitLongitude(chart::Current.Longitude[point]).sign; }

// The house of a point by the house system in force, placed afresh: the
// chart's stored placement is only filled when its listing is drawn.
int HouseOf(int point) {
  engine::HousePlacement placed =
      engine::FindHousePositions(chart::Current.Longitude, chart::Current.Cusp, model::Cast.HouseSystem);
  return placed.housePosition[static_cast<std::size_t>(point)];
}

void WriteAspects(int p, const ProfileOptions& options) {
  bool lowerPointFile = options.scope != ProfileScope::FullProfile;
  // Runs over all partners, not just the higher ones, so an aspect between two planets can appear
  // under both when each has its part.
  for (int q = 1; q <= kLastTextPoint; ++q) {
    auto pi = static_cast<std::size_t>(p), qi = static_cast<std::size_t>(q);
    // Always reads the cell with the higher point as row, so both partners find the same aspect: p
    // 3 with q 5 and p 5 with q 3 both read row 5, column 3. The diagonal is never filled and is
    // skipped as 0.
    int a = q <= p ? ProfileAspectGrid[pi][qi] : ProfileAspectGrid[qi][pi];
    if (a == 0) continue;
    TextSource source = ProfileAspectSource(p, q, lowerPointFile);
    std::string path = ProfileAspectTextPath(model::PlanetNames[static_cast<std::size_t>(source.filePoint)], a,
                                             model::AspectNames);
    std::string paragraph = FindProfileSection(path, source.section, options);
    if (paragraph.size() > kShortestParagraph) WrapParagraph(paragraph);
  }
}

bool AscendantTextInstalled() {
  std::optional<std::string> contents = ReadProgramTextFile(AscendantTextPath());
  return contents && contents->size() > kShortestAscendantFile;
}

// The Ascendant's part; true when the report ends after it.
bool WriteAscendantPart(const ProfileOptions& options) {
  bool single = options.scope == ProfileScope::SingleSection;
  if (options.excludeAngles || (single && options.section != 0)) return false;
  // Without an installed text the title is left out too, but the aspects below are still written
  // when the scope asks for them.
  if (AscendantTextInstalled()) {
    WriteSectionTitle(0, options);
    WrapParagraph(FindProfileSection(AscendantTextPath(), SignOf(kAscendant), options));
  }
  if (options.scope == ProfileScope::ExpandAll || single) WriteAspects(0, options);
  return single;
}

// One planet's part; false when Esc asked to stop.
bool WritePlanetPart(int p, const ProfileOptions& options) {
  const std::string& name = model::PlanetNames[static_cast<std::size_t>(p)];
  WriteSectionTitle(p, options);
  // The argument is evaluated first, so the section's header line reaches the report before its
  // wrapped paragraph.
  WrapParagraph(FindProfileSection(SignTextPath(name), SignOf(p), options));
  if (!options.excludeHouses) {
    int house = HouseOf(p);
    WrapParagraph(FindProfileSection(HouseTextPath(name), house, options));
  }
  // Esc is read between planets whether or not house texts are written.
  if (platform::EscapePressed()) return false;
  WriteAspects(p, options);
  return true;
}

void WritePlanets(const ProfileOptions& options) {
  bool single = options.scope == ProfileScope::SingleSection && options.section >= 1;
  int first = single ? options.section : 1;
  int last = single ? options.section : kLastPlanet;
  for (int p = first; p <= last; ++p) {
    // With the Moon excluded, a single-section request for it yields Mercury's part instead. In a
    // run over all planets the Moon's turn is dropped, or Mercury would be written twice.
    int planet = p == kMoon && options.excludeMoon ? kMercury : p;
    if (planet != p && !single) continue;  // Mercury's own turn comes next
    // Esc ends the planets only; the caller still writes the closing lines and closes the file, so
    // what was written so far can be shown.
    if (!WritePlanetPart(planet, options)) return;
  }
}

}  // namespace

void WriteCharacterProfile(const ProfileOptions& options, ProfileAspectTest test) {
  // Has to precede the writing, because WriteAspects takes its aspects from this grid.
  BuildProfileAspectGrid(options, test);
  output::OpenReportFile();
  output::WriteReportLine(" ");
  output::WriteReportLine(chart::ToCapitals(" Astrological Profile for " + chart::ChartLabels[chart::kCurrentName]));
  // Aspect text paths are built from this table, so point 0 needs its name before the Ascendant's
  // part is written. The entry keeps this name afterwards.
  model::PlanetNames[0] = "ASCENDANT";
  if (!WriteAscendantPart(options)) WritePlanets(options);
  output::WriteReportLine("");
  output::WriteReportLine(HeaderLine(kRuleLine));
  output::CloseReportFile();
}

// ---- The command -----------------------------------------------------------

std::optional<int> CharacterProfile(int id, ProfileAspectTest test) {
  std::optional<ProfileOptions> options = CharacterProfileDialog();
  // A cancelled dialog leaves here before the report file is opened.
  if (!options) return std::nullopt;
  platform::EscapePressed();  // an Esc from before the report does not stop it
  WriteCharacterProfile(*options, test);
  output::ShowReport("PROFILE " + chart::ChartLabels[chart::kCurrentName], id);
  return std::nullopt;
}

}  // namespace texts
