// SearchKinds.cpp: the table of the event searches and their reference
// points.
//
// Each row gives a search its title, its moving chart (transits for the
// moment, a progressed chart, solar-arc directions), its time rate, its
// step in days of its own time (halved when a minor aspect is on), its
// moving points, whether the Moon's motion is derived from the previous
// step, its reference points and its defaults.
#include "search/SearchKinds.h"

#include <string>

#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/ProgramData.h"
#include "points/PointTables.h"

namespace search {

namespace {

using model::Command;

// One step of 0.1 day of t covers 0.1 x 365.25 = 36.5 calendar days, so a search over one year
// takes about 10 steps.
constexpr double kDaysPerYear = 365.25;        // a progressed day: one year
// With this rate a step of 0.1 covers about 2.7 calendar days, and a year is 365.25 / 27.32159 =
// 13.4 days of t, about 134 steps.
constexpr double kDaysPerLunarMonth = 27.32159; // a tertiary day: one lunar month

// Sets only the index and the tagged name. The longitude stays 0 and the marker blank, so each
// caller must either fill them in or set movesWithChart.
ReferencePoint ChartPoint(int i, const std::string& tag) {
  ReferencePoint ref;
  // A nonzero index is what lets WriteHitLine look for an interpretation text.
  ref.point = i;
  ref.name = model::PlanetNames[static_cast<std::size_t>(i)] + tag;
  return ref;
}

// Takes a snapshot of the Resident chart: longitudes and markers are copied here, once, and
// movesWithChart stays false, so these entries hold still through the whole search.
ReferenceList NatalPoints(const std::string& tag) {
  ReferenceList list;
  // Index 0 is left out because a point of 0 means "belongs to no chart".
  for (int j = 1; j <= chart::kFortuna; ++j) {
    // Points that are off leave no gap, so a position in the list is not a point number; use
    // ref.point for that. With points 1 and 3 on and 2 off, entry 1 of the list is point 3.
    if (aspects::AspectedPlanets[j] == 0) continue;
    ReferencePoint ref = ChartPoint(j, tag);
    ref.longitude = chart::Resident.Longitude[j];
    ref.marker = chart::Resident.Retrograde[static_cast<std::size_t>(j)] != 0 ? 'R' : ' ';
    list.push_back(ref);
  }
  return list;
}

// Builds entries with no usable position yet: the longitude is 0 until the search reads it from
// the Current chart at a step. Only the choice of points and their names are settled here.
ReferenceList ChartPoints(int last, const std::string& tag) {
  ReferenceList list;
  for (int j = 1; j <= last; ++j) {
    if (aspects::AspectedPlanets[j] == 0) continue;
    ReferencePoint ref = ChartPoint(j, tag);
    ref.movesWithChart = true;
    list.push_back(ref);
  }
  return list;
}

// Adapts NatalPoints to the signature that SearchKind::references needs; the option is ignored
// because a solar arc search always refers to the natal points.
ReferenceList NatalPointsTagged(bool) { return NatalPoints(" (N)"); }

// Rows are found by command, so their order is free, but a second row with the same command would
// never be reached. The initialisers must follow the member order of SearchKind. A title that ends
// in "From " goes with titleNamesChart false, since no chart name follows it.
constexpr SearchKind kKinds[] = {
    {.command = Command::TransitSearch, .dialogName = "Transit", .title = "TRANSIT SEARCH... ",
     .titleNamesChart = true, .rule = MovingRule::Transit, .rate = 1, .step = 1, .halvedByMoon = false,
     .firstMoving = chart::kSun, .lastMoving = chart::kPluto, .skipsMoon = true, .derivesMoonMotion = false,
     .movingTag = "", .references = ResidentPoints, .defaults = Defaults::SlowPoints, .housesIngress = true,
     .offersProgressedChoice = false,
     .windowTitle = "Transit Search ", .windowNamesPeriod = false},
    {.command = Command::SecondaryProgressionSearch, .dialogName = "Progressed", .title = "PROGRESSED SEARCH... ",
     .titleNamesChart = true, .rule = MovingRule::Progressed, .rate = kDaysPerYear, .step = 0.1,
     .halvedByMoon = false, .firstMoving = chart::kSun, .lastMoving = chart::kPluto, .skipsMoon = false,
     .derivesMoonMotion = true, .movingTag = " (P)", .references = ProgressedOrNatalPoints,
     .defaults = Defaults::SlowPoints, .housesIngress = false, .offersProgressedChoice = true,
     .windowTitle = "Progressed Search ", .windowNamesPeriod = false},
    {.command = Command::SolarArcSearch, .dialogName = "Solar Arc", .title = "SOLAR ARC SEARCH... ",
     .titleNamesChart = true, .rule = MovingRule::SolarArc, .rate = kDaysPerYear, .step = 0.1,
     .halvedByMoon = false, .firstMoving = chart::kSun, .lastMoving = chart::kPluto, .skipsMoon = false,
     .derivesMoonMotion = false, .movingTag = " (P)", .references = NatalPointsTagged,
     .defaults = Defaults::SlowPoints, .housesIngress = false, .offersProgressedChoice = false,
     .windowTitle = "Solar Arc ", .windowNamesPeriod = false},
    {.command = Command::LunarSearch, .dialogName = "Lunar ", .title = " LUNAR SEARCH... From ",
     .titleNamesChart = false, .rule = MovingRule::Transit, .rate = 1, .step = 0.1, .halvedByMoon = false,
     .firstMoving = chart::kMoon, .lastMoving = chart::kMoon, .skipsMoon = false, .derivesMoonMotion = true,
     .movingTag = "", .references = ResidentPoints, .defaults = Defaults::SlowAndMoon, .housesIngress = false,
     .offersProgressedChoice = false,
     .windowTitle = "Lunar ", .windowNamesPeriod = false},
    {.command = Command::TertiarySearch, .dialogName = "Tertiary", .title = "TERTIARY SEARCH... ",
     .titleNamesChart = true, .rule = MovingRule::Progressed, .rate = kDaysPerLunarMonth, .step = 0.1,
     .halvedByMoon = false, .firstMoving = chart::kSun, .lastMoving = chart::kPluto, .skipsMoon = false,
     .derivesMoonMotion = true, .movingTag = " (P)", .references = ProgressedOrNatalPoints,
     .defaults = Defaults::SlowPoints, .housesIngress = false, .offersProgressedChoice = true,
     .windowTitle = "Tertiary Search ", .windowNamesPeriod = false},
    {.command = Command::MidpointSearch, .dialogName = "Midpoint", .title = "MIDPOINT SEARCH... ",
     .titleNamesChart = true, .rule = MovingRule::Transit, .rate = 1, .step = 1, .halvedByMoon = true,
     .firstMoving = chart::kSun, .lastMoving = chart::kPluto, .skipsMoon = false, .derivesMoonMotion = true,
     .movingTag = "", .references = ResidentMidpointList, .defaults = Defaults::SlowPoints, .housesIngress = false,
     .offersProgressedChoice = false,
     .windowTitle = "Midpoint ", .windowNamesPeriod = false},
    {.command = Command::ArabicPartSearch, .dialogName = "Arabic Parts", .title = "ARABIC PARTS SEARCH... ",
     .titleNamesChart = true, .rule = MovingRule::Transit, .rate = 1, .step = 1, .halvedByMoon = true,
     .firstMoving = chart::kSun, .lastMoving = chart::kPluto, .skipsMoon = false, .derivesMoonMotion = true,
     .movingTag = "", .references = ResidentArabicPointList, .defaults = Defaults::SlowPoints,
     .housesIngress = false, .offersProgressedChoice = false,
     .windowTitle = "Arabic Parts ", .windowNamesPeriod = false},
    {.command = Command::Aspectarian, .dialogName = "Aspectarian", .title = "ASPECTARIAN... From ",
     .titleNamesChart = false, .rule = MovingRule::Transit, .rate = 1, .step = 0.1, .halvedByMoon = false,
     .firstMoving = chart::kSun, .lastMoving = chart::kPluto, .skipsMoon = false, .derivesMoonMotion = true,
     .movingTag = "", .references = MovingChartPoints, .defaults = Defaults::AllPoints, .housesIngress = false,
     .offersProgressedChoice = false,
     .windowTitle = " Aspectarian ", .windowNamesPeriod = true},
};

}  // namespace

// The pointer leads into the static table: it stays valid for the whole run and the caller must
// not free it.
const SearchKind* FindSearchKind(int id) {
  // The loop must bind by reference; with a copy, the address returned would be that of a local
  // that is gone.
  for (const SearchKind& kind : kKinds)
    if (model::Id(kind.command) == id) return &kind;
  return nullptr;
}

ReferenceList ResidentPoints(bool) { return NatalPoints(""); }

ReferenceList ProgressedOrNatalPoints(bool progressedToProgressed) {
  // With the option on, the list holds moving entries without positions; with it off, fixed natal
  // ones. The tag tells the two apart on the result line, where the moving point also carries "
  // (P)".
  return progressedToProgressed ? ChartPoints(chart::kFortuna, " (P)") : NatalPoints(" (N)");
}

// Stops at Pluto, the same range as the aspectarian's moving points, while the other chart lists
// go on to Fortuna.
ReferenceList MovingChartPoints(bool) { return ChartPoints(chart::kPluto, ""); }

ReferenceList ResidentMidpointList(bool) {
  // Must come before the loop, which reads the table this call computes from the Resident chart.
  points::ResidentMidpoints();
  ReferenceList list;
  // The table is read from 1. Every midpoint is listed whatever the aspected point switches say,
  // and since point stays 0 its hits get no interpretation text.
  for (int k = 1; k <= points::kMidpointCount; ++k)
    list.push_back({.name = points::Midpoints[k].label, .longitude = points::Midpoints[k].longitude});
  return list;
}

ReferenceList ResidentArabicPointList(bool) {
  // Computes the table first, as for the midpoints; the loop below would otherwise read entries
  // not made for this chart.
  points::ResidentArabicPoints();
  ReferenceList list;
  // Here too the entries keep point 0, a blank marker and a fixed longitude, so they are neither
  // filtered nor re-read during the search.
  for (int k = 1; k <= points::kArabicPointCount; ++k)
    list.push_back({.name = points::ArabicPoints[k].name, .longitude = points::ArabicPoints[k].longitude});
  return list;
}

}  // namespace search
