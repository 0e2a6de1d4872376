// AspectText.cpp: the interpretation text of one aspect in a report.
#include "texts/AspectText.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "model/Modes.h"
#include "model/ProgramData.h"
#include "output/ReportFile.h"
#include "texts/TextFiles.h"

namespace texts {

const std::array<std::string, 4> MixedConjunctionNotice = {
    "  *************************************************************",
    "  THIS CONJUNCTION IS OF MIXED QUALITY AND THE ADVERSE NATURE, ",
    "  IF NOT CONTROLLED, MAY MANIFEST:",
    "  *************************************************************"};

namespace {

constexpr std::size_t kShortestParagraph = 10;   // a paragraph this long or shorter is no text
constexpr std::size_t kUnitCharacters = 8;
constexpr std::size_t kAbbreviation = 3;

bool InOneDegreeListing(int listingMode) { return listingMode == 2 || listingMode == 3; }

std::string Capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Drops the first three characters of the aspect's name; a name of three or fewer gives an empty
// word. The index is not checked here, so AspectText tests the range first.
std::string AspectWord(int aspect) {
  const std::string& name = model::AspectNames[static_cast<std::size_t>(aspect)];
  return name.size() > kAbbreviation ? name.substr(kAbbreviation) : std::string();
}

std::string HeaderLine(int a, int b, int aspect, const std::string& orbText, const std::string& orbUnit,
                       const std::string& suffix) {
  std::string names = model::PlanetNames[static_cast<std::size_t>(a)] + " " + AspectWord(aspect) + " " +
                      model::PlanetNames[static_cast<std::size_t>(b)] + " " + suffix;
  // Only the names, aspect word and suffix are put in capitals; the orb text and its unit keep
  // their case, the unit cut to 8 characters.
  return Capitals(names) + " Orb of Influence - " + orbText + " " + orbUnit.substr(0, kUnitCharacters);
}

// The paragraph of the aspect's section in the harmonious or adverse file,
// when it is long enough to be a text.
std::optional<std::string> Paragraph(int a, int b, bool adverse) {
  // The pair of points decides both whose file is read and which section of it is used.
  TextSource source = PredictionSource(a, b);
  const std::string& name = model::PlanetNames[static_cast<std::size_t>(source.filePoint)];
  std::optional<std::string> file = ReadProgramTextFile(PredictionTextPath(name, adverse));
  if (!file) return std::nullopt;
  std::optional<TextSection> section = FindAspectTextSection(*file, source.section);
  // A section of 10 characters counts as no text, one of 11 is used.
  if (!section || section->paragraph.size() <= kShortestParagraph) return std::nullopt;
  return section->paragraph;
}

bool ValidPoint(int p) { return p >= kFirstTextPoint && p <= kLastTextPoint; }

}  // namespace

std::vector<std::string> WrappedAspectLines(const std::string& paragraph, int cpl) {
  std::vector<std::string> lines;
  std::string rest = paragraph;
  // A limit of zero or less becomes 1, so each pass removes at least one character and the loop
  // ends.
  std::size_t width = static_cast<std::size_t>(std::max(1, cpl));
  // A rest exactly as long as the width is split too. With width 10, "the red fox ran" gives "the
  // red ", its space kept, and then "fox ran".
  while (rest.size() >= width) {
    std::size_t n = width;
    while (n > 0 && rest[n - 1] != ' ') --n;
    if (n == 0) n = width;   // one word fills the line: cut it there
    lines.push_back(rest.substr(0, n));
    rest.erase(0, n);
  }
  // The remainder is added even when empty, and the blank line after it separates paragraphs.
  lines.push_back(rest);
  lines.push_back(" ");
  return lines;
}

void WrapAspectParagraph(const std::string& paragraph) {
  for (const std::string& line : WrappedAspectLines(paragraph, model::CPL)) output::WriteReportLine(line);
}

void AspectText(int pointA, int pointB, int aspect, int quality, const std::string& orbText,
                const std::string& orbUnit, const std::string& suffix, int listingMode, bool fromSearch) {
  if (!ValidPoint(pointA) || !ValidPoint(pointB) || aspect < 1 || aspect > kLastAspect) return;
  // One-degree listings leave out the minor aspects, but a search still gets them.
  if (!fromSearch && InOneDegreeListing(listingMode) && aspect > kLastMajorAspect) return;
  // A mixed quality is not adverse, so its harmonious paragraph is read first.
  std::optional<std::string> first = Paragraph(pointA, pointB, quality == kAdverseQuality);
  if (!first) return;
  // Written only once a paragraph has been found, so no header stands without its text.
  if (!fromSearch) output::WriteReportLine(HeaderLine(pointA, pointB, aspect, orbText, orbUnit, suffix));
  WrapAspectParagraph(*first);
  // Mixed quality alone goes on to the notice and the paragraph from the adverse file.
  if (quality != kMixedQuality) return;
  std::optional<std::string> adverse = Paragraph(pointA, pointB, true);
  for (const std::string& line : MixedConjunctionNotice) output::WriteReportLine(line);
  if (adverse) WrapAspectParagraph(*adverse);
}

}  // namespace texts
