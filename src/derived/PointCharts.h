// PointCharts.h: the harmonic and the composite chart, the two derived
// charts whose points are computed from the natal points themselves.
//
// Exports AskHarmonicNumber (the "Harmonic No" box), HarmonicChart and
// CompositeChart. Both replace the points 1..14 of the Current chart and
// divide its houses by Equal House from the new Ascendant, and set the
// derived chart's titles (derived::Progression); RunProgression
// (Progressions.h) runs them as kinds 'H' and 'X' and shows the result.
// Angles in degrees, 0..360.
//
// The harmonic chart of number N puts every natal point (the Resident
// chart's) at N times its longitude; the composite chart puts every point
// at the midpoint, along the shorter arc, of the Current and the Resident
// chart's positions.
#pragma once

#include <optional>
#include <string>

namespace derived {

// The harmonic number of a typed answer: the number it starts with (0 when
// it starts with none); nothing for a blank answer or a number too large to
// multiply a longitude by (360 times it is not finite).
std::optional<double> ReadHarmonicNumber(const std::string& typed);

// Asks "Harmonic No" in the one-field input dialog. Nothing (the command
// ends with nothing changed) when the box was closed or the answer gives
// no number (ReadHarmonicNumber).
std::optional<double> AskHarmonicNumber();

// The ordinal suffix of a number's decimal text: "st", "nd", "rd" after a
// last digit 1, 2, 3 except in 11, 12 and 13 (and 111, 212, ...), "th"
// otherwise.
std::string OrdinalSuffix(const std::string& numberText);

// Points 1..14 := the Resident chart's times N, whole turns removed first
// so that a large N folds at once; the titles: chart name
// Resident name + " " + n + suffix + " Harmonic Chart ", second title
// n + suffix + " Vibration", kind title "Harmonic".
void HarmonicChart(double number);

// Points 1..14 := the midpoints of the Current and the Resident chart's;
// chart name "Composite Chart " + Current name + " and " + Resident name,
// second title the Current chart's name, kind title "COMPOSITE".
void CompositeChart();

}  // namespace derived
