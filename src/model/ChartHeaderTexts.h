// ChartHeaderTexts.h: the texts of a chart's header that need no drawing.
//
// Exports ZoneText and FormZoneText (the zone's name as the header shows
// it), the house system label with its rotated form (NoteRotation,
// ForgetRotation, HouseSystemLabel, HouseSystemHeading), the weekday and
// date texts (RefreshWeekdayAndDate) and SignAbbreviation. The chart header
// and the Planetary Data listing show them; the command line prints them.
// ZoneText and the rotation noted are members of the program state
// (model::Program.display).
#pragma once

#include <string>

#include "model/ProgramState.h"

namespace display {

// The zone text of the Current chart as the header names it: the zone's
// name from the zone table, "LT.GMT" at offset 0, "Solar " for solar time or
// a zone without a name. Forming it clears chart::SolarTimeFlag.
std::string FormZoneText();
// As last formed by DrawChartHeader.
inline std::string& ZoneText = model::Program.display.ZoneText;

// The house-system label: after " R&otate Chart" the chosen point's name or
// "0 Deg. Aries" while the rotated Ascendant is in the Current chart;
// otherwise the name of the house system in force.
std::string HouseSystemLabel();
// Records a rotation with its label, for the Current chart as it stands.
void NoteRotation(const std::string& label);
void ForgetRotation();

// The header's house-system text: the label + " Cusps", "Equal House" or
// "Regiomentanus" for those two systems.
std::string HouseSystemHeading();

// The weekday and date texts of the Current chart: TraitNames 8 := the
// weekday name of its local birth date and time, then the date and time
// texts (chart::FormatChartDate).
void RefreshWeekdayAndDate();

// The first three characters of a sign's name (sign 1..13).
std::string SignAbbreviation(int sign);

}  // namespace display
