// SetupDialogs.h: the two dialogs that edit the aspect set and the orbs.
//
// Exports the handlers of commands 502 (" &User Setup", the "Planetary Setup
// Screen" over the switch sets ActivePlanets, AspectedPlanets and
// ActiveAspects) and 512 ("Change &Orb Settings", the "Change Orb Settings"
// dialog over CurrentOrbs and DefaultOrbs 1..16). Both return no command to
// re-dispatch. Positions are the dialogs' own pixels; each dialog is placed
// around the middle of the screen.
#pragma once

#include <optional>

namespace app {

// The "Planetary Setup Screen". "OK" sets every switch 1..16 of the three
// sets from the boxes, so the Vertex and the East Point (which have no box)
// go off; "  Reset To Default  " switches everything on at once and leaves
// the dialog open; closing the window keeps the switches as they are.
std::optional<int> PlanetarySetup(int id);

// "Change Orb Settings". An accepted entry (a whole number of degrees 1..15,
// fractions truncated) is in force at once in CurrentOrbs and DefaultOrbs of
// the aspect chosen in this dialog; an entry made while no aspect is chosen
// is refused and changes nothing. "Save" writes the orb file after asking,
// and says so when the write failed (the file on disk stays as it was).
std::optional<int> ChangeOrbs(int id);

}  // namespace app
