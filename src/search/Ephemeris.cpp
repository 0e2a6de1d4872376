// Ephemeris.cpp: the ephemeris run.
//
// Sections: the texts of a row and of the headers; the screen; casting
// ahead; the run.
// Each row: the date of the step taken as the place's standard clock time
// (daylight saving 0), turned into universal time, the chart cast, the
// local sidereal time from the Greenwich sidereal time of the universal
// date and hour (engine/SiderealTime.h) and the place's longitude. A new
// month repeats the whole header below a step of 5 days, only the month
// line and the column header from 5 days on; a header makes every column
// show its sign again. The rows' charts are cast a block at a time on the
// machine's cores (CastAhead.h) and taken in order; the file is the one a
// single core writes.
#include "search/Ephemeris.h"

#include <cmath>
#include <vector>

#include "chart/MomentCharts.h"
#include "engine/AngleText.h"
#include "engine/Calendar.h"
#include "engine/SiderealTime.h"
#include "model/AspectSet.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/Colours.h"
#include "model/Modes.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "model/TypedText.h"
#include "model/UniversalTime.h"
#include "output/ReportFile.h"
#include "platform/Events.h"
#include "search/CastAhead.h"
#include "search/SearchEngine.h"
#include "services/ChartFont.h"

namespace search {

namespace {

using namespace chart;

constexpr std::array<const char*, 13> kMonthNames{"",      "January", "February", "March",     "April",
                                                  "May",   "June",    "July",     "August",    "September",
                                                  "October", "November", "December"};
constexpr int kMonthLineStep = 5;        // steps of this many days repeat only the month line
constexpr int kScreenLineLimit = 30;     // the screen is cleared when this line is reached
constexpr int kSundayIndex = 2;          // engine::WeekdayIndex: 1 Saturday, 2 Sunday
constexpr int kClosingRuleWidth = 74;
constexpr char kGreenwich[] = " GREENWICH, LONDON ";

bool UserSettings() { return (Search.SearchOptions & kUserSettings) != 0; }
bool Noon() { return (Search.SearchOptions & kNoonEphemeris) != 0; }

// ---- Texts -----------------------------------------------------------------

std::string Rule() { return std::string(static_cast<std::size_t>(std::max<int>(0, model::CPL)), '-'); }

std::string MonthAndYear() {
  const auto& ut = Current.UtFields;
  const int month = std::clamp<int>(ut[kMonth], 1, 12);
  return std::string(kMonthNames[static_cast<std::size_t>(month)]) + " " + std::to_string(ut[kYear]);
}

std::string Title(const std::string& location) {
  const auto& b = Current.BirthFields;
  using engine::ShortestDecimal;
  return " " + MonthAndYear() + "   " + (Noon() ? "N00N " : "MIDNIGHT ") + "EPHEMERIS " + location + "  " +
         "Lat " + ShortestDecimal(b[kLatDegrees]) + "." + ShortestDecimal(b[kLatMinutes]) +
         (b[kLatHemisphere] == -1 ? "S" : "N") + " :: Lon " + ShortestDecimal(b[kLonDegrees]) + "." +
         ShortestDecimal(b[kLonMinutes]) + (b[kLonSide] == -1 ? "W" : "E");
}

// The local sidereal time of the cast chart as hh.mm.ss.
std::string SiderealText() {
  const auto& ut = Current.UtFields;
  const double gst = engine::UtToGst(ut[kDay], ut[kMonth], ut[kYear], ut[kHour] + ut[kMinute] / 60.0);
  const double longitudeDeg = (ut[kLonDegrees] + ut[kLonMinutes] / 60.0) * (ut[kLonSide] == -1 ? -1 : 1);
  const engine::SplitAngle hms = engine::SplitLongitude(engine::GstToLst(gst, longitudeDeg));
  return hms.degree + "." + hms.minute + "." + hms.second;
}

std::string DayText() {
  const auto& b = Current.BirthFields;
  const double count = engine::WeekdayCount(b[kDay], b[kMonth], b[kYear], b[kHour], b[kMinute]);
  if (engine::WeekdayIndex(count) == kSundayIndex) return "Su";
  return engine::TwoDigits(Current.UtFields[kDay]);
}

// ---- The screen ------------------------------------------------------------

struct ScreenLines {
  std::optional<EphemerisScreen> screen;
  int cw = 1, ch = 1;   // the character cell: W div 80, trunc(1.8 cw)
  int line = 1;

