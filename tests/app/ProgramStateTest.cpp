// ProgramStateTest.cpp: the program state and its reset.
//
// One table of rows, each changing a value of one subsystem's state through
// the name the subsystem uses and telling whether that value is back at its
// start-up value. The reset must bring every row back, and the whole state
// must then equal a default-constructed one. The start-up steps must begin
// from that state too: a second start after a run that changed every value
// finds the values the start-up itself does not set at their start-up
// values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Harness.h"
#include "app/Startup.h"
#include "aspects/AspectGrid.h"
#include "aspects/AspectListing.h"
#include "chart/DataEntryDialog.h"
#include "chart/Dst.h"
#include "chart/MomentCharts.h"
#include "chart/PlaceDialogs.h"
#include "chart/TextInputDialog.h"
#include "chart/TimeIncrement.h"
#include "model/TimeZones.h"
#include "chartfiles/CategoryFiles.h"
#include "chartfiles/ChartFileDialog.h"
#include "derived/Animation.h"
#include "derived/Progressions.h"
#include "derived/Returns.h"
#include "points/PointTables.h"
#include "texts/CompatibilityProfile.h"
#include "search/SearchEngine.h"
#include "display/AspectLines.h"
#include "display/AspectLink.h"
#include "display/ChartHeader.h"
#include "display/Geometry.h"
#include "display/PlanetaryData.h"
#include "display/WheelPlanets.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/Colours.h"
#include "model/Glyphs.h"
#include "model/Modes.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "output/CaptureFile.h"
#include "output/TextWindows.h"
#include "printing/Printing.h"
#include "search/Ephemeris.h"
#include "platform/System.h"
#include "services/Dialog.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"

