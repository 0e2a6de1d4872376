// Returns.h: the solar and lunar returns, the moments at which the Sun or
// the Moon comes back to its natal longitude (the Resident chart's).
//
// Exports the last search's state (ReturnState in model/DerivedState.h, a
// member of the program state), the handlers of "Solar R&eturns" (180) and
// "&Lunar Returns" (181), and the search itself with its start moments for
// the command line (StartSolarReturn, StartLunarReturn, SearchReturn).
//
// The search (SearchReturn) computes only the body, at the Resident
// chart's place, zone and daylight saving, and corrects the universal time
// pass by pass: first by a quarter of the longitude difference at the
// body's speed, always forward, then by half the difference at its speed,
// damped on the first two passes. Differences are not folded into a half
// circle, so a start just past 0 Aries runs on to the next return. The
// search stops when the correction just applied is below the tolerance of
// 1.15e-05 days (about a second) or moves no whole second (the fields hold
// whole seconds, so every later pass would repeat it); it is bounded by
// kMaxReturnPasses corrections, after which the command says that the
// tolerance was not reached. The Moon's speed comes from its Motion entry,
// which no calculation computes (its start-up value, or what a search left
// there), except on the first two passes, which take 20 degrees a day.
// Times are days; speeds degrees a day; longitudes degrees.
#pragma once

#include <optional>
#include <string>

#include "model/ProgramState.h"

namespace derived {

inline ReturnState& Return = model::Program.derived.Return;

inline constexpr double kReturnToleranceDays = 1.15e-05;
inline constexpr int kMaxReturnPasses = 100;

// "Solar R&eturns": the year from "YEAR Only!" (asked again, with a beep,
// until the answer is four digits; closing the box ends the command with
// nothing changed) or the computer's clock with " &Real Time Progression"
// on; the search from the day before the natal birthday of that year.
std::optional<int> SolarReturns(int id);

// "&Lunar Returns": a date from "Date Input" (Cancel ends the command with
// nothing changed), or the computer's clock with " &Real Time Progression"
// on; the search from 00:00 local time of that date.
std::optional<int> LunarReturns(int id);

// The Current chart's moment for a solar return search in `year`: the day
// before the Resident chart's birthday, at the Current chart's universal
// clock time (its UtFields hour and minute), seconds 0.
void StartSolarReturn(int year);

// The Current chart's moment for a lunar return search: 00:00 of the date.
void StartLunarReturn(double day, double month, double year);

// Searches the return of body (1 Sun, 2 Moon) from the Current chart's
// moment, sets Return, and leaves the Current chart cast at the moment
// found with its local clock time at the Resident chart's place (daylight
// saving 0), named titleWord + "Return " + date text + " " + the Resident
// chart's name. Every PlanetMask entry is 1 afterwards.
void SearchReturn(int body, const std::string& titleWord);

}  // namespace derived