  void Draw(const std::string& text, platform::Colour colour) {
    if (!screen) return;
    screen->canvas->SetTextColour(colour);
    screen->canvas->Text(1, ch * line, text);
    if (screen->show) screen->show();
    Advance();
  }
  void Advance() {
    if (++line < kScreenLineLimit) return;
    if (screen && screen->clear) screen->clear();
    line = 2;
  }
  // The column header cut to W div 8 characters.
  std::string Cut(const std::string& text) const {
    const int width = screen ? screen->canvas->Width() / 8 : 0;
    return text.substr(0, static_cast<std::size_t>(std::max(0, width)));
  }
};

// ---- Casting ahead ---------------------------------------------------------

constexpr std::size_t kBlockRows = 4096;

// A row's chart cast ahead, with the universal time it was cast for.
struct RowCast {
  UtTable ut{};
  engine::ChartPositions positions;
};

bool InPeriod(double v, double e) { return Search.StepDays > 0 ? v <= e : v >= e; }

// The days of the next block of rows from v on (v moved past them).
std::vector<double> NextRows(double& v, double e) {
  std::vector<double> days;
  while (days.size() < kBlockRows && InPeriod(v, e)) {
    days.push_back(v);
    v += Search.StepDays;
  }
  return days;
}

// The UtFields a row at time t will cast, found as WriteRow finds them
// (the date as standard clock time, LocalToUniversal, the month lengths
// the cast leaves) without changing a table; `months` follows the row.
UtTable RowUt(double t, engine::MonthTable& months) {
  const engine::Moment m = engine::DayNumberToDate(t);
  BirthTable birth = Current.BirthFields;
  birth[kHour] = static_cast<std::int16_t>(m.hour);
  birth[kMinute] = static_cast<std::int16_t>(m.minute);
  birth[kDay] = static_cast<std::int16_t>(m.day);
  birth[kMonth] = static_cast<std::int16_t>(m.month);
  birth[kYear] = static_cast<std::int16_t>(m.year);
  birth[kDaylightSaving] = 0;
  const engine::Moment u = engine::LocalToUniversal(LocalMomentOf(birth), months);
  months = engine::MonthLengthsOf(u.year, months);
  UtTable ut = Current.UtFields;
  chart::PutMoment(ut, u);
  months = engine::MonthLengthsOf(engine::AstronomicalYear(u.year), months);
  return ut;
}

// The charts of the rows at these times, cast side by side.
std::vector<RowCast> CastRows(const std::vector<double>& times) {
  std::vector<UtTable> moments;
  engine::MonthTable months = model::Cast.MonthLengths;
  for (double t : times) moments.push_back(RowUt(t, months));
  const std::vector<engine::ChartPositions> positions = CastAhead(moments, CastCoresFor(moments.size()));
  std::vector<RowCast> rows(times.size());
  for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = {moments[k], positions[k]};
  return rows;
}

// The row's chart: the one cast ahead when it was cast for the UtFields
// the row arrived at (always, unless the calendar of RowUt and the row's
// part ways), else cast here.
void CastRowChart(const RowCast& ahead) {
  if (ahead.ut == Current.UtFields) {
    StoreCastPositions(ahead.positions);
  } else {
    CastChart();
  }
}

// ---- The run ---------------------------------------------------------------

struct Run {
  ScreenLines screen;
  std::string location;
  LastSignTable lastSign{};
  int row = 0;

  void WriteHeader() {
    const std::string columns = EphemerisColumnHeader();
    if (Search.StepDays >= kMonthLineStep && row > 1) {
      const std::string monthLine = ToCapitals(MonthAndYear());
      screen.Draw(monthLine, display::TextInk);
      screen.Draw(screen.Cut(columns), display::TextInk);
      output::WriteReportLine(monthLine);
      output::WriteReportLine(columns);
      return;
    }
    const std::string title = Title(location);
    screen.Draw("----" + Rule(), display::kDarkRed);
    screen.Draw(title, display::kDarkRed);
    screen.Draw("----" + Rule(), display::kDarkRed);
    screen.Draw(screen.Cut(columns), display::kDarkRed);
    for (const std::string& line : {Rule(), title, Rule(), columns}) output::WriteReportLine(line);
  }

