// TextEdit.h: the TextEdit menu: opening the interpretation files in an
// editor.
//
// Exports the code readers (FindPointCode for a planet code such as "Mer",
// FindAspectCode for an aspect code such as "Mer Con Mar"), the file of
// each item (the Houses, Signs, Aspects, Adverse, Harmonious and Synastry
// texts), the editor rule (EditorFor: "Use &Notepad" is the user's text
// editor — the setting, then VISUAL, then the desktop's opener xdg-open;
// "Use &Write" a word processor when one is installed, else the text
// editor) and the six command handlers. The editor is started with the
// file's host path as its one argument, never through a shell.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

// The point index 0..14 whose PlanetNames entry starts with the code's
// first three letters (compared in capitals); "NOR" and "N N" read as
// "N.N", "M C" as "M.C". Nothing for a code that matches no entry.
std::optional<int> FindPointCode(std::string_view code, std::span<const std::string> planetNames);

// An aspect code: planet, aspect and planet as three-letter codes at
// characters 1..3, 5..7 and 9..11.
struct AspectCode {
  int first = 0;   // point index
  int aspect = 0;  // AspectIndex 1..16
  int second = 0;  // point index
};
// Nothing when a part matches no entry (the middle code is compared with
// the first three letters of each AspectNames entry 1..16).
std::optional<AspectCode> FindAspectCode(std::string_view code, std::span<const std::string> planetNames,
                                         std::span<const std::string> aspectNames);

// "\synastry\" + the aspect's directory ("oppositi.on" for the opposition)
// + "\" + the point's file name + ".TXT"; points 11, 12 and 13 are named
// "node", "asc" and "MC".
std::string SynastryTextPath(int point, int aspect, std::span<const std::string> planetNames,
                             std::span<const std::string> aspectNames);

// What starts the editor: a program's host path and its arguments.
struct EditorLaunch {
  std::string program;
  std::vector<std::string> arguments;
};

// Where the editor rule looks: the text editor and word processor settings
// ("[Editor]" of kestrel.ini in the per-user folder), the VISUAL variable,
// and the program finder (platform::FindProgram in the program).
struct EditorEnvironment {
  std::string textEditorSetting;
  std::string wordProcessorSetting;
  std::string visual;
  std::function<std::optional<std::string>(const std::string&)> find;
};

// The editor for a file: nothing when no editor can be found.
std::optional<EditorLaunch> EditorFor(bool wordProcessor, const std::string& hostPath,
                                      const EditorEnvironment& environment);

// The TextEdit items 604, 605, 606, 608, 609 and 611.
std::optional<int> EditProfileHouses(int id);
std::optional<int> EditProfileSigns(int id);
std::optional<int> EditProfileAspects(int id);
std::optional<int> EditAdversePredictions(int id);
std::optional<int> EditHarmoniousPredictions(int id);
std::optional<int> EditSynastry(int id);

}  // namespace texts
