// CommandTable.cpp: the command table and its lookups.
//
// The rows stand in menu order, popup by popup; within a popup an item's
// identifier is the popup's first identifier plus its position, separators
// counted (the Misc menu's colour variant continues at 521, the Help menu
// skips 238). A row without a handler is a command not built in this
// version: the dispatcher says so when it is chosen.
#include "app/CommandTable.h"

#include <array>

#include "app/GlyphKey.h"
#include "app/SetupDialogs.h"
#include "app/ShellCommands.h"
#include "aspects/AspectCommands.h"
#include "aspects/FindAspect.h"
#include "chart/DataEntryDialog.h"
#include "chart/DstDialogs.h"
#include "chart/MomentCharts.h"
#include "chart/TimeIncrement.h"
#include "chartfiles/ChartFileDialog.h"
#include "derived/Animation.h"
#include "derived/Progressions.h"
#include "derived/Returns.h"
#include "derived/TimeStepping.h"
#include "display/ChartWindow.h"
#include "display/ColourCommands.h"
#include "model/CommandIds.h"
#include "output/CaptureFile.h"
#include "output/Clipboard.h"
#include "output/ReportFile.h"
#include "printing/Printing.h"
#include "search/Ephemeris.h"
#include "search/SearchCommands.h"
#include "texts/TextEdit.h"
#include "points/PointReports.h"
#include "texts/CharacterProfile.h"
#include "texts/CompatibilityProfile.h"

