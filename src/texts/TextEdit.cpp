// TextEdit.cpp: the TextEdit menu.
//
// Sections: codes; file names; the editor; the commands.
#include "texts/TextEdit.h"

#include <algorithm>
#include <cstdlib>

#include "chart/TextInputDialog.h"
#include "model/Modes.h"
#include "model/ProgramData.h"
#include "model/TypedText.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Programs.h"
#include "platform/System.h"
#include "texts/TextFiles.h"

namespace texts {

namespace {

// Opens the program's interpretation texts in an external editor. Each command asks for a point or
// an aspect in three-letter codes, turns the answer into the path of one text file and hands that
// path to StartEditor, which converts it to a host path, picks an installed program and launches
// it. The last typed answer is kept in shared state and offered to the next question. Cancelling a
// question ends the command without starting anything.
constexpr int kLastCodePoint = 14;
constexpr const char* kPlanetQuestion = "Enter Planet [ e.g. Mercury = Mer ]";
constexpr const char* kAspectQuestion = "Enter Aspect [ e.g. Mer Con Mar ]";

// Codes and names are both reduced to three capitals before they are compared, so case and
// anything after the third letter do not matter. Shorter text comes back short, which is why the
// callers test the length.
std::string FirstThree(std::string_view text) {
  return chart::ToCapitals(text.substr(0, std::min<std::size_t>(3, text.size())));
}

// ---- The editor -------------------------------------------------------------

std::optional<EditorLaunch> Found(const EditorEnvironment& env, const std::string& name, const std::string& file) {
  // An empty name stands for a setting that was not made. An empty result, here or from a program
  // that is not found, lets the caller try its next candidate.
  if (name.empty()) return std::nullopt;
  if (std::optional<std::string> program = env.find(name)) return EditorLaunch{*program, {file}};
  return std::nullopt;
}

std::optional<EditorLaunch> TextEditorFor(const std::string& file, const EditorEnvironment& env) {
  // The user's own setting comes first, then VISUAL, then the desktop's default opener.
  for (const std::string& name : {env.textEditorSetting, env.visual, std::string("xdg-open")})
    if (std::optional<EditorLaunch> launch = Found(env, name, file)) return launch;
  return std::nullopt;
}

std::string KestrelIni() { return platform::WindowsDirectory() + "/kestrel.ini"; }

EditorEnvironment ProgramEnvironment() {
  // getenv returns null for an unset variable, and a std::string must not be built from null. The
  // empty string used instead is passed over by Found.
  const char* visual = std::getenv("VISUAL");
  return {platform::GetPrivateProfileString("Editor", "TextEditor", "", KestrelIni()),
          platform::GetPrivateProfileString("Editor", "WordProcessor", "", KestrelIni()),
          visual ? visual : "", platform::FindProgram};
}

// Starts the editor of the menu's choice on a program file; says so when
// there is none or it cannot be started.
void StartEditor(const std::string& programPath) {
  const std::string file = platform::ProgramPath(programPath);
  const std::optional<EditorLaunch> launch = EditorFor(!model::UseNotepad, file, ProgramEnvironment());
  if (!launch) {
    platform::AlertBox(3, " No text editor was found. | Set one as TextEditor in the [Editor] section| of " +
                              KestrelIni() + " | or in the VISUAL variable. ", 1, "&OK");
    return;
  }
  // If the chosen program fails to start, the user is told; the next candidate is not tried.
  if (!platform::StartProgram(launch->program, launch->arguments))
    platform::AlertBox(3, " The editor " + launch->program + "| could not be started. ", 1, "&OK");
}

// ---- The questions ------------------------------------------------------------

// Asks until the answer reads or the user cancels.
template <typename Reader>
auto Ask(const std::string& title, const std::string& question, Reader read) -> decltype(read(std::string())) {
  for (;;) {
    // The dialog works on a copy, so a cancelled question leaves the remembered answer untouched.
    std::string answer = chart::TextAnswer;
    if (chart::TextInputDialog(title, question, answer)) return std::nullopt;
    // Kept before it is checked, so an answer that cannot be read is handed to the dialog again
    // for correction instead of being lost.
    chart::TextAnswer = answer;
    if (auto found = read(answer)) return found;
    platform::AlertBox(3, "Input Error!", 1, "&TRY AGAIN");
  }
}

std::optional<int> AskPoint(const std::string& title) {
  return Ask(title, kPlanetQuestion,
             [](const std::string& a) { return FindPointCode(a, model::PlanetNames); });
}

std::optional<AspectCode> AskAspect(const std::string& title) {
  return Ask(title, kAspectQuestion,
             [](const std::string& a) { return FindAspectCode(a, model::PlanetNames, model::AspectNames); });
}

std::string PointName(int point) { return model::PlanetNames[static_cast<std::size_t>(point)]; }

// The file depends on the first point and the quality alone. The aspect and the second point must
// still be readable codes, or Ask repeats the question.
void EditPredictions(bool adverse) {
  const char* title = adverse ? "Prediction - Adverse Aspects" : "Prediction - Harmonious Aspects";
  if (std::optional<AspectCode> code = AskAspect(title)) StartEditor(PredictionTextPath(PointName(code->first), adverse));
}

}  // namespace

// ---- Codes --------------------------------------------------------------------

std::optional<int> FindPointCode(std::string_view code, std::span<const std::string> planetNames) {
  std::string wanted = FirstThree(code);
  // Accepts other spellings of names that are stored with dots: "n n" becomes "N N" and then
  // "N.N", which is compared with the first three characters of each name.
  if (wanted == "NOR" || wanted == "N N") wanted = "N.N";
  if (wanted == "M C") wanted = "M.C";
  if (wanted.size() < 3) return std::nullopt;
  // Limits the search to points 0..14 and to the table's real size. An empty table gives -1, so
  // the loop does not run. If two names share their first three letters, the lower index wins.
  const int last = std::min<int>(kLastCodePoint, static_cast<int>(planetNames.size()) - 1);
  for (int k = 0; k <= last; ++k)
    if (FirstThree(planetNames[static_cast<std::size_t>(k)]) == wanted) return k;
  return std::nullopt;
}

std::optional<AspectCode> FindAspectCode(std::string_view code, std::span<const std::string> planetNames,
                                         std::span<const std::string> aspectNames) {
  // The pieces are taken from fixed columns, 1, 5 and 9, each three characters long: "Mer Con Mar"
  // gives Mer, Con and Mar. Columns 4 and 8 are ignored, so any separator will do, but a full name
  // shifts the rest: "Mercury Con Mar" yields "ury" as the aspect.
  const std::optional<int> first = FindPointCode(chart::TextPiece(code, 1, 3), planetNames);
  const std::optional<int> second = FindPointCode(chart::TextPiece(code, 9, 3), planetNames);
  const std::string aspect = FirstThree(chart::TextPiece(code, 5, 3));
  if (!first || !second || aspect.size() < 3) return std::nullopt;
  const int last = std::min<int>(kLastAspect, static_cast<int>(aspectNames.size()) - 1);
  // Starts at 1 because entry 0 is not an aspect.
  for (int a = 1; a <= last; ++a)
    if (FirstThree(aspectNames[static_cast<std::size_t>(a)]) == aspect) return AspectCode{*first, a, *second};
  return std::nullopt;
}

// ---- File names ----------------------------------------------------------------

std::string SynastryTextPath(int point, int aspect, std::span<const std::string> planetNames,
                             std::span<const std::string> aspectNames) {
  // The profile's aspect path gives the aspect's directory: "\text\" + dir + "\".
  const std::string profilePath = ProfileAspectTextPath("x", aspect, aspectNames);
  if (profilePath.empty()) return {};
  // Skips the six characters of "\text\" and stops before the last backslash. In "\text\abc\x"
  // that backslash is at position 9, so 9 - 6 = 3 characters, "abc", are taken. The "x" only fills
  // the place of a name and is dropped. The early return above matters, since substr would throw
  // on an empty path.
  const std::string directory = profilePath.substr(6, profilePath.rfind('\\') - 6);
  std::string name;
  // Points 11 to 13 have fixed file names here, whatever the name table says; the others use their
  // table name.
  switch (point) {
    case 11: name = "node"; break;
    case 12: name = "asc"; break;
    case 13: name = "MC"; break;
    default:
      if (point >= 0 && static_cast<std::size_t>(point) < planetNames.size())
        name = planetNames[static_cast<std::size_t>(point)];
  }
  return "\\synastry\\" + directory + "\\" + name + ".TXT";
}

// ---- The editor ------------------------------------------------------------------

std::optional<EditorLaunch> EditorFor(bool wordProcessor, const std::string& hostPath,
                                      const EditorEnvironment& env) {
  // When no word processor is found, the search goes on with the text editors, so the file can
  // still be opened.
  if (wordProcessor) {
    for (const std::string& name : {env.wordProcessorSetting, std::string("lowriter"), std::string("abiword")})
      if (std::optional<EditorLaunch> launch = Found(env, name, hostPath)) return launch;
  }
  return TextEditorFor(hostPath, env);
}

// ---- The commands ------------------------------------------------------------------

std::optional<int> EditProfileHouses(int) {
  if (std::optional<int> point = AskPoint("Profile - Planets in Houses")) StartEditor(HouseTextPath(PointName(*point)));
  return std::nullopt;
}

std::optional<int> EditProfileSigns(int) {
  if (std::optional<int> point = AskPoint("Profile - Planets in Signs"))
    StartEditor(*point == 12 ? AscendantTextPath() : SignTextPath(PointName(*point)));
  return std::nullopt;
}

std::optional<int> EditProfileAspects(int) {
  // The first point and the aspect choose the file; the second point has no influence on the path.
  if (std::optional<AspectCode> code = AskAspect("Profile - Aspects"))
    StartEditor(ProfileAspectTextPath(PointName(code->first), code->aspect, model::AspectNames));
  return std::nullopt;
}

std::optional<int> EditAdversePredictions(int) {
  EditPredictions(true);
  return std::nullopt;
}

std::optional<int> EditHarmoniousPredictions(int) {
  EditPredictions(false);
  return std::nullopt;
}

std::optional<int> EditSynastry(int) {
  std::optional<AspectCode> code = AskAspect("Synastry Aspects");
  if (!code) return std::nullopt;
  StartEditor(SynastryTextPath(code->first, code->aspect, model::PlanetNames, model::AspectNames));
  // The mirror file has the same aspect with the other point's name: after "Sun Con Moo" the Sun's
  // file is opened first, and Yes, button 1, opens the Moon's file from the same directory.
  if (platform::AlertBox(2, "Do You Wish to Edit | the Mirror File?", 1, "&Yes|&No") == 1)
    StartEditor(SynastryTextPath(code->second, code->aspect, model::PlanetNames, model::AspectNames));
  return std::nullopt;
}

}  // namespace texts
