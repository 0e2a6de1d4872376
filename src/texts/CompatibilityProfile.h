// CompatibilityProfile.h: the compatibility profile, "Co&mpatibility Profile".
//
// Exports the placeholder names of the synastry texts, the pronoun table,
// Personalise, the star rating (SynastryStars), the "Synastry" dialog
// (SynastryDialog), the synastry grid (ComputeSynastryGrid, into
// texts::Synastry), the section lookup (SynastrySection), the report
// (WriteCompatibilityProfile) and the command handler
// (CompatibilityProfile).
//
// The first person is the Current chart, the second the Resident chart.
// The texts live in "\synastry\" + aspect directory + "\" + NAME + ".txt"
// (texts/TextEdit.h: SynastryTextPath), NAME from the first person's point;
// the section is the second person's point (1..13, PointIndex order). They
// speak of the first person as JOHN and the second as MARY, and their
// pronouns (he, him, his, himself) are always the first person's: the
// second person is always named. The aspect test comes in as an argument,
// as for the character profile, since the aspect subsystem sits above this
// one. Orbs in degrees; lines wrapped to model::CPL.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <span>
#include <utility>
#include <vector>

#include "model/ProgramState.h"
#include "texts/CharacterProfile.h"
#include "texts/TextFiles.h"

namespace texts {

inline auto& Synastry = model::Program.texts.Synastry;

inline constexpr std::string_view kFirstPlaceholder = "JOHN";
inline constexpr std::string_view kSecondPlaceholder = "MARY";
inline constexpr int kLastSynastryPoint = 13;  // Sun .. Mid Heaven

// The pronoun table: male form, female form, in the order they are tried.
extern const std::array<std::pair<std::string_view, std::string_view>, 13> kPronouns;

// The two people's script names and whether the first person, of whom the
// texts' pronouns speak, is a woman.
struct SynastryPeople {
  std::string first;
  std::string second;
  bool firstFemale = false;
};

// One line of a synastry text made the people's own: each placeholder
// becomes that person's name and, for a woman, each male pronoun of the
// table its female form. One pass from left to right, so a name put in is
// never replaced again; pronouns are matched as whole words only ("He" at
// the start of a line, "him," before a comma, never the "he" in "the").
std::string Personalise(std::string_view line, const SynastryPeople& people);

// The rating of an aspect of orb orbDeg (whole degrees count, the
// fraction dropped): 0..1 " *****", 2 " ****", 3..5 " ***", 6..15 " *",
// above that "" ; with the Sun or the Moon on either side one star more
// (at most five) for orbs up to 15.
std::string SynastryStars(double orbDeg, bool sunOrMoon);

// The "Synastry" dialog, opened with the stored options and the two charts'
// names; false when cancelled (services::Abandon is then set). OK stores
// the options, the names and an accepted CPL (30..250, else " 30 to 250
// CPL" and the dialog stays).
bool SynastryDialog();

// The default synastry orbs of aspects 1..5, in degrees.
inline constexpr std::array<double, 5> kDefaultSynastryOrbs{8, 8, 5, 5, 3};

// Fills Synastry.Grid and Synastry.Orbs over (point of the Current chart,
// point of the Resident chart), 1..13 each, with the stored options: major
// aspects only, "Default" at kDefaultSynastryOrbs and the others at the
// user's orbs, a person's Moon, Ascendant and Mid Heaven left out when
// that person's "Birth Time Correct" is off. Switches and orbs are as
// before afterwards.
void ComputeSynastryGrid(ProfileAspectTest test);

struct SynastryText {
  std::string header;     // both names, both points, the aspect (and the orb)
  std::string stars;      // the rating, as SynastryStars gives it
  std::string paragraph;  // four spaces and the personalised body
};

// Section q of the synastry text of the first person's point p in aspect a
// with the second person's point q; nothing (and nothing found to write)
// when the section is not in the file. A missing file is reported through
// missingFile with its full name.
using MissingFileReport = std::function<void(const std::string& fullName)>;
std::optional<SynastryText> SynastrySection(int p, int q, int a, const MissingFileReport& missingFile);

// Every (file, section) pair the profile can ask for, each once: the first
// person's points 1..13 in the five major aspects, each with the second
// person's points 1..13, named as the report names them.
std::vector<TextRequest> ReachableSynastryTexts(std::span<const std::string> planetNames,
                                                std::span<const std::string> aspectNames);

// Writes the whole profile to the report file (opened and closed here).
void WriteCompatibilityProfile(ProfileAspectTest test, const MissingFileReport& missingFile);

// The missing file's alert: "File " + name + "||Does Not Exist!".
void AlertMissingFile(const std::string& fullName);

// The title of the profile's window.
std::string CompatibilityTitle();

// The command: the dialog, the report, the report in a text window.
std::optional<int> CompatibilityProfile(int id, ProfileAspectTest test);

}  // namespace texts