namespace app {

namespace {

using model::kLastPointReport;
using model::kLastWindowEntry;

using model::Command;
using model::Id;

// The character profile's aspect test: the program's one test.
texts::ProfileAspectHit ProfileAspectTest(double lon1, double lon2) {
  // The whole test is left to FindAspect, so the profile texts judge two longitudes by the same
  // rule as other users of that function. A change to that rule reaches both profiles through
  // here, with nothing to alter in the texts module.
  aspects::AspectResult r = aspects::FindAspect(lon1, lon2);
  // Just the aspect and its orb distance are handed on. The result is filled by position, so the
  // order of the two values must agree with the order of the members of ProfileAspectHit; swapping
  // them on one side would exchange their meaning.
  return {r.aspect, r.orbDistance};
}

// The table's handlers are entered with an identifier alone, while the texts function also wants
// an aspect test; this wrapper supplies it, so the texts code receives its test as an argument and
// need not name the aspects module at this call. Because the row names the wrapper, its handler
// name reads "CharacterProfile", without the "texts::" that other handlers of that module carry.
std::optional<int> CharacterProfile(int id) { return texts::CharacterProfile(id, ProfileAspectTest); }
// Same arrangement as the character profile, with the same test, so that both reports agree on
// what counts as an aspect. The optional result of the texts function goes back unchanged, an
// empty one included.
std::optional<int> CompatibilityProfile(int id) { return texts::CompatibilityProfile(id, ProfileAspectTest); }

// The handler of a row and its name, written once.
#define HANDLER(function) .handler = function, .handlerName = #function

// The lookups below read this array from the top and stop at the first match, so identifiers,
// ranges and button numbers must not overlap between command rows, or the later row can't be
// reached. Designated initialisers must follow the declaration order of CommandRow, and a field
// left out takes its default. Being constexpr, the table can hold just constant values such as
// function addresses and literals. Separators and titles take up identifiers too: adding or
// removing an item inside a popup therefore shifts the numbers of those after it, and the literal
// ones here have to be kept in step with the Command values.
constexpr CommandRow kRows[] = {
    // Not in a menu: the re-dispatch of time stepping.
    {.id = Id(Command::SteppedChart), .label = "Stepped Chart", HANDLER(derived::ShowSteppedChart)},
    // ---- File ----
    {.id = Id(Command::LoadFile), .menu = Menu::File, .label = "&Load File", HANDLER(chartfiles::LoadChartFile), .toolbarButton = 1},
    {.id = Id(Command::SaveFile), .menu = Menu::File, .label = "&Save File", HANDLER(chartfiles::SaveChartFile), .toolbarButton = 2},
    {.id = Id(Command::DeleteFile), .menu = Menu::File, .label = "&Delete File", HANDLER(chartfiles::DeleteChartFile)},
    {.id = 104, .menu = Menu::File, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::PrintCurrent), .menu = Menu::File, .label = "&Print Current", HANDLER(printing::PrintCurrent), .toolbarButton = 13},
    {.id = 106, .menu = Menu::File, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::DiskCaptureFile), .menu = Menu::File, .label = "&Open Disk Capture File", HANDLER(output::ToggleCaptureFile)},
    {.id = Id(Command::ShowAsciiFile), .menu = Menu::File, .label = "S&how ASCII File", HANDLER(output::ShowAsciiFile), .flags = kTextKind},
    {.id = 109, .menu = Menu::File, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::Quit), .menu = Menu::File, .label = "&Quit", HANDLER(Quit)},
    // ---- Options ----
    {.id = Id(Command::NewChart), .menu = Menu::Options, .label = " &New Chart", HANDLER(chart::NewChart), .toolbarButton = 3},
    {.id = Id(Command::NoonGmt), .menu = Menu::Options, .label = " Noon &GMT", HANDLER(chart::NoonGmtChart), .toolbarButton = 5},
    {.id = Id(Command::RealTime), .menu = Menu::Options, .label = " &Real Time", HANDLER(chart::RealTimeChart), .toolbarButton = 4},
    {.id = 114, .menu = Menu::Options, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::PlanetaryData), .menu = Menu::Options, .label = " &Planetary Data", HANDLER(display::PlanetaryDataCommand), .last = Last::Set, .redraw = Redraw::PlanetaryData},
    {.id = 116, .menu = Menu::Options, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::CurrentChart), .menu = Menu::Options, .label = " &Current chart", HANDLER(ShowCurrentAgain), .last = Last::Keep},
    {.id = Id(Command::ResidentChart), .menu = Menu::Options, .label = " &Resident Chart", HANDLER(RecallResident), .last = Last::Keep},
    {.id = Id(Command::UserChart), .menu = Menu::Options, .label = " &User Chart", HANDLER(RecallUserChart), .last = Last::Keep},
    {.id = 120, .menu = Menu::Options, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::HouseCusps), .menu = Menu::Options, .label = " &House Cusps", HANDLER(HouseSystemCommand)},
    {.id = 122, .menu = Menu::Options, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::CharacterProfile), .menu = Menu::Options, .label = "&Character Profile",
     HANDLER(CharacterProfile), .flags = kTextKind},
    {.id = 124, .menu = Menu::Options, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::CompatibilityProfile), .menu = Menu::Options, .label = "Co&mpatibility Profile",
     HANDLER(CompatibilityProfile), .flags = kTextKind},
    {.id = 126, .menu = Menu::Options, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::RotateChart), .menu = Menu::Options, .label = " R&otate Chart", HANDLER(display::RotateChartCommand)},
    // ---- Aspects ----
    {.id = Id(Command::MinorAspects), .menu = Menu::Aspects, .label = " Turn &Off Minor Aspects", HANDLER(ToggleMinorAspects)},
    {.id = 132, .menu = Menu::Aspects, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::TextMode), .menu = Menu::Aspects, .label = " &Text Mode", HANDLER(ToggleTextMode)},
    {.id = 134, .menu = Menu::Aspects, .label = "-", .entry = Entry::Separator},
    {.id = 135, .menu = Menu::Aspects, .label = "GRID ASPECT OPTIONS:", .entry = Entry::Title},
    {.id = 136, .menu = Menu::Aspects, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::GridAspectsFullOrb), .menu = Menu::Aspects, .label = " &Aspects      Full Orb", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = Id(Command::GridAspectsOneDegree), .menu = Menu::Aspects, .label = "     ::             &1 Deg Orb", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = Id(Command::GridAspectsExtended), .menu = Menu::Aspects, .label = "     ::             &Extended", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = Id(Command::GridCompareFullOrb), .menu = Menu::Aspects, .label = " &Compare Charts Full Orb", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = Id(Command::GridCompareOneDegree), .menu = Menu::Aspects, .label = "     ::             1 &Deg Orb", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = 142, .menu = Menu::Aspects, .label = "-", .entry = Entry::Separator},
    {.id = 143, .menu = Menu::Aspects, .label = "GRAPHIC ASPECT OPTIONS:", .entry = Entry::Title},
    {.id = 144, .menu = Menu::Aspects, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::OverlayCusps), .menu = Menu::Aspects, .label = " &Overlay Cusps", HANDLER(ToggleOverlayCusps), .last = Last::Keep},
    {.id = 146, .menu = Menu::Aspects, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::GraphicAspectsFullOrb), .menu = Menu::Aspects, .label = " &Graphic Aspects Full Orb", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = Id(Command::GraphicAspectsOneDegree), .menu = Menu::Aspects, .label = "     ::             1 Deg &Orb", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = Id(Command::GraphicAspectsExtended), .menu = Menu::Aspects, .label = "     ::             E&xtended", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = Id(Command::GraphicCompareFullOrb), .menu = Menu::Aspects, .label = " Compare C&harts Full Orb", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = Id(Command::GraphicCompareOneDegree), .menu = Menu::Aspects, .label = "     ::             1 Deg Or&b", HANDLER(aspects::RunAspectCommand), .last = Last::Set, .redraw = Redraw::AspectDisplay},
    {.id = 152, .menu = Menu::Aspects, .label = "-", .entry = Entry::Separator},
    {.id = 153, .menu = Menu::Aspects, .label = "MIDPOINTS and ARABIC POINTS:", .entry = Entry::Title},
    {.id = 154, .menu = Menu::Aspects, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::MidpointCalculations), .menu = Menu::Aspects, .label = " &Midpoint Calculations", HANDLER(points::MidpointsDialog), .last = Last::Keep},
    {.id = 156, .menu = Menu::Aspects, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::ArabicPointsCalculation), .menu = Menu::Aspects, .label = " Arabic &Points Calculation", HANDLER(points::ArabicPointsDialog), .last = Last::Keep},
    // ---- Progression ----
    {.id = Id(Command::MakeCurrentResident), .menu = Menu::Progression, .label = " &Make Current Chart Resident", HANDLER(MakeCurrentResidentCommand)},
    {.id = 162, .menu = Menu::Progression, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::RealTimeProgression), .menu = Menu::Progression, .label = " &Real Time Progression", HANDLER(ToggleProgressionFlag)},
    {.id = Id(Command::ConverseProgression), .menu = Menu::Progression, .label = " &Converse Progression", HANDLER(ToggleProgressionFlag)},
    {.id = Id(Command::DailyAngles), .menu = Menu::Progression, .label = " Daily Angle&s", HANDLER(ToggleProgressionFlag)},
    {.id = Id(Command::ProgressedToNatal), .menu = Menu::Progression, .label = " Pro&gressed to Natal Display", HANDLER(ToggleProgressionFlag)},
    {.id = 167, .menu = Menu::Progression, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::SecondaryProgression), .menu = Menu::Progression, .label = " Secondary &Progression", HANDLER(derived::RunProgression), .last = Last::Set, .flags = kProgressionCommand},
    {.id = Id(Command::DegreeForYear), .menu = Menu::Progression, .label = " &Degree-For-Year", HANDLER(derived::RunProgression), .last = Last::Set, .flags = kProgressionCommand},
    {.id = Id(Command::SolarArcProgression), .menu = Menu::Progression, .label = " S&olar Arc Progression", HANDLER(derived::RunProgression), .last = Last::Set, .flags = kProgressionCommand},
    {.id = Id(Command::TertiaryProgression), .menu = Menu::Progression, .label = " &Tertiary Progression", HANDLER(derived::RunProgression), .last = Last::Set, .flags = kProgressionCommand},
    {.id = Id(Command::MonthlyProgression), .menu = Menu::Progression, .label = " &Monthly Progression", HANDLER(derived::RunProgression), .last = Last::Set, .flags = kProgressionCommand},
    {.id = Id(Command::WeeklyProgression), .menu = Menu::Progression, .label = " &Weekly Progression", HANDLER(derived::RunProgression), .last = Last::Set, .flags = kProgressionCommand},
    {.id = Id(Command::DailyTransits), .menu = Menu::Progression, .label = " D&aily - Transits to Natal", HANDLER(derived::RunProgression), .last = Last::Set, .flags = kProgressionCommand},
    {.id = 175, .menu = Menu::Progression, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::HarmonicChart), .menu = Menu::Progression, .label = " &Harmonic Chart", HANDLER(derived::RunProgression), .last = Last::Set, .flags = kProgressionCommand},
    {.id = 177, .menu = Menu::Progression, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::CompositeChart), .menu = Menu::Progression, .label = " C&omposite Chart", HANDLER(derived::RunProgression), .last = Last::Set, .flags = kProgressionCommand},
    {.id = 179, .menu = Menu::Progression, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::SolarReturns), .menu = Menu::Progression, .label = "Solar R&eturns", HANDLER(derived::SolarReturns)},
    {.id = Id(Command::LunarReturns), .menu = Menu::Progression, .label = "&Lunar Returns", HANDLER(derived::LunarReturns)},
    // ---- Motion ----
    {.id = Id(Command::SetIncrement), .menu = Menu::Motion, .label = " &Set Increment", HANDLER(chart::SetIncrementCommand), .last = Last::Keep, .toolbarButton = 7},
    {.id = 192, .menu = Menu::Motion, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::ForwardInTime), .menu = Menu::Motion, .label = " &Forward in Time", HANDLER(derived::StepInTime), .last = Last::Keep, .toolbarButton = 6},
    {.id = Id(Command::BackwardInTime), .menu = Menu::Motion, .label = " &Backward in Time", HANDLER(derived::StepInTime), .last = Last::Keep, .toolbarButton = 8},
    {.id = 195, .menu = Menu::Motion, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::AnimateChart), .menu = Menu::Motion, .label = "&Animate Current Chart", HANDLER(derived::AnimateChart)},
    // ---- Search ----
    {.id = Id(Command::TransitSearch), .menu = Menu::Search, .label = "&Transit Search", HANDLER(search::SearchCommand), .flags = kTextKind},
    {.id = Id(Command::SecondaryProgressionSearch), .menu = Menu::Search, .label = "&Secondary Progression Search", HANDLER(search::SearchCommand), .flags = kTextKind},
    {.id = Id(Command::SolarArcSearch), .menu = Menu::Search, .label = "S&olar Arc Search", HANDLER(search::SearchCommand), .flags = kTextKind},
    {.id = Id(Command::LunarSearch), .menu = Menu::Search, .label = "&Lunar Search", HANDLER(search::SearchCommand), .flags = kTextKind},
    {.id = Id(Command::TertiarySearch), .menu = Menu::Search, .label = "Te&rtiary Search", HANDLER(search::SearchCommand), .flags = kTextKind},
    {.id = 406, .menu = Menu::Search, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::MidpointSearch), .menu = Menu::Search, .label = "&Midpoint Search", HANDLER(search::SearchCommand), .flags = kTextKind},
    {.id = Id(Command::ArabicPartSearch), .menu = Menu::Search, .label = "Arabic Part Search", HANDLER(search::SearchCommand), .flags = kTextKind},
    {.id = 409, .menu = Menu::Search, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::Aspectarian), .menu = Menu::Search, .label = "&Aspectarian", HANDLER(search::SearchCommand), .flags = kTextKind},
    {.id = 411, .menu = Menu::Search, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::Ephemeris), .menu = Menu::Search, .label = "&Ephemeris", HANDLER(search::EphemerisCommand), .flags = kTextKind},
    // ---- Misc ----
    {.id = 501, .menu = Menu::Misc, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::UserSetup), .menu = Menu::Misc, .label = " &User Setup", HANDLER(PlanetarySetup)},
    {.id = Id(Command::ResetAllToDefault), .menu = Menu::Misc, .label = " &Reset all to Default", HANDLER(ResetAllCommand)},
    {.id = 504, .menu = Menu::Misc, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::PrinterScreen), .menu = Menu::Misc, .label = "&Printer Screen", HANDLER(display::ColourScreenCommand), .flags = kColourCommand, .toolbarButton = 9, .monochromeLabel = " Spare"},
    {.id = Id(Command::DefaultColourScreen), .menu = Menu::Misc, .label = "&Default Colour Screen", HANDLER(display::ColourScreenCommand), .flags = kColourCommand, .toolbarButton = 10, .monochromeLabel = " Spare"},
    {.id = 507, .menu = Menu::Misc, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::EditColours), .menu = Menu::Misc, .label = "&Edit Colours", HANDLER(display::EditColoursCommand), .flags = kColourCommand, .monochromeLabel = " Spare"},
    {.id = 509, .menu = Menu::Misc, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::LoadColourScheme), .menu = Menu::Misc, .label = "&Load Colour Scheme", HANDLER(display::LoadColourSchemeCommand), .flags = kColourCommand, .monochromeLabel = " Spare"},
    {.id = 511, .menu = Menu::Misc, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::ChangeOrbSettings), .menu = Menu::Misc, .label = "Change &Orb Settings", HANDLER(ChangeOrbs)},
    {.id = 513, .menu = Menu::Misc, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::DateFormat), .menu = Menu::Misc, .label = "D&ate Format", HANDLER(DateFormatCommand), .monochromeLabel = "&Date Format"},
    {.id = 515, .menu = Menu::Misc, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::CopyToClipboard), .menu = Menu::Misc, .label = "Cop&y To Clipboard", HANDLER(output::CopyCurrentWindow), .toolbarButton = 12},
    {.id = 517, .menu = Menu::Misc, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::DisplayWheelOnly), .menu = Menu::Misc, .label = " D&isplay Wheel Only", HANDLER(ToggleDisplayWheelOnly)},
    {.id = 521, .menu = Menu::Misc, .label = "-", .entry = Entry::Separator, .colourOnly = true},
    {.id = Id(Command::UpdateDstDatabase), .menu = Menu::Misc, .label = "Upda&te Daylight Saving Database", HANDLER(chart::UpdateDstDatabaseCommand), .colourOnly = true},
    // ---- TextEdit ----
    {.id = Id(Command::UseNotepad), .menu = Menu::TextEdit, .label = "Use &Notepad", HANDLER(ToggleEditor)},
    {.id = Id(Command::UseWrite), .menu = Menu::TextEdit, .label = "Use &Write", HANDLER(ToggleEditor)},
    {.id = 603, .menu = Menu::TextEdit, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::EditProfileHouses), .menu = Menu::TextEdit, .label = "&Edit Character Profile - Houses", HANDLER(texts::EditProfileHouses)},
    {.id = Id(Command::EditProfileSigns), .menu = Menu::TextEdit, .label = "E&dit Character Profile - Signs", HANDLER(texts::EditProfileSigns)},
    {.id = Id(Command::EditProfileAspects), .menu = Menu::TextEdit, .label = "Ed&it Character Profile - Aspects", HANDLER(texts::EditProfileAspects)},
    {.id = 607, .menu = Menu::TextEdit, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::EditPredictionAdverse), .menu = Menu::TextEdit, .label = "Edi&t Prediction Aspects - Adverse", HANDLER(texts::EditAdversePredictions)},
    {.id = Id(Command::EditPredictionHarmonious), .menu = Menu::TextEdit, .label = "Edit &Prediction Aspects - Harmonious", HANDLER(texts::EditHarmoniousPredictions)},
    {.id = 610, .menu = Menu::TextEdit, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::EditSynastry), .menu = Menu::TextEdit, .label = "Edit &Compatibility Files - Synastry", HANDLER(texts::EditSynastry)},
    // ---- Windows: the window entries 2..23 are added as windows open ----
    {.id = Id(Command::ChooseWindow), .lastId = kLastWindowEntry, .label = "Window", HANDLER(ChooseWindow)},
    {.id = Id(Command::MultipleWindows), .menu = Menu::Windows, .label = "M&ultiple Windows", HANDLER(ToggleMultipleWindows)},
    {.id = Id(Command::ShowToolbar), .menu = Menu::Windows, .label = "S&how Toolbar", HANDLER(ToggleToolbar)},
    {.id = 993, .menu = Menu::Windows, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::ArrangeIcons), .menu = Menu::Windows, .label = "&Arrange Icons", HANDLER(ArrangeIconsCommand)},
    {.id = Id(Command::CloseAll), .menu = Menu::Windows, .label = "&Close All", HANDLER(CloseAllWindowsCommand), .toolbarButton = 11},
    {.id = 996, .menu = Menu::Windows, .label = "-", .entry = Entry::Separator},
    // ---- Help ----
    {.id = Id(Command::HelpContents), .menu = Menu::Help, .label = "&Contents", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpIntroduction), .menu = Menu::Help, .label = "&Introduction", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpGeneralInstructions), .menu = Menu::Help, .label = "&General Instructions", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = 224, .menu = Menu::Help, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::HelpFileMenu), .menu = Menu::Help, .label = "&File Menu", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpOptionsMenu), .menu = Menu::Help, .label = "&Options Menu", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpAspectMenu), .menu = Menu::Help, .label = "A&spect Menu", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpProgressedMenu), .menu = Menu::Help, .label = "P&rogressed Menu", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpSearchMenu), .menu = Menu::Help, .label = "S&earch Menu", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpMotionMenu), .menu = Menu::Help, .label = "&Motion Menu", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpMiscMenu), .menu = Menu::Help, .label = "Misc Me&nu", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpTextEditMenu), .menu = Menu::Help, .label = "Te&xtEdit Menu", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = Id(Command::HelpWindowsMenu), .menu = Menu::Help, .label = "Win&dows Menu", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = 234, .menu = Menu::Help, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::HelpToolbar), .menu = Menu::Help, .label = "&Toolbar", HANDLER(ShowHelpTopic), .last = Last::Keep},
    {.id = 236, .menu = Menu::Help, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::HelpAdditionalModules), .menu = Menu::Help, .label = "Additional Mod&ules", HANDLER(ShowHelpTopic), .last = Last::Keep},
    // The numbering skips 238.
    {.id = 239, .menu = Menu::Help, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::GlyphKey), .menu = Menu::Help, .label = "Astrological Gl&yphs", HANDLER(ShowGlyphKey), .last = Last::Set, .redraw = Redraw::GlyphKey},
    {.id = 241, .menu = Menu::Help, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::Tutorial), .menu = Menu::Help, .label = "Getti&ng Started Tutorial", HANDLER(ShowTutorial), .flags = kTextKind},
    {.id = 243, .menu = Menu::Help, .label = "-", .entry = Entry::Separator},
    {.id = Id(Command::Copyright), .menu = Menu::Help, .label = "Cop&yright", HANDLER(ShowAboutBox), .last = Last::Keep},
    // Not in a menu: the reports the midpoint and Arabic point dialogs re-dispatch.
    {.id = Id(Command::PointReport), .lastId = kLastPointReport, .label = "Midpoint and Arabic Point Reports", HANDLER(points::ShowPointReport), .last = Last::Keep, .flags = kTextKind},
};

