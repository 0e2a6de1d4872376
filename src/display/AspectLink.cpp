// AspectLink.cpp: the aspect readings of the chart display.
//
// The hub lines, their counts and the Sun-Moon aspect come from the aspect
// subsystem's hub drawing (aspects/AspectLines.h), the Sun-Node aspect from
// its aspect test; a test may set readings of its own in their place.
#include "display/AspectLink.h"

#include "display/AspectLines.h"
#include "aspects/AspectListing.h"
#include "aspects/FindAspect.h"
#include "model/ChartRecord.h"

namespace display {

namespace {

std::optional<AspectReadings>& testReadings = model::Program.display.TestReadings;

}  // namespace

int SunMoonAspect() { return testReadings ? testReadings->sunMoon : HubSunMoonAspect; }

int SunNodeAspect() {
  if (testReadings) return testReadings->sunNode;
  return aspects::FindAspect(chart::Current.Longitude[chart::kSun], chart::Current.Longitude[chart::kNorthNode])
      .aspect;
}

int HubAspectCount(int aspect) {
  if (aspect < 1 || aspect > 5) return 0;
  return testReadings ? testReadings->counts[aspect] : aspects::AspectCounts[aspect];
}

void DrawWheelAspects(platform::Canvas& canvas) { DrawHubAspectLines(canvas); }

void SetAspectReadings(std::optional<AspectReadings> readings) { testReadings = readings; }

}  // namespace display
