// AspectLink.cpp: the aspect readings of the chart display.
//
// The Sun-Node reading runs the aspect test itself. The hub lines, their
// counts, the Sun-Moon aspect and the pen-style rows are not part of the
// program yet: until they are, they read as a chart without aspects, or as
// the readings a test has set.
#include "display/AspectLink.h"

#include "aspects/FindAspect.h"
#include "chart/ChartRecord.h"

namespace display {

LineStyleRow LineStylesInForce = LineStyleRow::kStandard;

namespace {

std::optional<AspectReadings> testReadings;

}  // namespace

void InstallStandardLineStyles() { LineStylesInForce = LineStyleRow::kStandard; }

void InstallContrastLineStyles() { LineStylesInForce = LineStyleRow::kContrast; }

int SunMoonAspect() { return testReadings ? testReadings->sunMoon : 0; }

int SunNodeAspect() {
  if (testReadings) return testReadings->sunNode;
  const auto& lon = chart::Current.Longitude;
  return aspects::FindAspect(lon[chart::kSun], lon[chart::kNorthNode]).aspect;
}

int HubAspectCount(int aspect) {
  if (!testReadings || aspect < 1 || aspect > 5) return 0;
  return testReadings->counts[aspect];
}

void DrawWheelAspects(platform::Canvas&) {}

void SetAspectReadings(std::optional<AspectReadings> readings) { testReadings = readings; }

}  // namespace display