#undef HANDLER

// The text listings of the grid aspect commands 137..141 open windows of
// ten times their identifier.
constexpr int kFirstTextListingKind = 1370;
// The upper bound belongs to the range: command 141 gives 141 * 10 = 1410, just as 137 gives 1370.
// The kinds really produced by that rule are 1370, 1380, 1390, 1400 and 1410, but the two
// constants are compared as a plain range, so a number between them, such as 1375, would count as
// a text listing as well.
constexpr int kLastTextListingKind = 1410;

}  // namespace

// The span refers to the table itself and copies nothing; it stays valid for the whole run because
// the array has static storage. It covers all the rows, so a caller that builds menus also meets
// separators, titles and the rows that name no menu (the stepped chart, the window chooser and the
// point reports), and must tell them apart by their entry and menu fields.
std::span<const CommandRow> CommandRows() { return kRows; }

// Finds the row that serves an identifier, either its own or one inside the range it covers. The
// search is linear over a small fixed table. The result points into that table, so the caller
// neither owns nor frees it, and two lookups served by the same row give the same pointer. For a
// row with a range the pointer does not tell which identifier was asked for; the caller has to
// keep the identifier itself.
const CommandRow* FindCommandRow(int id) {
  // The loop variable has to be a reference: the function returns its address, and with a copy
  // that address would dangle as soon as the function returned.
  for (const CommandRow& row : kRows) {
    // Separators and titles carry identifiers of their own, for example 104 and 135, but have no
    // handler to run. Skipping them here makes such a number behave as unknown, so no caller is
    // handed a row it can't carry out. Command rows leave the entry field out and rely on its
    // default being Entry::Command; with another default they would all be passed over.
    if (row.entry != Entry::Command) continue;
    // A lastId of 0 marks a row with a single identifier, which is matched by equality alone.
    // Otherwise both ends of the range count. With window entries numbered 2 to 23, identifier 7
    // equals no row's own number but falls inside the range of the window chooser, so one row
    // serves every open window. The point reports share one row in the same way.
    if (id == row.id || (row.lastId != 0 && id >= row.id && id <= row.lastId)) return &row;
  }
  // Null is the answer for a number no command row covers, and also for a separator or title.
  // Callers have to test for it before reading a field, as HandlerName and IsTextKindCommand do.
  return nullptr;
}

