// Menus.cpp: the texts and identifiers of the menu bar.
//
// Texts are exactly as the program shows them, leading blanks, "&"
// accelerators and runs of blanks included.
#include "model/Modes.h"
#include "app/Menus.h"

#include <string>

#include "platform/System.h"

namespace app {

// The shell works on the tables of the model and the window table directly.
using namespace model;

namespace {

using platform::MenuItem;
using platform::Popup;

// A popup numbered from firstId, one identifier per text ("-" separators).
Popup Numbered(const std::string& title, int firstId, const std::vector<std::string>& texts) {
  Popup popup{title, {}};
  for (int i = 0; i < static_cast<int>(texts.size()); ++i)
    popup.items.push_back(MenuItem{firstId + i, texts[i]});
  return popup;
}

Popup FileMenu() {
  return Numbered("&File", 101, {"&Load File", "&Save File", "&Delete File", "-", "&Print Current", "-",
                                 "&Open Disk Capture File", "S&how ASCII File", "-", "&Quit"});
}

Popup OptionsMenu() {
  return Numbered("&Options", 111,
                  {" &New Chart", " Noon &GMT", " &Real Time", "-", " &Planetary Data", "-",
                   " &Current chart", " &Resident Chart", " &User Chart", "-", " &House Cusps", "-",
                   "&Character Profile", "-", "Co&mpatibility Profile", "-", " R&otate Chart"});
}

Popup AspectsMenu() {
  return Numbered("&Aspects", 131,
                  {" Turn &Off Minor Aspects", "-", " &Text Mode", "-", "GRID ASPECT OPTIONS:", "-",
                   " &Aspects      Full Orb", "     ::             &1 Deg Orb",
                   "     ::             &Extended", " &Compare Charts Full Orb",
                   "     ::             1 &Deg Orb", "-", "GRAPHIC ASPECT OPTIONS:", "-",
                   " &Overlay Cusps", "-", " &Graphic Aspects Full Orb",
                   "     ::             1 Deg &Orb", "     ::             E&xtended",
                   " Compare C&harts Full Orb", "     ::             1 Deg Or&b", "-",
                   "MIDPOINTS and ARABIC POINTS:", "-", " &Midpoint Calculations", "-",
                   " Arabic &Points Calculation"});
}

Popup ProgressionMenu() {
  return Numbered("&Progression", 161,
                  {" &Make Current Chart Resident", "-", " &Real Time Progression",
                   " &Converse Progression", " Daily Angle&s", " Pro&gressed to Natal Display", "-",
                   " Secondary &Progression", " &Degree-For-Year", " S&olar Arc Progression",
                   " &Tertiary Progression", " &Monthly Progression", " &Weekly Progression",
                   " D&aily - Transits to Natal", "-", " &Harmonic Chart", "-", " C&omposite Chart", "-",
                   "Solar R&eturns", "&Lunar Returns"});
}

Popup MotionMenu() {
  return Numbered("&Motion", 191, {" &Set Increment", "-", " &Forward in Time", " &Backward in Time", "-",
                                   "&Animate Current Chart"});
}

Popup SearchMenu() {
  return Numbered("&Search", 401,
                  {"&Transit Search", "&Secondary Progression Search", "S&olar Arc Search", "&Lunar Search",
                   "Te&rtiary Search", "-", "&Midpoint Search", "Arabic Part Search", "-", "&Aspectarian", "-",
                   "&Ephemeris"});
}

Popup MiscMenu(bool monochrome) {
  if (monochrome)
    return Numbered("M&isc", 501,
                    {"-", " &User Setup", " &Reset all to Default", "-", " Spare", " Spare", "-", " Spare", "-",
                     " Spare", "-", "Change &Orb Settings", "-", "&Date Format", "-", "Cop&y To Clipboard", "-",
                     " D&isplay Wheel Only"});
  Popup misc = Numbered("M&isc", 501,
                        {"-", " &User Setup", " &Reset all to Default", "-", "&Printer Screen",
                         "&Default Colour Screen", "-", "&Edit Colours", "-", "&Load Colour Scheme", "-",
                         "Change &Orb Settings", "-", "D&ate Format", "-", "Cop&y To Clipboard", "-",
                         " D&isplay Wheel Only"});
  // The colour variant continues after a gap in the numbering at 521.
  misc.items.push_back(MenuItem{521, "-"});
  misc.items.push_back(MenuItem{522, "Upda&te Daylight Saving Database"});
  return misc;
}

Popup TextEditMenu() {
  return Numbered("&TextEdit", 601,
                  {"Use &Notepad", "Use &Write", "-", "&Edit Character Profile - Houses",
                   "E&dit Character Profile - Signs", "Ed&it Character Profile - Aspects", "-",
                   "Edi&t Prediction Aspects - Adverse", "Edit &Prediction Aspects - Harmonious", "-",
                   "Edit &Compatibility Files - Synastry"});
}

Popup WindowsMenu() {
  return Popup{"&Windows",
               {{991, "M&ultiple Windows"}, {992, "S&how Toolbar"}, {993, "-"}, {994, "&Arrange Icons"},
                {995, "&Close All"}, {996, "-"}}};
}

Popup HelpMenu() {
  Popup help = Numbered("&Help", 221,
                        {"&Contents", "&Introduction", "&General Instructions", "-", "&File Menu",
                         "&Options Menu", "A&spect Menu", "P&rogressed Menu", "S&earch Menu", "&Motion Menu",
                         "Misc Me&nu", "Te&xtEdit Menu", "Win&dows Menu", "-", "&Toolbar", "-",
                         "Additional Mod&ules"});
  // The numbering skips 238.
  for (const MenuItem& item : std::vector<MenuItem>{{239, "-"}, {240, "Astrological Gl&yphs"}, {241, "-"},
                                                    {242, "Getti&ng Started Tutorial"}, {243, "-"},
                                                    {244, "Cop&yright"}})
    help.items.push_back(item);
  return help;
}

}  // namespace

std::vector<Popup> MenuBarTables(bool monochrome) {
  return {FileMenu(),   OptionsMenu(),         AspectsMenu(),  ProgressionMenu(), MotionMenu(),
          SearchMenu(), MiscMenu(monochrome), TextEditMenu(), WindowsMenu(),     HelpMenu()};
}

void BuildMenuBar() {
  platform::SetMenuBar(MenuBarTables(platform::MonochromeDisplay()));
  platform::CheckMenuItem(992, true);
  platform::CheckMenuItem(601, true);
}

}  // namespace app
