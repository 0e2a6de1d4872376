// Progressions.h: the progressions and directions of the Progressed menu.
//
// Exports the progression state (ProgressionState in model/DerivedState.h,
// a member of the program state), RunProgression (commands 168..174, and
// the harmonic and composite charts 176 and 178 of PointCharts.h), the
// same progression for a date given on the command line (ProgressToDate),
// the harmonic or composite chart of the charts as they stand
// (DerivePointChart),
// the display of a derived chart (ShowDerivedChart) and what time stepping
// needs (ProgressionKindCode, PutBackProgressionDate; the progression mode
// value's index kProgressionMode is in model/DerivedState.h).
//
// A progression replaces the Current chart with the chart of a symbolic
// moment: the birth moment B plus ProgressionOffset days, where the offset
// is the elapsed time E from the birth to the target scaled by the kind:
// a day for a year (secondary P, and solar arc Z), a day for a lunar month
// of 27.32159 days (tertiary T), a day for a month of 365.25 / 12 days
// (monthly M), a day for a week (weekly W) or a day for a day (daily D).
// Solar arc moves every natal point by the secondary Sun's arc; degree for
// year (V) moves every natal point and cusp by the age in degrees. The
// natal chart is the Resident chart (made resident first); a new
// progression refreshes its birth data and place from the Current chart.
// Day numbers are those of engine/Calendar.h taken at - 0.5 (so that
// DayNumberToDate gives the moment back); angles in degrees.
#pragma once

#include <optional>
#include <string>

#include "model/ProgramState.h"

namespace derived {

inline ProgressionState& Progression = model::Program.derived.Progression;

// The kind code ('P', 'V', 'Z', 'T', 'M', 'W', 'D', 'H', 'X') of
// progression command 168..174, 176 or 178; 0 for any other command.
int ProgressionKindCode(int id);

// " Secondary &Progression" .. " D&aily - Transits to Natal" (168..174).
// A new progression takes the Current chart as the natal chart and asks
// for the target: the computer's clock with " &Real Time Progression" on,
// else a date in "Date Input" (opened with today's date) at the birth's
// clock time; Cancel ends the command with nothing changed. After a step
// in time (PutBackProgressionDate) it repeats the progression for the
// stepped target instead. The derived chart is shown in a new window.
// " &Harmonic Chart" asks "Harmonic No" instead (a box closed or left
// empty ends the command with nothing changed) and " C&omposite Chart"
// asks nothing; both leave the Resident chart as it is, and a step in time
// repeats them for the stepped Current chart (the harmonic with its number).
std::optional<int> RunProgression(int id);

// The harmonic chart of harmonicNumber (kind 'H') or the composite chart
// ('X') of the Current and the Resident chart as they stand, marked as a
// derived chart of that kind (retrograde marks cleared); not shown.
void DerivePointChart(int code, double harmonicNumber = 0);

// The progression of kind `kind` for the target date day/month/year (an
// accepted "Date Input" reading) at the birth's clock time, the Current
// chart taken as the natal chart, with the toggles in force; not shown.
void ProgressToDate(int kind, double day, double month, double year);

// A new window of the current command's kind titled " " + the chart name,
// drawn as a derived chart (the bi-wheel with the Resident chart when
// " Pro&gressed to Natal Display" is on). Mode 1 casts the Current chart
// from its date fields first; mode 2 shows the positions as they stand.
// Returns the window's number, 0 when the window limit refused it.
int ShowDerivedChart(int mode);

// For a step in time of a progression: the target's date fields back into
// the Current chart's BirthFields, and the next progression command marked
// as a repeat.
void PutBackProgressionDate();

}  // namespace derived