// Gives the handler's name exactly as it is written in the table, qualifier included, since the
// HANDLER macro turns its argument into text: the Load File row yields
// "chartfiles::LoadChartFile". The name does not identify a command, because several rows may
// share a handler; the secondary, tertiary and harmonic charts all yield
// "derived::RunProgression".
std::string HandlerName(int id) {
  // Going through the common lookup means that an identifier inside a range gets the name of the
  // row covering it, and that a separator such as 406 finds nothing.
  const CommandRow* row = FindCommandRow(id);
  // The missing row is turned into an empty string here, so callers get a usable string for
  // unknown numbers and need no null test of their own.
  return row ? row->handlerName : "";
}

// Derives a plain name from the menu label by dropping the mnemonic marks and the outer spaces.
// Inner spaces stay, so " &Compare Charts Full Orb" becomes "Compare Charts Full Orb", while the
// continuation items keep their leading "::" and the gap after it. Names are therefore not unique:
// the four one-degree items differ just in where the mark stands and all come out alike. Use the
// identifier, not this name, as a key. The monochrome label is not considered.
std::string CommandName(const CommandRow& row) {
  // The name is built in a string of its own, because the label is a constant in the table that
  // the menus still need with its marks.
  std::string name;
  // Every ampersand is dropped, not just the first, so a doubled one, which many toolkits show as
  // a literal ampersand, would vanish completely; no label in the table has one. The walk ends at
  // the terminating zero and expects a label that is not null, which each row provides.
  for (const char* c = row.label; *c != '\0'; ++c)
    if (*c != '&') name += *c;
  // Trimming comes after the marks are gone, so a space directly behind a leading mark would be
  // trimmed too. Just the space character counts as blank here; a tab would remain part of the
  // name.
  const auto first = name.find_first_not_of(' ');
  // A label that is empty or made of spaces and marks alone leaves nothing to name. It must be
  // caught before the cut below, since substr throws std::out_of_range when its start is npos.
  if (first == std::string::npos) return "";
  // The second argument is a length, not an end position, hence the + 1. For " Noon &GMT" the
  // stripped text is " Noon GMT": the first non-space is at 1 and the last at 8, so 8 - 1 + 1 = 8
  // characters are taken, giving "Noon GMT". The backward search can't fail at this point, because
  // the forward one has already found a character.
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// Maps a toolbar button's number to the identifier of the command it stands for. The assignment
// lives in the table rows, so moving a button means editing its row and nothing here. Numbers 1 to
// 13 are given out, each to one row, and they do not follow menu order: 4 is Real Time and 5 is
// Noon GMT, though Noon GMT comes first in its popup.
int ToolbarCommand(int button) {
  // The test of button against 0 is what keeps a request for button 0 from matching the rows that
  // have no button. Without it the first such row, the stepped chart at the top of the table,
  // would be returned as if it were on the toolbar. If two rows were given the same number, the
  // earlier one would win.
  for (const CommandRow& row : kRows)
    if (button != 0 && row.toolbarButton == button) return row.id;
  // Any number that no row carries ends here, such as 14 or a negative one, and button 0 as well.
  // The caller has to treat 0 as "no command" and not dispatch it.
  return 0;
}

// Tells whether a window kind shows text. A kind is either a command's identifier or, for the
// listings of the grid aspects, ten times that identifier, and the two forms are decided
// differently. Kind 139, the extended grid, is not text because its row lacks the flag, whereas
// 1390, the listing of the same command, is. Kind 401, the transit search, is text through its
// flag.
bool IsTextKindCommand(int kind) {
  // The listing kinds are settled by number because they are not identifiers of the grid rows they
  // come from; looking up 1390 would not lead to the row of command 139. Another command with such
  // a listing would need this range to be extended.
  if (kind >= kFirstTextListingKind && kind <= kLastTextListingKind) return true;
  // Since the lookup honours ranges, all the point report identifiers share the text flag of their
  // single row, and a new report inside the range needs no entry of its own.
  const CommandRow* row = FindCommandRow(kind);
  // The null test must stand first, as the && then keeps the flags of a missing row from being
  // read; unknown kinds, separators and titles thus count as not text. The flag is tested with a
  // mask instead of by equality, so the answer stays right if a row ever combines kTextKind with
  // another flag. Rows flagged just as progression or colour commands give false.
  return row != nullptr && (row->flags & kTextKind) != 0;
}

}  // namespace app
