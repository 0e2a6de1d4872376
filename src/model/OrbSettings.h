// OrbSettings.h: the orb settings file "\data\kestrel.dat" and the orb modes.
//
// The file holds exactly 17 lines, each a signed decimal integer followed by
// CR LF: line 1 is DefaultOrbs[0], the date-format flag (1 month first, any
// other value day first); lines 2..17 are DefaultOrbs[1..16], the saved orb
// of each aspect in whole degrees (AspectIndex order). It is installed with
// the program and written only by SaveOrbs.
//
// Exports LoadOrbs (start-up and " &Reset all to Default"), SaveOrbs,
// SetOneDegreeOrbs (the "1 Deg Orb" listings) and the call point of the
// colour table's part in LoadOrbs. RestoreCurrentOrbs (aspects/OrbTables.h)
// puts the saved orbs back in force.
#pragma once

#include "model/ReadField.h"

namespace aspects {

// Reads the 17 values of the orb file into DefaultOrbs[0..16] (each read as
// a number truncated toward zero; values outside 1..15 are used as they
// are), puts them in force (RestoreCurrentOrbs), switches every point and
// aspect on (SetAllSwitches) and runs the connected colour step. A missing
// file, fewer than 17 values or a value that is not a number within
// -32768..32767 fails with a message naming the file and changes nothing.
// DateFormat, the house system and the menu toggles are not touched.
model::DataFileError LoadOrbs();

// Rewrites the orb file from DefaultOrbs[0..16], one whole number a line
// with CR LF. The file is replaced whole (a temporary file renamed over it),
// so a failed write keeps the old file; the failure is returned.
model::DataFileError SaveOrbs();

// CurrentOrbs[1..16] := 1 degree.
void SetOneDegreeOrbs();

// The colour table's part of LoadOrbs: when "\DATA\default.col" exists it is
// loaded into the colour table without being applied to the colours in
// force. The colour-scheme subsystem owns that step and start-up connects it
// here; until then LoadOrbs has no colour step. nullptr disconnects it.
using ColourReloadStep = void (*)();
void ConnectDefaultColourReload(ColourReloadStep step);

}  // namespace aspects
