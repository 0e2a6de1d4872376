// ChartHeader.cpp: DrawChartHeader, DrawPositionColumn, DrawCountsAndCusps.
#include "display/ChartHeader.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/CurrentDateText.h"
#include "model/TimeZones.h"
#include "display/AspectLink.h"
#include "display/ChartText.h"
#include "model/Colours.h"
#include "display/WheelPlanets.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/ChartDate.h"
#include "engine/Houses.h"
#include "model/CastState.h"
#include "model/Modes.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "platform/System.h"

namespace display {

namespace {

using platform::Canvas;

// Strips spaces only, not tabs. A text of nothing but spaces gives an empty string, which
// DrawPlace relies on to skip a blank place.
std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Changes the letters a to z alone; accented characters and other bytes pass through as they are.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string UniversalTimeText() {
  const auto& ut = chart::Current.UtFields;
  return TwoDigits(ut[chart::kHour]) + ":" + TwoDigits(ut[chart::kMinute]) + " GMT";
}

std::string LatitudeText() {
  const auto& ut = chart::Current.UtFields;
  return "Lat  " + TwoDigits(ut[chart::kLatDegrees]) + "." + TwoDigits(ut[chart::kLatMinutes]) +
         (ut[chart::kLatHemisphere] < 0 ? "S" : "N");
}

std::string LongitudeText() {
  const auto& ut = chart::Current.UtFields;
  // Pads to three digits by keeping the tail: 7 becomes "0007" and then "007", while 120 becomes
  // "000120" and then "120".
  std::string degrees = "000" + std::to_string(ut[chart::kLonDegrees]);
  return "Long " + degrees.substr(degrees.size() - 3) + "." + TwoDigits(ut[chart::kLonMinutes]) +
         (ut[chart::kLonSide] == -1 ? "W" : "E");
}

void DrawChartName(Canvas& canvas) {
  std::string name = Trimmed(chart::ChartLabels[chart::kCurrentName]);
  // A name of 25 or more characters goes to the top row, as does any name in the wheel-only
  // display. A derived chart needs the top row too, because its kind is written at y = 20. The
  // length is measured without outer spaces, but the label is drawn with them.
  int y = name.size() >= 25 || model::DisplayWheelOnly || DerivedChartShown() ? 1 : 25;
  DrawHeaderText(canvas, 10, y, Upper(chart::ChartLabels[chart::kCurrentName]));
}

// The progressions' kinds ("PROGRESSED") and degree for year: their
// second title repeats the name above and would run into the wheel, so
// their age takes its place, at the right beneath the longitude.
bool ProgressedKind(int kind) { return std::string_view("PZTMWD").find(static_cast<char>(kind)) != std::string_view::npos; }
bool AgedKind(int kind) { return ProgressedKind(kind) || kind == 'V'; }

// Under the name what the chart is ("PROGRESSED CHART", "DEGREE-FOR-YEAR
// CHART", "COMPOSITE CHART"); beneath the times the second title, or at
// the right the age.
void DrawDerivedTitles(Canvas& canvas) {
  const derived::ProgressionState& p = model::Program.derived.Progression;
  const int kind = p.ProgressionKind;
  // Kinds outside the two fixed wordings supply their own title through KindTitle.
  const std::string label = ProgressedKind(kind) ? "PROGRESSED" : kind == 'V' ? "DEGREE-FOR-YEAR" : p.KindTitle;
  DrawHeaderText(canvas, 10, 20, label + " CHART");
  if (AgedKind(kind)) {
    DrawMainText(canvas, 490, 105, p.AgeText);
  } else {
    DrawHeaderText(canvas, 10, 105, p.SecondTitle);
  }
}

// The wording depends on the last hub drawing: a Sun-Moon conjunction reads as solar, anything
// else as lunar. DrawWheelAspects must therefore run before the header. The beep sounds on every
// drawing while the flag is set.
void DrawEclipseNote(Canvas& canvas) {
  if (!EclipseFlag) return;
  canvas.SetTextColour(kRed);
  platform::Beep();
  std::string kind = SunMoonAspect() == aspects::kConjunct ? "SOLAR " : "LUNAR ";
  DrawTextAt(canvas, 495, 155, kind + "ECLIPSE ");
}

void DrawPlace(Canvas& canvas) {
  std::string place = Trimmed(chart::ChartLabels[chart::kCurrentPlace]);
  if (place.empty()) return;
  int n = static_cast<int>(place.size());
  if (n > 19) {
    // A long place moves up a row and left by 8 units for each character past 19, so 24 characters
    // start at 480 - 40 = 440.
    DrawMainText(canvas, 480 - static_cast<int>(std::trunc((n - 19) * 8.0)), 25, place);
  } else {
    DrawMainText(canvas, 480, 45, place);
  }
}

std::string PositionLine(int i) {
  SplitAngle s = SplitLongitude(chart::Current.Longitude[i]);
  // The North Node is marked R whatever its retrograde entry says.
  bool retrograde = chart::Current.Retrograde[1][i] == 1 || i == chart::kNorthNode;
  // Three spaces are added before cutting to three characters, so shorter names still fill the
  // column.
  return (model::PlanetNames[i] + "   ").substr(0, 3) + " " + (retrograde ? "R" : " ") + s.degree + " " +
         SignAbbreviation(s.sign) + " " + s.minute;
}

std::string CuspLine(int house) {
  // Brings the cusp into the range of the circle before it is split into sign, degree and minute.
  SplitAngle s = SplitLongitude(engine::NormalizeDegrees(chart::Current.Cusp[house]));
  std::string number = house < 10 ? " " + std::to_string(house) : std::to_string(house);
  return "House" + number + " " + s.degree + SignAbbreviation(s.sign) + s.minute;
}

}  // namespace

bool DerivedChartShown() { return model::Cast.ModeValues[derived::kProgressionMode] == 1; }

void DrawChartHeader(Canvas& canvas) {
  DrawChartName(canvas);
  // The wheel-only display keeps just the name; returning here also leaves out the eclipse note
  // and its beep.
  if (model::DisplayWheelOnly) return;
  if (DerivedChartShown()) DrawDerivedTitles(canvas);
  DrawMainText(canvas, 10, 45, "DATE " + chart::ChartLabels[chart::kCurrentDate]);
  DrawMainText(canvas, 10, 85, UniversalTimeText());
  DrawMainText(canvas, 490, 65, LatitudeText());
  DrawMainText(canvas, 490, 85, LongitudeText());
  // Stored in the shared ZoneText before the TIME line reads it; drawing that line first would
  // show the previous zone.
  ZoneText = FormZoneText();
  DrawMainText(canvas, 10, 65, "TIME " + model::Cast.TimeText + " " + ZoneText);
  DrawMainText(canvas, 10, 130, model::TraitNames[8]);
  DrawMainText(canvas, 490, 130, "Kestrel Astrology");
  DrawHeaderText(canvas, 505, 180, HouseSystemHeading());
  DrawEclipseNote(canvas);
  DrawPlace(canvas);
}

void DrawPositionColumn(Canvas& canvas) {
  if (model::DisplayWheelOnly) return;
  canvas.SetTextBackground(ItemColour(kMainScreen), true);
  for (int i = 1; i <= aspects::kSwitchedPoints; ++i) {
    if (aspects::ActivePlanets[i] != 1) continue;
    bool eclipsed = EclipseFlag && (i == chart::kSun || i == chart::kMoon);
    // The row depends on the point number, not on how many were drawn, so a switched-off point
    // leaves a gap: point 1 is at y = 213 and point 10 at 357.
    canvas.SetTextColour(eclipsed ? kRed : ItemColour(kTextGeneral));
    DrawTextAt(canvas, 518, 16 * i + 197, PositionLine(i));
  }
}

void DrawCountsAndCusps(Canvas& canvas) {
  DrawHeaderText(canvas, 10, 180, "Aspects");
  // The colour and the transparent background have to be set after the heading, since
  // DrawHeaderText leaves its own text colour and an opaque background behind.
  canvas.SetTextColour(ItemColour(kTextGeneral));
  // The counts are drawn over a transparent background: on 4:3 windows the
  // wheel's "As" label reaches into their lines and must stay readable.
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  // The empty entry at 0 lets the aspect number index the labels directly.
  const char* labels[] = {"", "Con..", "Opp..", "Tri..", "Squ..", "Sex.."};
  for (int a = 1; a <= 5; ++a)
    DrawTextAt(canvas, 10, 196 + 20 * a, labels[a] + std::to_string(HubAspectCount(a)));
  canvas.SetTextBackground(ItemColour(kMainScreen), true);
  DrawHeaderText(canvas, 10, 350, "Cusps");
  canvas.SetTextColour(ItemColour(kTextGeneral));
  const int houses[] = {1, 2, 3, 10, 11, 12};
  // The six rows run from y = 374 to 454 in steps of 16.
  for (int k = 0; k < 6; ++k) DrawTextAt(canvas, 10, 374 + 16 * k, CuspLine(houses[k]));
}

}  // namespace display