namespace {

using namespace kestrel_test;

// Checks that the shared program state returns to its start-up values, both through
// model::ResetProgramState and at the beginning of app::StartupSteps. The rows of kRows work on
// process-wide state, so their changes pile up on one another. ChangeEveryRow applies them all and
// then confirms that each atStart turned false; only after that does a true atStart prove
// anything. The first test resets, changes, resets again and expects every row back. The second
// makes a full run, changes everything after it has stopped, runs the start-up steps alone and
// skips the rows marked setByStartUp.
struct Row {
  const char* what;
  std::function<void()> change;
  std::function<bool()> atStart;
  bool setByStartUp;   // the start-up steps load or set it themselves
};

// A non-empty picture for the rows that must make a picture slot differ from its empty start
// value.
const platform::Bitmap kSpot(2, 2, {9, 9, 9});

// The lambdas capture nothing and reach the state through namespace-scope names, so building this
// table touches no program state; that happens only when a test calls them. Where a row changes
// several values, atStart joins its tests with &&: after the change one differing value is enough
// to make it false, while after the reset each of them must be back. A new row needs a changed
// value that differs from the start-up value, or ChangeEveryRow fails.
const Row kRows[] = {
    // services
    {"window table: a window in use",
     [] { services::InUse[5] = 1; services::WindowKind[5] = 111; },
     [] { return services::InUse[5] == 0 && services::WindowKind[5] == 0; }, false},
    {"window table: the current window",
     [] { services::CurrentWindow = 7; },
     [] { return services::CurrentWindow == 2; }, true},
    {"window table: a snapshot and text lines",
     [] { services::Snapshot[3] = kSpot; services::TextLines[3] = {"x"}; },
     [] { return !services::Snapshot[3] && services::TextLines[3].empty(); }, false},
    {"window table: single-window mode",
     [] { services::MultipleWindows = false; services::MaxWindow = 2; },
     [] { return services::MultipleWindows && services::MaxWindow == services::kWindowLimit; }, true},
    {"dialogs: Abandon",
     [] { services::Abandon = true; },
     [] { return !services::Abandon; }, false},
    {"dialogs: the font",
     [] { services::DialogFontName = "system"; },
     [] { return services::DialogFontName == "SYSTEM"; }, true},
    {"toolbar: hidden with the capture indicator",
     [] { services::ToolbarShown = false; services::CaptureIndicator = true; },
     [] { return services::ToolbarShown && !services::CaptureIndicator; }, false},
    {"toolbar: the kept pictures",
     [] { model::Program.windows.StripPicture = kSpot; },
     [] { return model::Program.windows.StripPicture.Empty(); }, true},
    // model
    {"modes: text mode and overlay cusps",
     [] { model::TextMode = true; model::OverlayCusps = true; },
     [] { return !model::TextMode && !model::OverlayCusps; }, false},
    {"modes: characters per line",
     [] { model::CPL = 80; },
     [] { return model::CPL == 74; }, true},
    {"modes: the editor and the commands",
     [] { model::UseNotepad = false; model::CurrentCommand = 111; },
     [] { return model::UseNotepad && model::CurrentCommand == 0; }, false},
    {"modes: the report file",
     [] { model::ReportFilePath = "/nowhere/temx.txt"; },
     [] { return model::ReportFilePath.empty(); }, true},
    {"program data: names and zones",
     [] { model::PlanetNames[1] = "Sun"; model::ZoneTable[3].offsetHours = 5; },
     [] { return model::PlanetNames[1].empty() && model::ZoneTable[3] == model::ZoneRow{}; }, true},
    // chart
    {"chart records: the Moon's motion",
     [] { chart::Current.Motion[1][chart::kMoon] = 0.5; },
     [] { return chart::Current.Motion[1][chart::kMoon] == 0.031; }, false},
    {"chart records: the other slots and labels",
     [] {
       chart::Resident.Longitude[1] = 10;
       chart::User.BirthFields[1] = 3;
       chart::ChartLabels[chart::kResidentName] = "B";
     },
     [] {
       // The two records are compared whole with default-constructed ones, so a member the change
       // never touched also fails the row if the reset leaves it wrong. The label is tested on its
       // own.
       return chart::Resident == chart::ResidentRecord{} && chart::User == chart::UserRecord{} &&
              chart::ChartLabels[chart::kResidentName].empty();
     },
     false},
    {"chart entry dialogs: the time increment",
     [] { chart::TimeIncrement[1] = "2"; chart::TimeIncrement[3] = "1"; },
     [] { return chart::TimeIncrement[1] == "6" && chart::TimeIncrement[3].empty(); }, false},
    {"chart entry dialogs: answers and flags",
     [] {
       chart::TextAnswer = "PARIS";
       chart::SelectionResult = "PARIS FR";
       chart::SolarTimeFlag = true;
       chart::RealTimeDst = 1;
       chart::DstUpdateTexts.hours = "1";
       chart::EntryDialog = 4;
     },
     [] {
       // DstUpdateTexts is compared as a whole struct although only hours was changed, so its
       // other fields must be back too.
       return chart::TextAnswer.empty() && chart::SelectionResult.empty() && !chart::SolarTimeFlag &&
              chart::RealTimeDst == 0 && chart::DstUpdateTexts == chart::DstUpdateFields{} &&
              chart::EntryDialog == 0;
     },
     false},
    // aspects
    {"aspect set: the switches",
     [] { aspects::ActivePlanets[3] = 0; aspects::ActiveAspects[7] = 0; },
     [] { return aspects::ActivePlanets[3] == 1 && aspects::ActiveAspects[7] == 1; }, true},
    {"aspect set: the kept copy and the toggle",
     [] { aspects::SaveActiveFlags(); aspects::ToggleMinorAspects(); },
     [] {
       // The change goes through two calls instead of assignments, so the check looks at what they
       // leave behind: the kept copy must be gone, the toggle must read 0 and the number of
       // aspects tested must be 16 again.
       return !model::Program.aspects.SavedFlags && aspects::MinorAspectsOff == 0 &&
              aspects::AspectTestCount == 16;
     },
     false},
    {"orbs",
     [] { aspects::DefaultOrbs[1] = 8; aspects::CurrentOrbs[2] = 3; },
     [] { return aspects::DefaultOrbs[1] == 0 && aspects::CurrentOrbs[2] == 0; }, true},
    {"aspect listing: the mode and its texts",
     [] { aspects::AspectMode = 3; aspects::OrbUnit = " Min's"; aspects::GridMode = true; },
     [] { return aspects::AspectMode == 1 && aspects::OrbUnit == " Deg's" && !aspects::GridMode; }, false},
    {"aspect listing: counts and parallels",
     [] { aspects::AspectCounts[1] = 4; aspects::ParallelOrbs[1][2] = 0.5; },
     [] { return aspects::AspectCounts[1] == 0 && aspects::ParallelOrbs[1][2] == -1; }, false},
    {"aspect grid: the three tables",
     [] { aspects::AspectGrid[1][2] = 3; aspects::OrbGrid[1][2] = 0.5; aspects::ApplyingGrid[1][2] = 1; },
     [] {
       // The start value of OrbGrid is -1, not 0 as in the other two tables, so a reset that
       // merely zeroed the three grids would fail here.
       return aspects::AspectGrid[1][2] == 0 && aspects::OrbGrid[1][2] == -1 && aspects::ApplyingGrid[1][2] == 0;
     },
     false},
    // display
    {"colours: the table and the program colours",
     [] { display::ColourTable[1] = 0xffffff; display::TextInk = {1, 2, 3}; },
     [] { return display::ColourTable[1] == 0 && display::TextInk == platform::Colour{0, 0, 0}; }, true},
    {"colours: the contrast line styles",
     [] { display::InstallContrastLineStyles(); display::PrinterSchemeFlag = 1; },
     [] {
       // Both the marker of the styles in force and one entry of the style table are tested,
       // because putting back the marker alone would leave the contrast styles in the table.
       return display::LineStylesInForce == display::LineStyleRow::kStandard &&
              display::AspectLineStyles[2] == display::kSolidLine && display::PrinterSchemeFlag == 0;
     },
     true},
    {"glyphs: a glyph and a background",
     [] { display::SignGlyphs[1][0] = kSpot; display::BackgroundBitmaps.background = kSpot; },
     [] { return display::SignGlyphs[1][0].Empty() && display::BackgroundBitmaps.background.Empty(); }, true},
    {"display: geometry and printing",
     [] { display::Wheel.S = 100; display::PrintState.printing = true; },
     [] { return display::Wheel == display::ChartGeometry{} && !display::PrintState.printing; }, false},
    {"display: test readings and the eclipse flag",
     [] { display::SetAspectReadings(display::AspectReadings{1, 2, {}}); display::EclipseFlag = true; },
     [] { return display::SunMoonAspect() == 0 && !display::EclipseFlag; }, false},
    {"display: listing, hub aspect, zone text and rotation",
     [] {
       display::ListingLines[2] = "line";
       display::HubSunMoonAspect = 3;
       display::ZoneText = "CET";
       // The rotation is set through its function but read back from model::Program.display, where
       // it must be unset after a reset.
       display::NoteRotation("Sun");
     },
     [] {
       return display::ListingLines[2].empty() && display::HubSunMoonAspect == 0 &&
              display::ZoneText.empty() && !model::Program.display.Rotation;
     },
     false},
    // output
    {"text windows: the figures",
     [] { output::LineCount[2] = 5; output::TopLine[2] = 1; },
     [] { return output::LineCount[2] == 0 && output::TopLine[2] == 0; }, false},
    {"capture file: the flags",
     [] { output::CaptureOpen = true; output::PrinterOutputActive = true; },
     [] { return !output::CaptureOpen && !output::PrinterOutputActive; }, false},
    // printing
    {"printing: the device, the options and the font",
     [] {
       printing::PrintingState = 1;
       printing::PrinterDevice = platform::PrinterDevice{"lp", "", 210, 297};
       // This flag starts as true, so the change has to clear it; setting it would leave the row
       // at its start value.
       printing::SuppressHardFill = false;
       printing::PrinterFontText = "DejaVu Serif - Bold (Dynamic)";
       printing::DocumentWidth = 110;
     },
     [] { return model::Program.printing == printing::PrintingTables{} && printing::SuppressHardFill &&
                 printing::PrinterFontText == " Default - Roman (Dynamic)"; },
     false},
    // search
    // chartfiles
    {"chart files: the category and its names",
     [] { chartfiles::ChartCategory = 4; chartfiles::CategoryNames[1] = " Family"; },
     [] { return chartfiles::ChartCategory == 1 && chartfiles::CategoryNames[1].empty(); }, false},
    // derived
    {"animation",
     [] { derived::Animation.days = 3; derived::Animation.paused = true; },
     [] { return derived::Animation == derived::AnimationState{}; }, false},
    {"progressions",
     [] {
       derived::Progression.ProgressionKind = 'P';
       derived::Progression.SaveTable[chart::kYear] = 1990;
       derived::Progression.AgeText = "AGE 30.00 Yrs";
     },
     [] { return derived::Progression == derived::ProgressionState{}; }, false},
    // points
    {"midpoint and Arabic point tables and the sort",
     [] {
       points::Midpoints[1].label = "Sun/Moo";
       points::ArabicPoints[26].longitude = 12;
       model::Program.points.SortByLongitude = true;
     },
     [] { return model::Program.points == points::PointsTables{}; }, false},
    // texts
    {"compatibility profile: options, names and grid",
     [] {
       texts::Synastry.Options[texts::kDisplayChoice] = 3;
       texts::Synastry.IncludeOrbInformation = false;
       texts::Synastry.FirstName = "Ann";
       texts::Synastry.Grid[1][2] = 4;
     },
     [] {
       // kFirstMale is tested although the change leaves it alone: both options start at 1, not 0.
       // After the change the row is false because kDisplayChoice is 3.
       return texts::Synastry.Options[texts::kDisplayChoice] == 1 && texts::Synastry.Options[texts::kFirstMale] == 1 &&
              texts::Synastry.IncludeOrbInformation && texts::Synastry.FirstName.empty() &&
              texts::Synastry.Grid[1][2] == 0;
     },
     false},
    {"returns",
     [] {
       derived::Return.Body = 2;
       derived::Return.PassCounter = 17;
       derived::Return.ToleranceReached = true;
     },
     [] { return derived::Return == derived::ReturnState{}; }, false},
    // search
    {"searches: the option bits, the filter and the dates",
     [] {
       // Two option bits are combined here, and the check compares the whole of search::Search, so
       // a single bit left set fails the row.
       search::Search.SearchOptions = search::kUserSettings | search::kIncludeText;
       search::Search.AspectFilter = 1;
       search::Search.StartDateText = "01/01/2027";
       search::Search.Abort = true;
     },
     [] { return search::Search == search::SearchTables{}; }, false},
};

// Works in two passes on purpose. Checking only after the last change also catches a row whose
// change was undone by a later one. The expectations are not fatal, so one run names each row that
// did not take.
void ChangeEveryRow() {
  for (const Row& row : kRows) row.change();
  for (const Row& row : kRows) EXPECT_FALSE(row.atStart()) << row.what << ": the change did not take";
}

TEST(ProgramState, OneResetPutsEveryTableBack) {
  // The state outlives a single test, so the test first puts it at a known point instead of
  // relying on what ran earlier in the process.
  model::ResetProgramState();
  ChangeEveryRow();
  // Shows that the comparison of whole states notices the changes; without this, the equality at
  // the end of the test could hold for an operator that compares too little.
  EXPECT_FALSE(model::Program == model::ProgramState{});
  model::ResetProgramState();
  // The rows come before the whole comparison because they name the subsystem that was not put
  // back. The comparison after them covers values that no row mentions, but cannot say which one
  // differs.
  for (const Row& row : kRows) EXPECT_TRUE(row.atStart()) << row.what;
  EXPECT_TRUE(model::Program == model::ProgramState{});
}

// The desktop start-up runs only the start-up steps; they begin from the
// start-up state whatever an earlier run left.
TEST(ProgramState, TheStartUpStepsBeginFromTheStartUpState) {
  ProgramFolder folder;
  ScriptedUser user;
  ASSERT_TRUE(StartProgram(folder));
  StopProgram();
  // The changes come after StopProgram, so that neither the first run nor its shutdown can put a
  // value back before the second start.
  ChangeEveryRow();
  // The steps are called directly here and not through StartProgram, so the test itself supplies
  // the resource override and, below, the program directory. The first figure, 64 << 20, is
  // 67108864.
  platform::SetResourceOverride(platform::ResourceOverride{64 << 20, 80, 80, 80});
  app::StartupOptions options;
  options.programDirectory = folder.Path().string();
  ASSERT_TRUE(app::StartupSteps(options));
  for (const Row& row : kRows) {
    // Start-up gives these rows values of its own, which need not be those atStart asks for. The
    // orbs are an example: atStart wants DefaultOrbs[1] to be 0, while loading an orb file that
    // gives 8 for the first aspect makes it 8.
    if (row.setByStartUp) continue;
    EXPECT_TRUE(row.atStart()) << row.what;
  }
  StopProgram();
}

}  // namespace
