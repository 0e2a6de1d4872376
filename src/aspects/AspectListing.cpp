// AspectListing.cpp: the aspect modes and the text form of the listings.
//
// Sections: mode state; entries; the listing; parallels and summary.
#include "aspects/AspectListing.h"

#include <cctype>
#include <cmath>

#include "model/AspectSet.h"
#include "aspects/FindAspect.h"
#include "model/OrbSettings.h"
#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "model/Modes.h"
#include "model/ProgramData.h"
#include "output/CaptureFile.h"
#include "output/ReportFile.h"
#include "texts/AspectText.h"
#include "model/CommandIds.h"

namespace aspects {

namespace {

constexpr int kLastPlanet = 10;
constexpr int kLastListedPoint = 14;
constexpr std::size_t kNameColumns = 9;
constexpr std::size_t kClosingDashes = 74;
constexpr double kOneDegree = 1;
constexpr double kMinutesPerDegree = 60;

// ---- Mode state --------------------------------------------------------------

// The aspect mode of a grid or graphic command, or x itself for a mode 1..5.
int ModeOf(int x) {
  using model::Command;
  // Callers may pass a command or a mode. The small numbers 1..5 match no display command and come
  // back unchanged through the default case; any other unknown value, such as 0 or 9, gives mode
  // 1.
  switch (static_cast<Command>(x)) {
    case Command::GridAspectsFullOrb: case Command::GraphicAspectsFullOrb: return 1;
    case Command::GridAspectsOneDegree: case Command::GraphicAspectsOneDegree: return 3;
    case Command::GridAspectsExtended: case Command::GraphicAspectsExtended: return 5;
    case Command::GridCompareFullOrb: case Command::GraphicCompareFullOrb: return 4;
    case Command::GridCompareOneDegree: case Command::GraphicCompareOneDegree: return 2;
    default: return x >= 1 && x <= 5 ? x : 1;
  }
}

bool OneDegreeMode() { return AspectMode == 2 || AspectMode == 3; }
bool CompareMode() { return AspectMode == 2 || AspectMode == 4; }

std::string NameLineFor(int mode) {
  std::string line = " " + chart::ChartLabels[chart::kCurrentName];
  if (mode == 2 || mode == 4) line += "  To  " + chart::ChartLabels[chart::kResidentName];
  if (mode == 5) line += " ";
  return line;
}

// Modes 1 and 4 share the full-orb title, and 2 and 3 the one-degree title. What tells a
// comparison apart is the second name in NameLineFor.
std::string TitleFor(int mode) {
  if (mode == 2 || mode == 3) return "ASPECTS TO 1 DEG..";
  if (mode == 5) return "ASPECTS EXT..";
  return "ASPECTS FULL ORB..";
}

// ---- Entries -------------------------------------------------------------------

std::string First3(const std::string& text) { return text.substr(0, 3); }

const std::string& PointName(int p) { return model::PlanetNames[static_cast<std::size_t>(p)]; }

// A whole number rounded half to even, as text.
std::string RoundedText(double value) {
  // With the usual rounding mode 2.5 gives "2" and 3.5 gives "4".
  return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

std::string ClosenessText(double orbDistance) {
  if (!OneDegreeMode()) return RoundedText(orbDistance);
  // Minutes are set right-aligned in two columns: 0.125 degrees is 7.5 minutes and gives " 8",
  // 0.75 gives "45". PairEntry has already dropped orbs above one degree, so the largest value is
  // 60 and two columns are enough.
  std::string minutes = " " + RoundedText(orbDistance * kMinutesPerDegree);
  return minutes.substr(minutes.size() - 2);
}

std::string LineStart(int i) {
  std::string name = PointName(i).substr(0, kNameColumns);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for accented letters.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  name.resize(kNameColumns, ' ');
  return name + " :";
}

// The entry of pair (i, j), or "" when it is not listed. withText writes
// the interpretation of a planet's aspect to the report file.
std::string PairEntry(int i, int j, bool withText) {
  double lon1 = chart::Current.Longitude[static_cast<std::size_t>(i)];
  double lon2 = CompareMode() ? chart::Resident.Longitude[static_cast<std::size_t>(j)]
                              : chart::Current.Longitude[static_cast<std::size_t>(j)];
  AspectResult r = FindAspect(lon1, lon2);
  // The one-degree limit is tested before anything is counted or written, so a pair that is too
  // wide leaves no trace in the summary or the report.
  if (r.aspect == 0 || (OneDegreeMode() && r.orbDistance > kOneDegree)) return {};
  OrbText = ClosenessText(r.orbDistance);
  std::string mark = " ";
  if (i <= kLastPlanet && j <= kLastPlanet) {
    // PairEntry adds to the shared counts as a side effect, so BodyLines has to clear them first
    // and build the summary last. Pairs with a point above 10 are listed but not counted.
    ++AspectCounts[static_cast<std::size_t>(r.aspect)];
    mark = ApplyingMark(AspectMode, i, j, lon1, lon2, r);
  }
  OrbText = First3(OrbText);
  // The first point has to be a planet, but the second may be any listed point up to 14.
  if (withText && i <= kLastPlanet)
    texts::AspectText(i, j, r.aspect, AspectNature(i, j, r.aspect), OrbText, OrbUnit, "", AspectMode, false);
  return First3(model::AspectNames[static_cast<std::size_t>(r.aspect)]) + " " + First3(PointName(j)) + mark +
         OrbText + ": ";
}

bool SecondPointTakesPart(int i, int j) {
  if (AspectedPlanets[j] != 1) return false;
  if (AspectMode == 5 && j == i) return false;
  // Within one chart both points must be active. In the compare modes point j belongs to the
  // Resident chart, so ActivePlanets governs just the first point.
  return CompareMode() || ActivePlanets[j] == 1;
}

// ---- The listing -----------------------------------------------------------

std::vector<std::string> HeaderLines() {
  return {NameLine, std::string(NameLine.size(), '-'), " ", ModeTitle, " "};
}

// One line for each active first point (every pair's interpretation written
// on the way when withTexts), then the parallels and the summary.
std::vector<std::string> BodyLines(bool withTexts) {
  std::vector<std::string> lines;
  AspectCounts.fill(0);
  for (int i = 1; i <= FirstPointLimit; ++i) {
    if (ActivePlanets[i] != 1) continue;
    std::string line = LineStart(i);
    // In modes 1 and 3 the second point starts after the first, so each pair is met once; point 10
    // still meets 11..14. The other modes start at 1 and run through the whole row.
    for (int j = SecondFromNext ? i + 1 : 1; j <= SecondPointLimit; ++j)
      if (SecondPointTakesPart(i, j)) line += PairEntry(i, j, withTexts);
    lines.push_back(line);
  }
  // Mode 5 meets a pair of planets from both of their lines: a trine between two active and
  // aspected planets counts 2 and becomes 1 here. This has to happen before SummaryLine reads the
  // counts.
  if (AspectMode == 5)
    for (int a = 1; a <= kMajorAspectCount; ++a) AspectCounts[a] = static_cast<std::int16_t>(AspectCounts[a] / 2);
  // The compare modes have no parallels, since ListParallels reads the declinations of the Current
  // chart alone.
  if (AspectMode == 1 || AspectMode == 3 || AspectMode == 5) {
    std::string parallels = ListParallels();
    lines.insert(lines.end(), {"", parallels});
  }
  lines.insert(lines.end(), {"", SummaryLine()});
  return lines;
}

}  // namespace

void SetAspectMode(int x) {
  // Set before everything else, because OneDegreeMode and the limits, titles and unit below depend
  // on it. A listing relies on this state, so SetAspectMode must run before ListAspects or
  // AspectListingLines.
  AspectMode = static_cast<std::int16_t>(ModeOf(x));
  AspectCounts.fill(0);
  AspectTestCount = kAspectCount;
  FirstPointLimit = AspectMode == 1 || AspectMode == 3 ? kLastPlanet : kLastListedPoint;
  SecondFromNext = AspectMode == 1 || AspectMode == 3;
  SecondPointLimit = kLastListedPoint;
  if (OneDegreeMode()) {
    // The one-degree orbs stay in force after the listing, until a later call with a full-orb or
    // extended mode restores the current ones.
    SetOneDegreeOrbs();
  } else {
    RestoreCurrentOrbs();
  }
  ModeTitle = TitleFor(AspectMode);
  NameLine = NameLineFor(AspectMode);
  OrbUnit = OneDegreeMode() ? " Min's" : " Deg's";
}

void ListAspects() {
  if (model::TextMode) {
    for (const std::string& line : HeaderLines()) output::WriteReportLine(line);
    // Run for its effect: PairEntry writes each interpretation to the report file as it meets the
    // pair, and the returned lines are not used. The report file has to be open by then, as
    // ShowTextListing arranges.
    BodyLines(true);
  } else if (output::CaptureOpen) {
    output::FlashCaptureBanner();
    for (const std::string& line : HeaderLines()) output::WriteCaptureLine(line);
    for (const std::string& line : BodyLines(false)) output::WriteCaptureLine(line);
  }
  if (output::CaptureOpen) output::WriteCaptureLine(std::string(kClosingDashes, '-'));
}

// Gives the lines that ListAspects sends to the capture file, without writing to any file. It
// still refills AspectCounts and ParallelOrbs.
std::vector<std::string> AspectListingLines() {
  std::vector<std::string> lines = HeaderLines();
  std::vector<std::string> body = BodyLines(false);
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back(std::string(kClosingDashes, '-'));
  return lines;
}

// ---- Parallels and summary -----------------------------------------------------

namespace {

// Two zeros count as the same side, but zero against any other value does not: 0 and 0.5 give "C"
// in ParallelLetter.
bool SameSide(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0) || (a == 0 && b == 0); }

}  // namespace

std::string ListParallels() {
  for (auto& row : ParallelOrbs) row.fill(-1);
  std::string line = " PARALLELS..";
  for (int i = 1; i < kLastPlanet; ++i) {
    if (ActivePlanets[i] != 1) continue;
    for (int j = i + 1; j <= kLastPlanet; ++j) {
      if (AspectedPlanets[j] != 1) continue;
      double di = chart::Current.Declination[static_cast<std::size_t>(i)];
      double dj = chart::Current.Declination[static_cast<std::size_t>(j)];
      // Signs are dropped, so points on opposite sides of the equator can match too: 20.75 and
      // -20.25 differ by 0.5 and are listed with "C". A difference of exactly one degree is still
      // accepted.
      double d = std::fabs(std::fabs(di) - std::fabs(dj));
      if (d > kOneDegree) continue;
      ParallelOrbs[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = d;
      std::string closeness =
          AspectMode == 3 ? std::to_string(static_cast<long long>(std::floor(d * kMinutesPerDegree))) : "0";
      std::string letter = ParallelLetter(i, j);
      line += First3(PointName(i)) + " " + letter + " " + First3(PointName(j)) + " " + closeness + " :: ";
    }
  }
  return line;
}

std::string ParallelLetter(int i, int j) {
  return SameSide(chart::Current.Declination[static_cast<std::size_t>(i)],
                  chart::Current.Declination[static_cast<std::size_t>(j)])
             ? "P"
             : "C";
}

std::string SummaryLine() {
  // Reads whatever counts were filled last, by a listing or by FillAspectGrid. The fixed labels
  // rely on aspects 1..5 being conjunction, opposition, trine, square and sextile in that order.
  return " SUMMARY: Con." + std::to_string(AspectCounts[1]) + "  Opp." + std::to_string(AspectCounts[2]) +
         "  Tri." + std::to_string(AspectCounts[3]) + "  Sqr." + std::to_string(AspectCounts[4]) + "  Sex." +
         std::to_string(AspectCounts[5]);
}

}  // namespace aspects
