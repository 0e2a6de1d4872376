// TextFiles.h: the names and sections of the interpretation text files.
//
// Exports the text order of chart points (TextIndex); the program paths of
// the profile's Ascendant, sign, house and aspect texts and of the
// prediction texts; which file point and section an aspect text is read
// from (ProfileAspectSource, PredictionSource); the section lookup of the
// text file format (FindTextSection for profile bodies,
// FindAspectTextSection for prediction bodies); and ReachableTexts, every
// (file, section) pair that the character profile, the aspect listings in
// text mode and the searches can ask for, derived from the same rules.
//
// Conventions: chart points are PointIndex values (1 Sun .. 14 Fortuna;
// 0 is the profile's private copy of the Ascendant); aspects are
// AspectIndex values 1..16; sections count from 1. Paths are program paths
// written with backslashes ("\text\signs\Sun.SGN"), resolved by the
// platform layer ignoring letter case. The name tables are indexed 0..16
// as loaded from "\data\kes8.dat". No Qt; ReadProgramTextFile reads
// through the platform layer's file access.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

constexpr int kFirstTextPoint = 1;
constexpr int kLastTextPoint = 14;       // the last chart point with a text
constexpr int kAscendantTextIndex = 11;  // the Ascendant in text order
constexpr int kOppositionAspect = 2;
constexpr int kLastMajorAspect = 5;
constexpr int kLastAspect = 16;

// The text order of a chart point: 1..10 unchanged, 11 North Node -> 13,
// 12 Ascendant -> 11, 13 Mid Heaven -> 12, 14 Fortuna -> 14. Any other
// value (including the private point 0) gives 0.
int TextIndex(int chartIndex);

// ---- File names --------------------------------------------------------

// "\text\ascendan.t": one section per rising sign, Aries first.
std::string AscendantTextPath();

// "\text\signs\" + name + ".SGN", sections by sign 1..12.
std::string SignTextPath(std::string_view planetName);

// "\text\houses\" + name + ".HS", sections by house 1..12.
std::string HouseTextPath(std::string_view planetName);

// The profile text of aspect 1..16 for the file point called name:
// "\text\" + the aspect's name (characters 4.. of its AspectNames entry) +
// "\" + name + "." + its three-letter abbreviation. The opposition always
// lives in "\text\oppositi.on\". An aspect outside 1..16 gives "".
std::string ProfileAspectTextPath(std::string_view pointName, int aspect,
                                  std::span<const std::string> aspectNames);

// "\aspects\" + the first three characters of name + "_B." for an adverse
// aspect or "_G." for a harmonious one.
std::string PredictionTextPath(std::string_view pointName, bool adverse);

// ---- Which file point and section an aspect text comes from -----------

struct TextSource {
  int filePoint = 0;  // index into PlanetNames naming the file
  int section = 0;
  bool operator==(const TextSource&) const = default;
};

// The profile's aspect of point p (0 for the Ascendant, 1..10 a planet)
// with chart point q (1..14). For p = 0 the file point is the text index
// of q and the section the Ascendant's text index. Otherwise the file is
// p's and the section the text index of q, except that with
// lowerPointFile (the single-section and expand-all scopes) a p above that
// text index swaps the two, so the text comes from the lower point's file.
TextSource ProfileAspectSource(int p, int q, bool lowerPointFile);

// A listing's or search's aspect between chart points a and b (1..14): the
// lower chart index names the file, the text index of the higher one is
// the section.
TextSource PredictionSource(int a, int b);

// ---- Section lookup ----------------------------------------------------

struct TextSection {
  std::string header;     // the "*" line's rest, trimmed of spaces
  std::string paragraph;  // the body as the report collects it
};

// Section n (1-based) of a profile text file's contents: lines are trimmed
// of spaces, each line that then starts with "*" opens the next section,
// the body runs to the next such line or the end. The paragraph is four
// spaces followed by one space and the trimmed text of every body line.
// A line "^" (spaces around it allowed) ends the file's sections: it ends
// the body before it and no section after it is found. Nothing when n is
// below 1 or beyond the last "*" line.
std::optional<TextSection> FindTextSection(std::string_view fileText, int n);

// Section n of a prediction file's contents: a section starts at a line
// whose first character is "*"; only body lines longer than 3 characters
// are used, each trimmed and appended after one space to a paragraph that
// starts with four spaces. A line "^" ends the sections as above.
std::optional<TextSection> FindAspectTextSection(std::string_view fileText,
                                                 int n);

// The contents of a text file named by its program path, or nothing when
// it is not installed or cannot be read.
std::optional<std::string> ReadProgramTextFile(const std::string& programPath);

// ---- Everything the reports can ask for --------------------------------

enum class TextKind { Ascendant, Sign, House, ProfileAspect, Prediction };

struct TextRequest {
  TextKind kind = TextKind::Sign;
  std::string path;    // program path of the file
  int section = 0;
  std::string reason;  // who asks and for what, for messages
};

// Every (file, section) pair, each once, that the character profile (in
// any scope and with any options), the aspect listings in text mode and
// the searches with "Include Text" can ask for, in a stable order.
// planetNames and aspectNames are the tables 0..16 of "\data\kes8.dat".
// An aspect between two points of one chart that their greatest possible
// separation (Mercury and Venus stay close to the Sun) and the widest
// orb exclude is left out.
std::vector<TextRequest> ReachableTexts(
    std::span<const std::string> planetNames,
    std::span<const std::string> aspectNames);

}  // namespace texts
