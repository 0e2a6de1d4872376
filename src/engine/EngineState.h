// EngineState.h: the program-wide values of the chart calculation.
//
// Written by CastChart and read by other subsystems after a calculation:
// the time arguments (T with the clock-time correction, T0 at 0h, d = 36525 T
// days, their powers), the sidereal angle and obliquity in both units, the
// birth latitude, the hemisphere letters the listings print, ChartKind and
// the three derived-chart mode values, the cusp offset, and the two switches
// that let searches and the animation limit the work (PlanetMask, FastMode).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// Time arguments of the last calculation (centuries from 1899 December 31,
// 12h; d in days).
extern double T;
extern double T0;
extern double d;
extern double T2;
extern double T3;
extern double T4;

// Right ascension of the meridian as the angles and houses used it.
extern double RamcDeg;
extern double RamcRad;

// The chart obliquity.
extern double ObliquityDeg;
extern double ObliquityRad;
extern double SinObliquity;
extern double CosObliquity;

// The birth latitude, signed (north positive).
extern double LatitudeDeg;
extern double LatitudeRad;

// "N" or "S", "E" or "W", as the listings print them.
extern std::string LatitudeLetter;
extern std::string LongitudeLetter;

// What kind of chart the Current chart is: 1 an ordinary chart; the
// progression subsystem sets its own values after a calculation.
extern int ChartKind;

// The three mode values of the progression and search subsystems (index
// 1..3; 1 is the progression mode value, 1 while the Current chart is a
// progression). Every calculation clears them.
extern std::array<int, 4> ModeValues;

// A value added to every house cusp; always 0.
extern double CuspOffset;

// Which points a calculation computes, indexed by PointIndex 2..10 (room for
// 0..16): 1 compute, 0 leave the entries as they are. The Sun is always
// computed. Start-up value: every entry 1.
extern std::array<std::int32_t, 17> PlanetMask;

// Set by the animation: the house cusps are not computed and the second
// planetary method skips nutation, aberration, declination and motion.
extern bool FastMode;

// Puts every engine table and value back to its start-up value: the values
// above, MonthLengths, HouseSystem, PointsPerHouse, HouseQuality, DateFormat
// and TimeText. ElementTable keeps what the element file gave: it is loaded
// data, not a setting, and is the same for the whole run.
void ResetEngineState();

}  // namespace engine
