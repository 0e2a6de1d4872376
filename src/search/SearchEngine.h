// SearchEngine.h: the loop every event search shares.
//
// Exports the search state (SearchTables in model/SearchState.h), the
// reference points of a search (ReferencePoint, ReferenceList), the kind of
// a search (SearchKind: one row of search/SearchKinds.cpp), the request the
// dialog or the command line makes (SearchRequest), and the steps of the
// loop: SearchInit, SearchHeader, MotionMarker, FormatDateTime, the
// exactness estimate (DaysToExact, WithinStep), the result line
// (HitLine), WriteHitLine, SearchEnd, and RunSearch, which runs a whole
// search into the report file.
//
// Time: a search steps t, a day number taken at - 0.5 (engine/Calendar.h),
// through the period. For the transit kinds t is universal time; for the
// progressed kinds it is progressed time, B + (date - B) / rate with B the
// Resident chart's birth and rate the kind's days per progressed day
// (365.25, or 27.32159 for the tertiary search), and a hit found at a
// progressed moment is mapped back by the inverse rule. Hit times are the
// local clock time of the Current chart's zone with no daylight saving,
// which the header says with " (standard time)". Motions in degrees a
// day (of t); longitudes in degrees.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/CommandIds.h"
#include "model/ProgramState.h"

namespace search {

inline SearchTables& Search = model::Program.search;

// One reference point: what the line calls it, where it is, and, for the
// points of a chart, its PointIndex (0 for a point of no chart, which gets
// no interpretation text). A point of the moving chart itself (the
// aspectarian, progressed to progressed) is re-read from the Current
// chart at every step.
struct ReferencePoint {
  std::string name;
  double longitude = 0;
  char marker = ' ';
  int point = 0;
  bool movesWithChart = false;
};
using ReferenceList = std::vector<ReferencePoint>;

// How the moving chart of a step is made.
enum class MovingRule { Transit, Progressed, SolarArc };

// What "Default Settings" installs.
enum class Defaults {
  SlowPoints,    // every point on, then Sun, Moon, Mercury and Venus off as moving points; aspects 1..5
  SlowAndMoon,   // as SlowPoints with the Moon kept on: the lunar search's one moving point
  AllPoints,     // every point on; aspects 1..5
};

// One search: a row of search/SearchKinds.cpp.
struct SearchKind {
  model::Command command;
  const char* dialogName;   // the search's name in the dialog: "Transit", "Lunar " ...
  const char* title;        // the report's title, "TRANSIT SEARCH... "
  bool titleNamesChart;     // the title is followed by the Resident chart's name
  MovingRule rule;
  double rate;              // days of the calendar per day of t
  double step;              // days of t
  bool halvedByMoon;        // halved when the Moon is on (else when a minor aspect is on)
  int firstMoving, lastMoving;
  bool skipsMoon;
  bool derivesMoonMotion;
  const char* movingTag;    // after a moving point's name: "(P)"
  // The reference points, made once before the loop; the argument is the
  // "Progressed to Progressed" option.
  ReferenceList (*references)(bool progressedToProgressed);
  Defaults defaults;
  bool housesIngress;       // offers "Include Houses"
  bool offersProgressedChoice;
  const char* windowTitle;  // the report window's title, followed by the Resident chart's name
  bool windowNamesPeriod;   // ... or by the period searched
};

// A search as the dialog or the command line asks for it.
struct SearchRequest {
  double startDay = 0, startMonth = 0, startYear = 0;
  double endDay = 0, endMonth = 0, endYear = 0;
  std::string startText, endText;   // as typed, for the header
};

// Called after every step with the date text reached; false ends the
// search there (Esc). Empty: nothing to draw, nothing polled.
using StepWatch = std::function<bool(const std::string& dateText)>;

// Clears the abort flag, lets the aspect test scan all 16 aspects.
void SearchInit();

// Writes " " and the header line to the report file.
void SearchHeader(const std::string& header);

struct PointMotion {
  double degreesPerDay = 0;
  char marker = ' ';   // 'R' negative, 'S' zero, else ' '
};
// The motion of a Motion entry (radians in three hours): x 1440 / pi; an
// entry above 1 radian (no motion computed) counts as 0.0001.
PointMotion MotionMarker(double motionRad);

// "DD/MM/YYYY HH:MM", or "MM-DD-YYYY HH:MM" with the date format
// "MM DD YYYY", of the moment of day number d (taken at - 0.5).
std::string FormatDateTime(double dayNumber);

// Days from the step to exactness: the orb distance over the size of the
// motion (a motion of 0 counts as 1), so that a retrograde point is
// reported only when it is within the step too.
double DaysToExact(double orbDistance, double degreesPerDay);
// floor(100 x days) <= floor(100 x step): exact within this step.
bool WithinStep(double days, double step);

// The longitude as the line shows it: "Ari12 34".
std::string PositionText(double longitude);

// The result line: 71 columns with the hit's date at column 1 and the
// reference point's position at column 58 (or after its name when that is
// longer).
std::string HitLine(const std::string& dateTime, double movingLon, char movingMarker,
                    const std::string& movingName, int aspect, const ReferencePoint& ref);

// Writes the line and, with "Include Text" and a hit of a quality the
// filter passes, the interpretation text of moving point i and reference
// point j (PointIndex values; no text when j is 0).
void WriteHitLine(const std::string& line, int i, int j, int aspect);

// Writes the closing rule, closes the report file and puts back the
// user's orbs and the point mask. (The interpretation texts of a search
// are written without their own header and filter: WriteHitLine asks for
// them so.)
void SearchEnd();

// The search of `kind` over the request's period into the report file:
// OpenReportFile to SearchEnd. The Resident chart is the reference and
// the Current chart's zone and place the moving chart's; the Current
// chart ends holding the chart of the last step. The steps are cast a
// block at a time over Search.CastThreads cores, one in fast mode (the
// hits do not depend on the number); `watch` runs on this thread after every step. Returns
// false when the watch ended it early.
bool RunSearch(const SearchKind& kind, const SearchRequest& request, const StepWatch& watch = {});

// The report's header line (without the leading blank line).
std::string HeaderText(const SearchKind& kind, const SearchRequest& request);

// The step of the kind with the switches in force.
double StepOf(const SearchKind& kind);

}  // namespace search
