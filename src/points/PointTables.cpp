// PointTables.cpp: filling the midpoint and Arabic point tables.
//
// Sections: the Arabic parts table; the midpoint table; the Arabic point
// table; the fillers from the chart slots.
#include "points/PointTables.h"

#include "engine/AngleMath.h"
#include "model/ChartRecord.h"
#include "model/ProgramData.h"

namespace points {

namespace {

constexpr int kAscendant = 12;
constexpr int kLastMidpointPoint = 13;  // Mid Heaven
constexpr int kCusp7 = -7;              // the formulas' C7 and C8
constexpr int kCusp8 = -8;

// One Arabic part: Ascendant + the longitude of `plus` - that of `minus`
// (a PointIndex, or kCusp7 / kCusp8 for a house cusp), and its table line.
struct ArabicPart {
  int plus;
  int minus;
  const char* line;  // formula, two spaces, "= " and the point's name
};

// The program's Arabic parts table.
constexpr std::array<ArabicPart, kArabicPointCount> kArabicParts{{
    {2, 1, "Asc + Moon - Sun  = Point of FORTUNE AND HAPPINESS"},
    {3, 1, "Asc + Mercury - Sun  = Point of COMMERCE"},
    {4, 1, "Asc + Venus - Sun  = Point of LOVE"},
    {5, 1, "Asc + Mars - Sun  = Point of PASSION"},
    {6, 1, "Asc + Jupiter - Sun  = Point of INCREASE"},
    {7, 1, "Asc + Saturn - Sun  = Point of FATALITY"},
    {8, 1, "Asc + Uranus - Sun  = Point of CATASTROPHE"},
    {9, 1, "Asc + Neptune - Sun  = Point of TREACHERY"},
    {10, 1, "Asc + Pluto - Sun  = Point of ORGANIZATION"},
    {5, 3, "Asc + Mars - Mercury  = Point of UNDERSTANDING"},
    {1, 2, "Asc + Sun - Moon  = Point of SPIRIT"},
    {7, 4, "Asc + Saturn - Venus  = Point of FORTUNE IN MARRIAGE"},
    {1, 7, "Asc + Sun - Saturn  = Point of THE FATHER"},
    {2, 7, "Asc + Moon - Saturn  = Point of POSSESSIONS/INHERITANCE"},
    {6, 2, "Asc + Jupiter - Moon  = Point of MALE CHILDREN"},
    {4, 2, "Asc + Venus - Moon  = Point of FEMALE CHILDREN"},
    {4, 5, "Asc + Venus - Mars  = Point of PLAY"},
    {5, 7, "Asc + Mars - Saturn  = Point of SICKNESS"},
    {kCusp7, 4, "Asc + C7 - Venus  = Point of MARRIAGE"},
    {6, 5, "Asc + Jupiter - Mars  = Point of DISCORD"},
    {kCusp8, 2, "Asc + C8 - Moon  = Point of DEATH"},
    {2, 4, "Asc + Moon - Venus  = Point of THE MOTHER"},
    {14, 7, "Asc + Fortuna - Saturn  = Point of SUDDEN ADVANCEMENT"},
    {2, 7, "Asc + Moon - Saturn  = Point of PROFESSION"},
    {2, 8, "Asc + Moon - Uranus  = Point of FRIENDS"},
    {2, 9, "Asc + Moon - Neptune  = Point of IMPRISONMENT AND SORROW"},
}};

// The symbols of points 1..13 for the second label; the angles keep the
// letters the wheel draws for them.
constexpr std::array<const char*, 14> kPointSymbols{
    "", "\u2609", "\u263D", "\u263F", "\u2640", "\u2642", "\u2643", "\u2644",
    "\u2645", "\u2646", "\u2647", "\u260A", "As", "Mc"};

std::string FirstThree(int point) { return model::PlanetNames[static_cast<std::size_t>(point)].substr(0, 3); }

double PartTerm(int term, const chart::LongitudeTable& longitude, const chart::CuspTable& cusp) {
  if (term == kCusp7 || term == kCusp8) return cusp[static_cast<std::size_t>(-term)];
  return longitude[static_cast<std::size_t>(term)];
}

}  // namespace

MidpointArray MidpointTable(const chart::LongitudeTable& longitude) {
  MidpointArray table{};
  int n = 0;
  for (int i = 1; i < kLastMidpointPoint; ++i) {
    for (int j = i + 1; j <= kLastMidpointPoint; ++j) {
      MidpointEntry& entry = table[static_cast<std::size_t>(++n)];
      entry.label = FirstThree(i) + "/" + FirstThree(j);
      entry.glyphLabel = std::string(kPointSymbols[static_cast<std::size_t>(i)]) +
                         kPointSymbols[static_cast<std::size_t>(j)];
      entry.longitude =
          engine::Midpoint(longitude[static_cast<std::size_t>(i)], longitude[static_cast<std::size_t>(j)]);
      entry.index = n;
    }
  }
  return table;
}

ArabicArray ArabicPointTable(const chart::LongitudeTable& longitude, const chart::CuspTable& cusp) {
  ArabicArray table{};
  for (std::size_t k = 0; k < kArabicParts.size(); ++k) {
    const ArabicPart& part = kArabicParts[k];
    std::string line = part.line;
    ArabicEntry& entry = table[k + 1];
    entry.formula = line.substr(0, line.find("  = "));
    entry.name = line.substr(line.find("Point"));
    entry.longitude = engine::NormalizeDegrees(longitude[kAscendant] + PartTerm(part.plus, longitude, cusp) -
                                               PartTerm(part.minus, longitude, cusp));
  }
  return table;
}

void CurrentMidpoints() { Midpoints = MidpointTable(chart::Current.Longitude); }
void ResidentMidpoints() { Midpoints = MidpointTable(chart::Resident.Longitude); }
void CurrentArabicPoints() { ArabicPoints = ArabicPointTable(chart::Current.Longitude, chart::Current.Cusp); }
void ResidentArabicPoints() { ArabicPoints = ArabicPointTable(chart::Resident.Longitude, chart::Resident.Cusp); }

}  // namespace points
