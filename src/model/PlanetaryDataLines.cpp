// PlanetaryDataLines.cpp: BuildPlanetaryData.
//
// Point rows (1-based columns): 1 name, 9 retrograde mark, 11 position in
// the sign, 21 sign; for points 1..10 also 32 polarity, 34 sign dignity,
// 38 house, 41 house dignity, 47 declination, 60 quality, 70 element.
#include "model/PlanetaryDataLines.h"

#include <algorithm>
#include <cmath>

#include "engine/AngleText.h"
#include "engine/Houses.h"
#include "model/AspectSet.h"
#include "model/CastState.h"
#include "model/ChartHeaderTexts.h"
#include "model/ChartRecord.h"
#include "model/ProgramData.h"

namespace display {

using engine::ShortestDecimal;
using engine::SplitAngle;
using engine::SplitLongitude;
using engine::TwoDigits;

const std::string PolarityString = "+-+-+-+-+-+-";

namespace {

constexpr int kRowWidth = 79;
// Each title from Position on, except Md, starts at the column where the Put calls write its field
// (11, 21, 34, 38, 41, 47, 60, 70), so a moved field needs its title moved too.
const std::string kTitles = " Planet   Position  Sign      Md Dig Hs Dig   Declination  Quality   Element";

// Quality and element code of each sign, Aries first.
constexpr std::array<int, 24> kSignQualityList{1, 1, 2, 2, 3, 3, 1, 4, 2, 1, 3, 2,
                                               1, 3, 2, 4, 3, 1, 1, 2, 2, 3, 3, 4};

// Writes text into a row at a 1-based column without lengthening it; an
// empty row stays empty.
void Put(std::string& row, int column, const std::string& text) {
  // Columns must be 1 or more. Text that runs past the end is cut: ten characters at column 75 of
  // a 79-character row keep their first five.
  if (row.empty() || column > static_cast<int>(row.size())) return;
  std::size_t at = static_cast<std::size_t>(column - 1);
  row.replace(at, std::min(text.size(), row.size() - at), text.substr(0, row.size() - at));
}

std::string Blanks() { return std::string(kRowWidth, ' '); }

void FillSignQualities() {
  for (int sign = 1; sign <= 12; ++sign) {
    // The list holds one pair per sign: sign 5 reads entries 8 and 9, which are quality 2 and
    // element 1.
    SignQualities[sign][1] = kSignQualityList[2 * (sign - 1)];
    SignQualities[sign][2] = kSignQualityList[2 * (sign - 1) + 1];
  }
}

// The first three characters of the name of dignity code digit n of a
// point's code string, or nothing when that name is shorter.
std::string DignityText(int point, int position) {
  // One code string serves both dignity columns: PutPlanetColumns indexes it by sign for column 34
  // and by house for column 41.
  const std::string& codes = model::DignityCodes[point];
  if (position < 1 || position > static_cast<int>(codes.size())) return "";
  int code = codes[position - 1] - '0';
  if (code < 1 || code > 6) return "";
  const std::string& name = model::DignityNames[code];
  return name.size() >= 3 ? name.substr(0, 3) : "";
}

std::string DeclinationText(double declination) {
  double size = std::fabs(declination);
  SplitAngle s = SplitLongitude(size);
  // The degrees come from the whole size, since s.degree is what BuildPointRow prints as the
  // position within a sign. The minus sign was removed before the split and returns as "S"; a
  // declination of 0 gets "N".
  return TwoDigits(static_cast<int>(std::trunc(size))) + "'" + s.minute + "'" + s.second + " " +
         (declination < 0 ? "S" : "N");
}

void BuildHeaderLines() {
  const auto& birth = chart::Current.BirthFields;
  ListingLines[1] = std::string(78, '=');
  std::string& two = ListingLines[2] = Blanks();
  // Later fields overwrite earlier ones in the same row: a name of more than 38 characters loses
  // its tail to the field at column 45.
  Put(two, 1, "NAME: " + chart::ChartLabels[chart::kCurrentName]);
  Put(two, 45, "BORN     :" + chart::ChartLabels[chart::kCurrentPlace]);
  std::string& three = ListingLines[3] = Blanks();
  Put(three, 1, "TIME: " + model::Cast.TimeText + " Hrs " + ZoneText);
  // Entry 8 of TraitNames is printed as the day; the quality and element columns use entries 1..7
  // only.
  Put(three, 25, "DAY   : " + model::TraitNames[8]);
  Put(three, 45, "LATITUDE : " + ShortestDecimal(birth[chart::kLatDegrees]) + " Deg " +
                     ShortestDecimal(birth[chart::kLatMinutes]) + " Min " +
                     (birth[chart::kLatHemisphere] == -1 ? "SOUTH" : "NORTH"));
  std::string& four = ListingLines[4] = Blanks();
  Put(four, 1, "DATE: " + chart::ChartLabels[chart::kCurrentDate]);
  Put(four, 25, "HOUSES: " + HouseSystemLabel());
  Put(four, 45, "LONGITUDE: " + ShortestDecimal(birth[chart::kLonDegrees]) + " Deg " +
                    ShortestDecimal(birth[chart::kLonMinutes]) + " Min " +
                    (birth[chart::kLonSide] == -1 ? "WEST" : "EAST"));
  ListingLines[5] = std::string(78, '-');
  ListingLines[6] = kTitles;
  ListingLines[7] = std::string(78, '=');
  ListingLines[18] = std::string(78, '=');
}

// Columns 32 and after, with the counts they feed.
void PutPlanetColumns(std::string& row, int point, int sign) {
  char polarity = PolarityString[sign - 1];
  Put(row, 32, std::string(1, polarity));
  // The conditional yields the counter itself, not a copy, so the increment reaches PositiveCount
  // or NegativeCount.
  ++(polarity == '+' ? PositiveCount : NegativeCount);
  Put(row, 34, DignityText(point, sign));
  int house = chart::Current.HousePosition[point];
  Put(row, 38, house < 10 ? " " + std::to_string(house) : std::to_string(house));
  Put(row, 41, DignityText(point, house));
  Put(row, 47, DeclinationText(chart::Current.Declination[point]));
  // Qualities use indexes 1..3 of TraitNames and TraitCounts and elements use 4..7, hence the + 3:
  // element 1 is counted in entry 4.
  int quality = SignQualities[sign][1], element = SignQualities[sign][2];
  Put(row, 60, model::TraitNames[quality]);
  ++TraitCounts[quality];
  Put(row, 70, model::TraitNames[element + 3]);
  ++TraitCounts[element + 3];
}

void BuildPointRow(int point, int line) {
  std::string& row = ListingLines[line] = Blanks();
  SplitAngle s = SplitLongitude(chart::Current.Longitude[point]);
  Put(row, 1, model::PlanetNames[point]);
  // The North Node is marked "R" whatever its retrograde flag says.
  bool retrograde = chart::Current.Retrograde[1][point] == 1 || point == chart::kNorthNode;
  Put(row, 9, retrograde ? "R" : " ");
  Put(row, 11, s.degree + "'" + s.minute + "'" + s.second + "   ");
  Put(row, 21, model::SignNames[s.sign]);
  // Points after Pluto get no further columns and so do not enter the polarity, quality and
  // element counts.
  if (point <= chart::kPluto) PutPlanetColumns(row, point, s.sign);
}

void BuildSummaries() {
  for (int k = 1; k <= 4; ++k)
    Put(ListingLines[18 + k], 32,
        ":  " + (model::TraitNames[k + 3] + "    ").substr(0, 6) + std::to_string(TraitCounts[k + 3]) + "  ");
  for (int k = 1; k <= 3; ++k)
    Put(ListingLines[18 + k], 47,
        (model::TraitNames[k] + "       ").substr(0, 9) + std::to_string(TraitCounts[k]) + "   ");
  Put(ListingLines[20], 60, "Positive " + std::to_string(PositiveCount));
  Put(ListingLines[21], 60, "Negative " + std::to_string(NegativeCount));
}

int LineOfPoint(int point) { return point <= chart::kPluto ? point + 7 : point + 8; }

// The house of each point of the Current chart by the house system in
// force, with the points per house and the house qualities.
void PlaceCurrentPoints() {
  // The results go into the shared chart and cast state, so building the listing also updates the
  // houses that other readers of that state see.
  const engine::HousePlacement placed = engine::FindHousePositions(
      chart::Current.Longitude, chart::Current.Cusp, model::Cast.HouseSystem);
  chart::Current.HousePosition = placed.housePosition;
  model::Cast.PointsPerHouse = placed.pointsPerHouse;
  model::Cast.HouseQuality = placed.houseQuality;
}

}  // namespace

// The order matters. The counters are zeroed because the rows only add to them, and a second run
// would otherwise double the totals. Houses and sign qualities must be ready before
// PutPlanetColumns reads them, and the weekday and date are refreshed before the header prints
// them.
void BuildPlanetaryData() {
  ListingLines.fill("");
  PositiveCount = NegativeCount = 0;
  TraitCounts.fill(0);
  RefreshWeekdayAndDate();
  PlaceCurrentPoints();
  FillSignQualities();
  BuildHeaderLines();
  // An inactive point is neither printed nor counted, so PositiveCount plus NegativeCount equals
  // the number of active points among 1..10.
  for (int point = 1; point <= chart::kVertex; ++point)
    if (aspects::ActivePlanets[point] == 1) BuildPointRow(point, LineOfPoint(point));
  BuildSummaries();
  ListingLines[kLastListingLine] = std::string(78, '=');
}

}  // namespace display