  void WriteRow(double t, const RowCast& ahead) {
    ++row;
    bool header = false;
    if (row == 1) {
      WriteHeader();
      header = true;
    }
    const std::int16_t monthBefore = Current.UtFields[kMonth];
    const engine::Moment m = engine::DayNumberToDate(t);
    auto& ut = Current.UtFields;
    ut[kHour] = static_cast<std::int16_t>(m.hour);
    ut[kMinute] = static_cast<std::int16_t>(m.minute);
    ut[kDay] = static_cast<std::int16_t>(m.day);
    ut[kMonth] = static_cast<std::int16_t>(m.month);
    ut[kYear] = static_cast<std::int16_t>(m.year);
    CopyUtToBirth(1, 5);
    Current.BirthFields[kDaylightSaving] = 0;
    LocalToUniversal();
    CastRowChart(ahead);
    const std::string sidereal = SiderealText();
    if (ut[kMonth] != monthBefore) {
      WriteHeader();
      header = true;
    }
    const std::string text = EphemerisRowText(DayText(), sidereal, header, lastSign);
    screen.Draw(text, display::TextInk);
    output::WriteReportLine(text);
  }
};

void PutDefaultPlace() {
  aspects::SaveActiveFlags();
  aspects::SetAllSwitches();
  model::Cast.PlanetMask = engine::AllPoints();
  SetNoonAtLondon();
  ChartLabels[kCurrentPlace] = " LONDON ";
}

double StartOfDay(const EphemerisDate& date) {
  auto& ut = Current.UtFields;
  ut[kDay] = static_cast<std::int16_t>(date.day);
  ut[kMonth] = static_cast<std::int16_t>(date.month);
  ut[kYear] = static_cast<std::int16_t>(date.year);
  ut[kHour] = 0;
  ut[kMinute] = 0;
  return engine::DateToDayNumber(MomentOf(ut)) - 0.5;
}

}  // namespace

std::string EphemerisColumnHeader() {
  std::string header = "Dy | Sidereal";
  for (int p = 1; p <= kEphemerisPoints; ++p)
    if (aspects::ActivePlanets[p] == 1)
      header += " | " + ToCapitals((model::PlanetNames[p] + "       ").substr(0, 7));
  return header + "| Dy";
}

std::string EphemerisRowText(const std::string& dayText, const std::string& siderealText, bool headerInRow,
                             LastSignTable& lastSign) {
  std::string row = dayText + " | " + siderealText;
  for (int p = 1; p <= kEphemerisPoints; ++p) {
    if (aspects::ActivePlanets[p] != 1) continue;
    const engine::SplitAngle s = engine::SplitLongitude(Current.Longitude[p]);
    std::string marker = Current.Retrograde[1][p] == 1 ? " R " : " . ";
    if (s.sign != lastSign[p] || headerInRow) {
      marker = model::SignNames[s.sign].substr(0, 3);
      lastSign[p] = static_cast<std::int16_t>(s.sign);
    }
    row += " | " + s.degree.substr(s.degree.size() - 2) + marker + s.minute;
  }
  return row + "| " + dayText;
}

std::string WriteEphemeris(const EphemerisDate& start, const EphemerisDate& end,
                           const std::optional<EphemerisScreen>& screen) {
  output::OpenReportFile();
  platform::EscapePressed();   // an Esc from before the run does not end it
  Run run;
  if (UserSettings()) {
    run.location = ChartLabels[kCurrentPlace];
    CopyBirthToUt(1, 14);
  } else {
    PutDefaultPlace();
    run.location = kGreenwich;
  }
  const double offset = Noon() ? 0.5 : 0;
  const double e = StartOfDay(end);
  const double s = StartOfDay(start);   // last, so that the first header shows the start's month
  run.screen.screen = screen;
  if (screen) {
    if (screen->clear) screen->clear();
    run.screen.cw = std::max(1, screen->canvas->Width() / 80);
    run.screen.ch = static_cast<int>(std::trunc(1.8 * run.screen.cw));
    display::SelectChartFont(*screen->canvas, run.screen.cw, run.screen.ch);
    screen->canvas->SetTextBackground(display::TextPaper, false);
  }
  double v = s;
  for (bool going = true; going && InPeriod(v, e);) {
    const std::vector<double> days = NextRows(v, e);
    std::vector<double> times;
    for (double day : days) times.push_back(day + offset);
    const std::vector<RowCast> ahead = CastRows(times);
    for (std::size_t k = 0; k < times.size() && going; ++k) {
      run.WriteRow(times[k], ahead[k]);
      going = !platform::EscapePressed();
    }
  }
  output::WriteReportLine(std::string(kClosingRuleWidth, '-'));
  output::CloseReportFile();
  aspects::RestoreCurrentOrbs();
  if (!UserSettings()) aspects::RestoreActiveFlags();
  return run.location;
}

}  // namespace search
