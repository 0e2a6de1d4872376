// CharacterProfile.h: the character profile, "&Character Profile".
//
// Exports the profile's options and scopes, the scope list of the dialog
// and its reading, the dialog itself (CharacterProfileDialog), the profile
// aspect grid (BuildProfileAspectGrid, into texts::ProfileAspectGrid), the
// paragraph wrap of the profile texts (WrappedParagraphLines,
// WrapParagraph), the report (WriteCharacterProfile) and the command
// handler (CharacterProfile).
//
// The aspect test lives in a subsystem above this one, so the report takes
// it as an argument (ProfileAspectTest); the shell and the command line
// pass the program's one test. Points are PointIndex values, 0 being the
// profile's copy of the Ascendant; sections count from 1. Texts come from
// "\text\ascendan.t", "\text\signs\", "\text\houses\" and the aspect
// directories below "\text\" (texts/TextFiles.h has the names); lines are
// wrapped to model::CPL and written to the report file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ProgramState.h"

namespace texts {

inline auto& ProfileAspectGrid = model::Program.texts.ProfileAspectGrid;
inline auto& ProfileAspectOrbs = model::Program.texts.ProfileAspectOrbs;

enum class ProfileScope { FullProfile, SingleSection, ExpandAll };

struct ProfileOptions {
  bool excludeHouses = false;       // "Exclude Houses"
  bool excludeAngles = false;       // "Exclude Asc, MC and Fortuna"
  bool excludeMoon = false;         // "Exclude Moon and Moon Aspects"
  bool excludeHeaderLines = false;  // "Exclude Header Lines"
  ProfileScope scope = ProfileScope::FullProfile;
  int section = 0;                  // SingleSection: 0 Ascendant, 1..10 Sun..Pluto
};

// The 13 entries of the scope list, index 0..12.
extern const std::array<std::string, 13> ScopeListEntries;

// The scope of list index 0..12: 0 FullProfile, 1..11 SingleSection(i - 1),
// 12 ExpandAll; anything else FullProfile.
void SetScopeFromIndex(ProfileOptions& options, int index);

// An item of the sorted scope box: the entry, 40 spaces and its index.
std::string ScopeItem(int index);

// The list index a scope field's text stands for: the text trimmed, its
// last three characters read as a whole number (leading spaces allowed);
// 0 for an empty field or one that does not end in a number.
int ScopeIndexFromField(const std::string& fieldText);

// The "Character Profile" dialog; nothing when cancelled (services::Abandon
// is then set). A CPL outside 30..250 beeps, shows " 30 to 250 CPL" and
// keeps the dialog open; an accepted CPL is stored in model::CPL.
std::optional<ProfileOptions> CharacterProfileDialog();

// The CPL field of a profile dialog when OK is pressed: a whole number in
// 30..250 (blanks around it allowed) is stored in model::CPL and gives true;
// anything else beeps, shows " 30 to 250 CPL", puts the focus back into the
// field and gives false, so that the dialog stays open.
bool AcceptCplField(int dialog, int field);

// What the aspect test found between two longitudes: the aspect number
// (0 none) and its orb distance in degrees.
struct ProfileAspectHit {
  int aspect = 0;
  double orb = 0;
};
using ProfileAspectTest = ProfileAspectHit (*)(double lon1, double lon2);

// Fills ProfileAspectGrid and ProfileAspectOrbs for chart indices 0..14
// from the Current chart: major aspects only, at the user's full orbs,
// every point a possible second member, the options' exclusions in both
// sets. The active-point switches are as before afterwards.
void BuildProfileAspectGrid(const ProfileOptions& options, ProfileAspectTest test);

// The lines a profile paragraph is written as at cpl characters a line,
// each after prefix: a line is cut at the last blank within cpl characters
// (a word longer than the line is cut at cpl); a "#" inside a cut line ends
// the line there, an empty line follows and the text goes on after four
// spaces; the last piece is written as it stands, followed by an empty line.
// An empty paragraph gives one empty line.
std::vector<std::string> WrappedParagraphLines(const std::string& paragraph, int cpl,
                                               const std::string& prefix);

// Writes WrappedParagraphLines(paragraph, model::CPL, prefix) to the report file.
void WrapParagraph(const std::string& paragraph, const std::string& prefix = "");

// Writes the whole profile of the Current chart to the report file (opened
// here and closed at the end). Esc between two planets ends it early.
void WriteCharacterProfile(const ProfileOptions& options, ProfileAspectTest test);

// The command: the dialog, the report, then the report in a text window
// titled "PROFILE " and the chart's name (and in the Disk Capture File
// when one is open).
std::optional<int> CharacterProfile(int id, ProfileAspectTest test);

}  // namespace texts
