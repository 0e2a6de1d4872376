// ChartHeaderTexts.cpp: the texts of a chart's header that need no drawing.
#include "model/ChartHeaderTexts.h"

#include <cmath>
#include <optional>

#include "engine/Calendar.h"
#include "engine/Houses.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/CurrentDateText.h"
#include "model/ProgramData.h"
#include "model/TimeZones.h"

namespace display {

namespace {

// The rotation noted last, with the Ascendant and cusp 1 it was made for.
std::optional<HouseRotation>& rotation = model::Program.display.Rotation;

// Padding comes before the cut, so a short or empty text still gives exactly three characters:
// "Le" becomes "Le ".
std::string FirstThree(const std::string& text) { return (text + "   ").substr(0, 3); }

}  // namespace

void RefreshWeekdayAndDate() {
  const auto& b = chart::Current.BirthFields;
  model::TraitNames[8] = engine::WeekdayName(
      engine::WeekdayCount(b[chart::kDay], b[chart::kMonth], b[chart::kYear], b[chart::kHour], b[chart::kMinute]));
  chart::FormatChartDate();
}

std::string SignAbbreviation(int sign) {
  if (sign < 1 || sign > 13) return "   ";
  return FirstThree(model::SignNames[sign]);
}

std::string FormZoneText() {
  const auto& birth = chart::Current.BirthFields;
  double x = std::fabs(birth[chart::kZoneHours]);
  bool solar = chart::SolarTimeFlag;
  // Solar offsets are looked up in degrees, 15 to the hour: 5 hours becomes 75. The sign is
  // already dropped, and the longitude side picks the list instead.
  if (solar) x *= 15;
  chart::ZoneLookupResult found;
  chart::ZoneList list = birth[chart::kLonSide] == -1 ? chart::ZoneList::kWest : chart::ZoneList::kEast;
  chart::LookupZone(model::ZoneTable, list, x, found);
  // The flag is used up here; its value was saved in solar first, so a second call without setting
  // it again reads the offset as zone time.
  chart::SolarTimeFlag = false;
  // Tested before solar, so a zero offset gives "LT.GMT" even for solar time.
  if (x == 0) return "LT.GMT";
  if (solar || found.exactName.empty()) return "Solar ";
  return found.exactName;
}

std::string HouseSystemLabel() {
  const auto& lon = chart::Current.Longitude;
  // Exact comparison works because the noted values are plain copies. A cast that changes the
  // Ascendant or cusp 1 thus retires the label without a call to ForgetRotation.
  if (rotation && lon[chart::kAscendant] == rotation->ascendant && chart::Current.Cusp[1] == rotation->cusp1)
    return rotation->label;
  return engine::HouseSystemName(model::Cast.HouseSystem);
}

void NoteRotation(const std::string& label) {
  rotation = HouseRotation{label, chart::Current.Longitude[chart::kAscendant], chart::Current.Cusp[1]};
}

void ForgetRotation() { rotation.reset(); }

std::string HouseSystemHeading() {
  std::string label = HouseSystemLabel();
  // Only an unrotated label can take the two special headings; a differing rotation label goes on
  // to the " Cusps" form.
  if (label == engine::HouseSystemName(model::Cast.HouseSystem)) {
    if (model::Cast.HouseSystem == engine::kRegiomontanus) return "Regiomentanus";
    if (model::Cast.HouseSystem == engine::kEqualHouse) return "Equal House";
  }
  return label + " Cusps";
}

}  // namespace display
