// CastChart.h: the chart calculation of the Current chart.
//
// CastChart recomputes chart::Current from its UtFields in the fixed order:
// reset of the chart kind and modes, the time argument, the hemisphere
// letters, sidereal angle and obliquity, the guards and the polar-circle
// turn, the angles, the house cusps (unless FastMode), the Sun, the Moon and
// planets allowed by PlanetMask, Fortuna, the date and time texts, the second
// planetary method for Jupiter to Pluto outside 1860..2010, and the final
// folding of Longitude 1..14 into 0..360. It never fails and reports
// nothing; the program-wide values it writes are declared in EngineState.h.
#pragma once

namespace engine {

// Precondition: UtFields describe the moment (LocalToUniversal has run
// after the last change of BirthFields).
void CastChart();

}  // namespace engine
