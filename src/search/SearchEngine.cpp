// SearchEngine.cpp: the shared search loop.
//
// Sections: zone and birth; the run; defaults; the moving chart of a
// step; casting ahead (a block of steps over the cores); the hits of a
// step; the end of a run; the helpers of the loop (motions, dates, the
// line); the loop.
#include "search/SearchEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "aspects/FindAspect.h"
#include "chart/MomentCharts.h"
#include "engine/AngleMath.h"
#include "engine/AngleText.h"
#include "engine/Calendar.h"
#include "engine/ChartDate.h"
#include "engine/LocalTime.h"
#include "engine/Cast.h"
#include "model/AspectSet.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "model/UniversalTime.h"
#include "output/ReportFile.h"
#include "search/CastAhead.h"
#include "texts/AspectText.h"

namespace search {

namespace {

using chart::Current;
using chart::Resident;

constexpr double kDegPerDayPerRad3h = 1440 / std::numbers::pi;  // radians in 3 hours -> degrees a day
constexpr double kNoMotionDegPerDay = 0.0001;
constexpr double kMoonMotionLimitDeg = 16;   // a larger step difference wrapped round 360
constexpr int kLineColumns = 71;
constexpr int kReferenceColumn = 58;         // 1-based
constexpr int kClosingRuleLength = 74;
constexpr int kMotionRow = 1;
constexpr int kLastMinorAspect = 16;
constexpr double kHalfMinuteDays = 0.5 / 1440;

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string PointName(int point) { return model::PlanetNames[static_cast<std::size_t>(point)]; }

// Writes text into line from 0-based column `at`, growing the line when
// the text runs past its end.
void Put(std::string& line, std::size_t at, const std::string& text) {
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

// ---- Zone and birth -----------------------------------------------------------

// The Current chart's zone as days to add to its local clock time for
// universal time: west of Greenwich adds, east subtracts. Daylight saving
// is left out: the hit times are standard time.
double ZoneDays() {
  const double zone = std::fabs(Current.BirthFields[chart::kZoneHours]);
  return (Current.BirthFields[chart::kLonSide] < 0 ? zone : -zone) / 24;
}

double DayNumberAt(double day, double month, double year) {
  engine::Moment m;
  m.day = static_cast<std::int16_t>(day);
  m.month = static_cast<std::int16_t>(month);
  m.year = static_cast<std::int16_t>(year);
  return engine::DateToDayNumber(m) - 0.5;
}

// B: the universal moment of the Resident chart's birth.
double ResidentBirthDayNumber() {
  const engine::Moment ut =
      engine::LocalToUniversal(chart::LocalMomentOf(Resident.BirthFields), model::Cast.MonthLengths);
  return engine::DateToDayNumber(ut) - 0.5;
}

// ---- The run ------------------------------------------------------------------

struct Run {
  const SearchKind& kind;
  ReferenceList refs;
  double step = 1;
  double birth = 0;      // B, day number
  double zoneDays = 0;
  double previousMoon = -1;
};

// t of a local calendar day number, and the local clock time of t.
double TimeOf(const Run& run, double localDay) {
  return run.birth + (localDay + run.zoneDays - run.birth) / run.kind.rate;
}
double LocalOf(const Run& run, double t) { return run.birth + (t - run.birth) * run.kind.rate - run.zoneDays; }

// ---- Defaults -----------------------------------------------------------------

bool AnyMinorAspectOn() {
  for (int a = aspects::kMajorAspectCount + 1; a <= kLastMinorAspect; ++a)
    if (aspects::ActiveAspects[a] != 0) return true;
  return false;
}

void InstallDefaults(Defaults defaults) {
  aspects::SaveActiveFlags();
  aspects::SetAllSwitches();
  for (int a = aspects::kMajorAspectCount + 1; a <= kLastMinorAspect; ++a) aspects::ActiveAspects[a] = 0;
  if (defaults == Defaults::AllPoints) return;
  for (int p : {chart::kSun, chart::kMercury, chart::kVenus}) aspects::ActivePlanets[p] = 0;
  if (defaults == Defaults::SlowPoints) aspects::ActivePlanets[chart::kMoon] = 0;
}

// ---- The moving chart ---------------------------------------------------------

// Every point of the Resident chart moved on by the arc the progressed Sun
// has travelled since the birth.
void DirectBySolarArc() {
  const double arc = Current.Longitude[chart::kSun] - Resident.Longitude[chart::kSun];
  for (int i = 1; i <= chart::kFortuna; ++i) Current.Longitude[i] = engine::NormalizeDegrees(Resident.Longitude[i] + arc);
  Current.Retrograde[kMotionRow].fill(0);
}

// The Moon's motion from its step since the previous step, in the unit of
// the Motion table; at the first step the start-up value stands.
void DeriveMoonMotion(Run& run) {
  const double moon = Current.Longitude[chart::kMoon];
  double degPerDay = chart::kMoonMotionStartRad * kDegPerDayPerRad3h;
  if (run.previousMoon >= 0) {
    double moved = std::fabs(moon - run.previousMoon);
    if (moved > kMoonMotionLimitDeg) moved = 360 - moved;
    degPerDay = moved / run.step;
  }
  Current.Motion[kMotionRow][chart::kMoon] = degPerDay / kDegPerDayPerRad3h;
  run.previousMoon = moon;
}

// The moving chart of a step from the positions cast for its moment.
void TakeMovingChart(Run& run, const chart::UtTable& ut, const engine::ChartPositions& positions) {
  Current.UtFields = ut;
  chart::StoreCastPositions(positions);
  if (run.kind.rule == MovingRule::SolarArc) DirectBySolarArc();
  if (run.kind.derivesMoonMotion) DeriveMoonMotion(run);
  for (ReferencePoint& ref : run.refs)
    if (ref.movesWithChart) ref.longitude = Current.Longitude[ref.point];
}

// ---- Casting ahead --------------------------------------------------------------

// The steps are cast a block at a time, the block split over the cores
// (CastAhead.h). What a cast does not compute keeps the value before the
// block (the points left out of the point mask, the Moon's motion), and a
// search reads none of those, so the hits are those of one core casting
// every step after the other.
constexpr std::size_t kBlockSteps = 4096;

// The steps of the next block from t on (t moved past them).
std::vector<double> NextBlock(double& t, double end, double step, bool& started) {
  std::vector<double> times;
  while (times.size() < kBlockSteps && (!started || t < end)) {
    times.push_back(t);
    started = true;
    t += step;
  }
  return times;
}

// The UtFields of each step: its universal moment (seconds 0) brought into
// range with the month lengths the cast before it left, and the Current
// chart's place.
std::vector<chart::UtTable> MomentsOf(const std::vector<double>& times) {
  std::vector<chart::UtTable> moments;
  engine::MonthTable months = model::Cast.MonthLengths;
  chart::UtTable ut = Current.UtFields;
  for (double t : times) {
    const engine::Moment m = engine::NormalizeUtDate(engine::DayNumberToDate(t), months);
    ut[chart::kUtSeconds] = 0;
    chart::PutMoment(ut, m);
    moments.push_back(ut);
    months = engine::MonthLengthsOf(engine::AstronomicalYear(m.year), months);
  }
  return moments;
}

// ---- The hits of a step -------------------------------------------------------

bool IsMovingPoint(const SearchKind& kind, int i) {
  if (i < kind.firstMoving || i > kind.lastMoving) return false;
  if (kind.skipsMoon && i == chart::kMoon) return false;
  return aspects::ActivePlanets[i] != 0;
}

PointMotion MotionOfPoint(int point) {
  if (point < 1 || point > chart::kPluto) return {};
  return MotionMarker(Current.Motion[kMotionRow][point]);
}

// A pair of two points of the moving chart is looked at once.
bool SeenFromOtherSide(const Run& run, int i, const ReferencePoint& ref) {
  if (!ref.movesWithChart) return false;
  return ref.point == i || (ref.point < i && IsMovingPoint(run.kind, ref.point));
}

int ApplyingModeOf(const Run& run, const ReferencePoint& ref) {
  if (ref.movesWithChart) return 1;
  return run.kind.rule == MovingRule::SolarArc ? 6 : 2;
}

std::string MovingName(const Run& run, int i) { return Padded(PointName(i), 8) + run.kind.movingTag; }

void TestPair(const Run& run, double t, int i, const PointMotion& motion, const ReferencePoint& ref) {
  const double lon = Current.Longitude[i];
  const aspects::AspectResult r = aspects::FindAspect(lon, ref.longitude);
  if (r.aspect == 0) return;
  if (aspects::ApplyingMark(ApplyingModeOf(run, ref), i, ref.point, lon, ref.longitude, r) == " ") return;
  // Two points that both move close on each other at their relative speed.
  const double v = motion.degreesPerDay - (ref.movesWithChart ? MotionOfPoint(ref.point).degreesPerDay : 0);
  const double days = DaysToExact(r.orbDistance, v);
  if (!WithinStep(days, run.step)) return;
  const std::string when = FormatDateTime(LocalOf(run, t + days));
  WriteHitLine(HitLine(when, lon, motion.marker, MovingName(run, i), r.aspect, ref), i, ref.point, r.aspect);
}

// A moving point arriving on a cusp of the Resident chart: the conjunction
// alone, applying and exact within the step.
void HouseIngress(const Run& run, double t, int i, const PointMotion& motion) {
  const double lon = Current.Longitude[i];
  for (int k = 1; k <= 12; ++k) {
    // The cusps are kept unwrapped (each at least cusp 1): folded here.
    const double cusp = engine::NormalizeDegrees(Resident.Cusp[k]);
    aspects::AspectResult r;
    r.rawSeparation = std::fabs(lon - cusp);
    r.separation = r.rawSeparation > 180 ? 360 - r.rawSeparation : r.rawSeparation;
    r.orbDistance = r.separation;
    r.aspect = aspects::kConjunct;
    if (aspects::CurrentOrbs[aspects::kConjunct] < r.separation) continue;
    if (aspects::ApplyingMark(2, i, 0, lon, cusp, r) == " ") continue;
    const double days = DaysToExact(r.orbDistance, motion.degreesPerDay);
    if (!WithinStep(days, run.step)) continue;
    // Backward over a cusp is back into the house before it.
    const bool back = motion.marker == 'R';
    const std::string phrase = back ? " RE-ENTERS  House" : " ENTERS     House ";
    const int house = back ? (k == 1 ? 12 : k - 1) : k;
    output::WriteReportLine(FormatDateTime(LocalOf(run, t + days)) + " " + PointName(i) + run.kind.movingTag +
                            phrase + std::to_string(house));
  }
}

void TestStep(const Run& run, double t) {
  for (int i = run.kind.firstMoving; i <= run.kind.lastMoving; ++i) {
    if (!IsMovingPoint(run.kind, i)) continue;
    const PointMotion motion = MotionOfPoint(run.kind.rule == MovingRule::SolarArc ? chart::kSun : i);
    for (const ReferencePoint& ref : run.refs)
      if (!SeenFromOtherSide(run, i, ref)) TestPair(run, t, i, motion, ref);
    if (run.kind.housesIngress && (Search.SearchOptions & kIncludeHouses) != 0) HouseIngress(run, t, i, motion);
  }
}

// ---- The end of a run ---------------------------------------------------------

// The Current chart as the last step left it, whole (the transit kinds
// computed only their moving points), with the step's clock time (local
// standard time for the transit kinds, the progressed moment for the
// others) as its birth data, daylight saving 0.
void KeepLastStep(const Run& run, double t) {
  if (run.kind.rule == MovingRule::Transit && model::Cast.PlanetMask != engine::AllPoints()) {
    model::Cast.PlanetMask.fill(1);
    chart::CastChart();
  }
  const bool transit = run.kind.rule == MovingRule::Transit;
  const engine::Moment clock = engine::DayNumberToDate(transit ? LocalOf(run, t) : t);
  Current.BirthFields[chart::kHour] = clock.hour;
  Current.BirthFields[chart::kMinute] = clock.minute;
  Current.BirthFields[chart::kDay] = clock.day;
  Current.BirthFields[chart::kMonth] = clock.month;
  Current.BirthFields[chart::kYear] = clock.year;
  Current.BirthFields[chart::kDaylightSaving] = 0;
  if (transit) {
    chart::NameTransitChart();
  } else {
    Current.BirthFields[chart::kZoneHours] = 0;
  }
}

// The points the moving chart computes: the transit search has no use
// for the Moon, the lunar search for nothing but the Moon (the Sun always
// is computed). Searches that compare the moving chart with itself keep
// every point.
void LimitPointMask(const Run& run) {
  if (run.kind.rule != MovingRule::Transit) return;
  for (const ReferencePoint& ref : run.refs)
    if (ref.movesWithChart) return;
  for (int p = chart::kMoon; p <= chart::kPluto; ++p) {
    const bool needed = IsMovingPoint(run.kind, p) || (p == chart::kMoon && run.kind.derivesMoonMotion);
    model::Cast.PlanetMask[p] = needed ? 1 : 0;
  }
}

}  // namespace

// ---- The helpers of the loop ----------------------------------------------------

void SearchInit() {
  aspects::AspectTestCount = static_cast<std::int16_t>(aspects::kAspectCount);
  Search.Abort = false;
}

void SearchHeader(const std::string& header) {
  output::WriteReportLine(" ");
  output::WriteReportLine(" " + header);
}

PointMotion MotionMarker(double motionRad) {
  PointMotion m;
  m.degreesPerDay = std::fabs(motionRad) > 1 ? kNoMotionDegPerDay : motionRad * kDegPerDayPerRad3h;
  m.marker = motionRad < 0 ? 'R' : (motionRad == 0 ? 'S' : ' ');
  return m;
}

std::string FormatDateTime(double dayNumber) {
  engine::Moment m = engine::DayNumberToDate(dayNumber);
  // The calendar rounds the minute and keeps a 60; half a minute later
  // reads the same minute as the next whole one.
  if (m.minute >= 60) m = engine::DayNumberToDate(dayNumber + kHalfMinuteDays);
  const std::string day = engine::TwoDigits(m.day), month = engine::TwoDigits(m.month);
  const std::string year = std::to_string(m.year);
  const std::string date = model::Cast.DateFormat == engine::kMonthFirst ? month + "-" + day + "-" + year
                                                                         : day + "/" + month + "/" + year;
  return date + " " + engine::TwoDigits(m.hour) + ":" + engine::TwoDigits(m.minute);
}

double DaysToExact(double orbDistance, double degreesPerDay) {
  const double speed = degreesPerDay == 0 ? 1 : std::fabs(degreesPerDay);
  return orbDistance / speed;
}

bool WithinStep(double days, double step) { return std::floor(100 * days) <= std::floor(100 * step); }

std::string PositionText(double longitude) {
  const engine::SplitAngle s = engine::SplitLongitude(longitude);
  return model::SignNames[static_cast<std::size_t>(s.sign)].substr(0, 3) + s.degree + " " + s.minute;
}

std::string HitLine(const std::string& dateTime, double movingLon, char movingMarker,
                    const std::string& movingName, int aspect, const ReferencePoint& ref) {
  std::string line(kLineColumns, ' ');
  const std::string aspectName = model::AspectNames[static_cast<std::size_t>(aspect)];
  const std::string left = dateTime + " (" + PositionText(movingLon) + ")" + movingMarker + " " + movingName + " " +
                           Padded(aspectName.size() > 3 ? aspectName.substr(3) : "", 10) + " " + ref.name;
  Put(line, 0, left);
  const std::size_t column = std::max<std::size_t>(kReferenceColumn - 1, left.size() + 1);
  Put(line, column, "(" + PositionText(ref.longitude) + ")" + ref.marker);
  return line;
}

void WriteHitLine(const std::string& line, int i, int j, int aspect) {
  output::WriteReportLine(line);
  if ((Search.SearchOptions & kIncludeText) == 0 || j < 1 || j > chart::kFortuna) return;
  const int quality = aspects::AspectNature(i, j, aspect);
  const int filter = Search.AspectFilter;
  if (filter != quality && filter != kNoFilter && filter != 5) return;
  texts::AspectText(i, j, aspect, quality, "", "", "", 0, true);
}

void SearchEnd() {
  output::WriteReportLine(std::string(kClosingRuleLength, '-'));
  output::CloseReportFile();
  aspects::RestoreCurrentOrbs();
  model::Cast.PlanetMask.fill(1);
}

double StepOf(const SearchKind& kind) {
  const bool halved = kind.halvedByMoon ? aspects::ActivePlanets[chart::kMoon] != 0 : AnyMinorAspectOn();
  return halved ? kind.step / 2 : kind.step;
}

std::string HeaderText(const SearchKind& kind, const SearchRequest& request) {
  const int format = model::Cast.DateFormat;
  const std::string from = engine::ChartDateText(request.startDay, request.startMonth, request.startYear, format);
  const std::string to = engine::ChartDateText(request.endDay, request.endMonth, request.endYear, format);
  const std::string lead = kind.titleNamesChart
                               ? kind.title + chart::ChartLabels[chart::kResidentName] + ":  From "
                               : std::string(kind.title);
  return lead + from + " To " + to + " (standard time)";
}

// ---- The loop -------------------------------------------------------------------

bool RunSearch(const SearchKind& kind, const SearchRequest& request, const StepWatch& watch) {
  output::OpenReportFile();
  SearchInit();
  const bool userSettings = (Search.SearchOptions & kUserSettings) != 0;
  if (!userSettings) InstallDefaults(kind.defaults);
  Run run{kind, kind.references((Search.SearchOptions & kProgressedToProgressed) != 0)};
  run.step = StepOf(kind);
  run.birth = ResidentBirthDayNumber();
  run.zoneDays = ZoneDays();
  SearchHeader(HeaderText(kind, request));
  const double start = TimeOf(run, DayNumberAt(request.startDay, request.startMonth, request.startYear));
  const double end = TimeOf(run, DayNumberAt(request.endDay, request.endMonth, request.endYear));
  LimitPointMask(run);
  double t = start, last = start;
  bool any = false;
  for (bool going = end >= start; going;) {
    const std::vector<double> times = NextBlock(t, end, run.step, any);
    if (times.empty()) break;
    const std::vector<chart::UtTable> moments = MomentsOf(times);
    const std::vector<engine::ChartPositions> positions = CastAhead(moments, CastCoresFor(moments.size()));
    for (std::size_t k = 0; k < times.size() && going; ++k) {
      TakeMovingChart(run, moments[k], positions[k]);
      TestStep(run, times[k]);
      last = times[k];
      going = !watch || watch(FormatDateTime(LocalOf(run, times[k])).substr(0, 10));
    }
    Search.Abort = !going;
  }
  if (any) KeepLastStep(run, last);
  if (!userSettings) aspects::RestoreActiveFlags();
  SearchEnd();
  return !Search.Abort;
}

}  // namespace search
