// Ephemeris.h: the ephemeris, a table of positions over a period.
//
// Exports EphemerisScreen (where the lines
// are drawn while the table is built), WriteEphemeris (the run, into the
// report file), EphemerisColumnHeader and EphemerisRowText (the column
// header and one row, for the run and its tests), and the handler of
// "&Ephemeris" (412).
//
// One row per step: the day ("Su" on Sundays), the local sidereal time as
// hh.mm.ss, then for each active point 1..11 its degree, a marker and its
// minute: the sign's first three letters on the first row, on a row that
// follows a header and where the point entered a new sign, " R " while it
// is retrograde, " . " otherwise; each point's column 10 characters wide.
// Rows are for midnight (offset 0) or noon (0.5) of each date, at
// Greenwich ("Default Settings") or as the standard clock time of the
// Current chart's place ("User Settings").
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/ProgramState.h"
#include "platform/Canvas.h"

namespace search {

constexpr int kEphemerisPoints = 11;   // Sun .. North Node

// Where the run draws its lines: a canvas, how to show what was drawn and
// how to clear it (the main window's client area on the desktop).
struct EphemerisScreen {
  platform::Canvas* canvas = nullptr;
  std::function<void()> show;
  std::function<void()> clear;
};

// A date of the period: day, month and year as the date check read them.
struct EphemerisDate {
  int day = 1, month = 1, year = 2000;
};

// Writes the ephemeris from start to end (both dates included when the step
// reaches them) into the report file, with the search state's option bits
// ("User Settings", noon) and StepDays in force (search/SearchEngine.h), drawing each line on screen when it is given. Esc ends the run
// after the current row. The Current chart ends holding the last row's
// chart (daylight saving 0; with "Default Settings" at London). StepDays
// must not be 0. Returns the location text of the title.
std::string WriteEphemeris(const EphemerisDate& start, const EphemerisDate& end,
                           const std::optional<EphemerisScreen>& screen);

// "Dy | Sidereal", " | " + the first 7 characters of each active point's
// name (blank-padded, in capitals), then "| Dy".
std::string EphemerisColumnHeader();

// The markers' memory of one run: the sign last written in each point's
// column (0: none yet).
using LastSignTable = std::array<std::int16_t, kEphemerisPoints + 1>;

// The row of the Current chart as cast: dayText, " | ", siderealText, the
// columns of the active points (the sign in full where it differs from
// lastSign or headerInRow), "| ", dayText. Updates lastSign.
std::string EphemerisRowText(const std::string& dayText, const std::string& siderealText, bool headerInRow,
                             LastSignTable& lastSign);

// Command 412 "&Ephemeris": the dialog, the run, the report in a text
// window.
std::optional<int> EphemerisCommand(int id);

}  // namespace search
