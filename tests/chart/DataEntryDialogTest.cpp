// DataEntryDialogTest.cpp: the "Data Entry" dialog end to end through
// " &New Chart", answered by the scripted user: the fill from the Current
// chart, the prompts and the Enter key, Clear, the accepted and refused
// texts with their messages, beeps and focus, Abort, and the chart that an
// accepted entry casts and shows.
//
// Expected texts and refusals are the dialog's rules for typed birth data;
// the Sun of the cast chart is compared with the Astronomical Almanac's
// low-precision formula (ChartDialogTest.h), 0.05 degree.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ChartDialogTest.h"
#include "model/BirthDataReader.h"
#include "model/ChartRecord.h"
#include "chart/DataEntryDialog.h"
#include "model/TimeZones.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "services/Dialog.h"
#include "app/Dispatch.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace {

using namespace kestrel_test;
using chart::BirthField;

constexpr double kSunToleranceDeg = 0.05;

// The eight fields in reading order, name .. time zone.
using EntryTexts = std::array<std::string, 8>;

// A valid entry from which tests change single fields. Its zone 0E goes with a west longitude
// because zone 0 is accepted on either side; a zone such as 1E would be refused here.
const EntryTexts kLondonEntry{"Ada Example", "10/12/1990", "14:30", "LONDON ENG GB",
                              "51 32N",      "000 05W",    "0",     "0E"};

using Overrides = std::vector<std::pair<int, std::string>>;

// Relies on the eight field controls having consecutive numbers from kEntryName in the order of
// EntryTexts. The overrides are written last, so they replace the base text of their field.
void TypeEntry(int dialog, const EntryTexts& texts, const Overrides& overrides = {}) {
  for (int k = 0; k < 8; ++k) platform::SetControlText(dialog, chart::kEntryName + k, texts[static_cast<std::size_t>(k)]);
  for (const auto& [control, text] : overrides) platform::SetControlText(dialog, control, text);
}

std::string Prompt(int dialog) { return platform::ControlText(dialog, chart::kEntryPromptLine); }

// Both helpers run one typed entry through command 111, which returns only when the dialog has
// ended. RefuseAndAbort expects the dialog to stay open and closes it with Abort; Accept expects
// OK to close it and reports whether it did.
class DataEntryDialogTest : public ChartDialogTest {
 protected:

  // What a refused OK left on the screen, seen before Abort.
  struct Refusal {
    std::string prompt;
    int focus = 0;
    // Counts only the beeps caused by OK, as the difference between two readings of a running
    // total.
    int beeps = 0;
    bool open = false;
  };

  // Types the entry, presses OK, notes the refusal and aborts.
  Refusal RefuseAndAbort(const Overrides& overrides) {
    int dialog = 0;
    int beepsBefore = 0;
    user.OnDialog("Data Entry", [&](int d) {
      dialog = d;
      TypeEntry(d, kLondonEntry, overrides);
      // Read after the typing and just before OK, so that beeps from earlier rows or from filling
      // the fields are left out.
      beepsBefore = platform::BeepCount();
      platform::PressControl(d, chart::kEntryOk);
    });
    Refusal seen;
    // The step runs when the dialog next waits for input, which is after the refused OK was
    // handled. The screen state must be read before Abort, since the dialog's controls are gone
    // afterwards.
    IdleSteps steps({[&] {
      seen = {Prompt(dialog), platform::FocusControl(dialog), platform::BeepCount() - beepsBefore,
              platform::DialogExists(dialog)};
      platform::PressControl(dialog, chart::kEntryAbort);
    }});
    app::DispatchCommand(111);
    return seen;
  }

  // Types the entry and presses OK; true when the dialog closed. A refused
  // entry leaves the dialog waiting, which ends the command here.
  bool Accept(const Overrides& overrides) {
    bool closedByOk = true;
    user.OnDialog("Data Entry", [&](int d) {
      TypeEntry(d, kLondonEntry, overrides);
      platform::PressControl(d, chart::kEntryOk);
    });
    // Being idle means that OK did not close the dialog. No further input would come, so the
    // handler records the refusal and throws to get out of the waiting DispatchCommand.
    platform::SetIdleHandler([&] {
      closedByOk = false;
      throw std::runtime_error("the entry was refused");
    });
    // The exception only carries control out of the command; the result is already in closedByOk,
    // so nothing is done with it here.
    try {
      app::DispatchCommand(111);
    } catch (const std::runtime_error&) {
    }
    // The handler above refers to the local closedByOk and must not outlive this function. Its
    // replacement makes any later unscripted wait in the same test end with an exception instead
    // of hanging.
    platform::SetIdleHandler([] { throw std::runtime_error("the program waited for an unscripted event"); });
    return closedByOk;
  }

};

// ---- Opening ---------------------------------------------------------------------

TEST_F(DataEntryDialogTest, OpeningFillsTheFieldsFromTheCurrentChart) {
  struct Row {
    const char* id;
    chart::BirthTable birth;
    // Decides the order and the separators of the date text: F2 and F3 show the same day as
    // 25/12/1990 and as 12-25-1990 with a blank at its end.
    int dateFormat;
    EntryTexts expected;
  };
  // Birth fields 1..14: hour, minute, day, month, year, latitude degrees,
  // minutes, hemisphere, longitude degrees, minutes, side, -, dst, zone.
  const Row rows[] = {
      {"F1", {0, 14, 5, 15, 10, -44, 51, 32, 1, 0, 5, -1, 0, 1, -5}, engine::kDayFirst,
       {"Subject", "15/10/-44 BC", "14:05", "Some Place", "51 32N", "000 05W", "1", "5W"}},
      {"F2", {0, 9, 0, 25, 12, 1990, 33, 52, -1, 151, 12, 1, 0, 0.5, 10}, engine::kDayFirst,
       {"Subject", "25/12/1990", "09:00", "Some Place", "33 52S", "151 12E", "0.5", "10E"}},
      {"F3", {0, 9, 0, 25, 12, 1990, 0, 0, 1, 7, 30, 1, 0, 0, 0.5}, engine::kMonthFirst,
       {"Subject", "12-25-1990 ", "09:00", "Some Place", "00 00N", "007 30E", "0", "0.5E"}},
      {"F4", {0, 0, 0, 1, 1, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0}, engine::kDayFirst,
       {"Subject", "01/01/2000", "00:00", "Some Place", "00 00", "000 00E", "0", "0W"}},
  };
  // The sign of a number becomes its letter: in F2 hemisphere -1 gives S and zone 10 gives 10E, in
  // F1 zone -5 gives 5W. F4 fixes the zero cases, where the latitude has no letter, the longitude
  // shows E and the zone shows W.
  for (const Row& row : rows) {
    chart::Current.BirthFields = row.birth;
    chart::ChartLabels[chart::kCurrentName] = "Subject";
    // The blanks around the place are deliberate: the field is expected to show the text trimmed.
    chart::ChartLabels[chart::kCurrentPlace] = "  Some Place ";
    model::Cast.DateFormat = row.dateFormat;
    EntryTexts shown;
    user.OnDialog("Data Entry", [&](int d) {
      // The texts are copied out inside the script, while the dialog and its controls still exist;
      // the comparison follows after the command has returned.
      for (int k = 0; k < 8; ++k) shown[static_cast<std::size_t>(k)] = platform::ControlText(d, chart::kEntryName + k);
      platform::PressControl(d, chart::kEntryAbort);
    });
    app::DispatchCommand(111);
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(shown[static_cast<std::size_t>(k)], row.expected[static_cast<std::size_t>(k)])
          << row.id << " field " << k + 1;
    }
  }
}

TEST_F(DataEntryDialogTest, NameHasTheFocusAndItsPromptAtOpening) {
  int focus = 0;
  std::string prompt;
  int dialog = 0;
  // The script only notes the dialog's number and presses nothing, so the idle step finds the
  // dialog exactly as it opened.
  user.OnDialog("Data Entry", [&](int d) { dialog = d; });
  IdleSteps steps({[&] {
    focus = platform::FocusControl(dialog);
    prompt = Prompt(dialog);
    EXPECT_TRUE(services::DataEntryRunning) << "no snapshots while the entry runs";
    platform::PressControl(dialog, chart::kEntryAbort);
  }});
  app::DispatchCommand(111);
  EXPECT_EQ(focus, chart::kEntryName);
  EXPECT_EQ(prompt, "Enter Subject's Name");
  EXPECT_FALSE(services::DataEntryRunning);
}

// ---- Prompts, the Enter key and Clear --------------------------------------------------

TEST_F(DataEntryDialogTest, EditingAFieldShowsItsPrompt) {
  struct Row {
    const char* id;
    int control;
    int dateFormat;
    const char* prompt;
  };
  const Row rows[] = {
      {"P1", chart::kEntryName, engine::kDayFirst, "Enter Subject's Name"},
      {"P2", chart::kEntryDate, engine::kDayFirst, " Enter Date as DD MM YYYY"},
      {"P3", chart::kEntryDate, engine::kMonthFirst, " Enter Date as MM DD YYYY"},
      {"P4", chart::kEntryTime, engine::kDayFirst, " Enter Time as HH MM (24 Hour) "},
      {"P5", chart::kEntryPlace, engine::kDayFirst, " Enter Town or City of Birth"},
      {"P6", chart::kEntryLatitude, engine::kDayFirst, " Enter as DD MM(n/s) ie. 23 59N - Help Button for Listing"},
      {"P7", chart::kEntryLongitude, engine::kDayFirst, "Enter as DDD MM(e/w) ie. 001 05W - Help Button for List"},
      {"P8", chart::kEntryDaylightSaving, engine::kDayFirst, " Enter as HH ie. 01  - Press Help Button for List"},
      {"P9", chart::kEntryTimeZone, engine::kDayFirst, " Enter as HH(e/w) ie. 01W  - Press Help Button for List"},
  };
  for (const Row& row : rows) {
    model::Cast.DateFormat = row.dateFormat;
    int dialog = 0;
    std::string prompt;
    user.OnDialog("Data Entry", [&](int d) {
      dialog = d;
      // Another field is edited first, so that its prompt replaces the one shown at opening.
      // Without this, row P1 would pass even if editing the name did nothing, because the name's
      // prompt is there from the start.
      platform::PressControl(d, chart::kEntryTimeZone, platform::ControlNotice::TextChanged);
      platform::PressControl(d, row.control, platform::ControlNotice::TextChanged);
    });
    IdleSteps steps({[&] {
      prompt = Prompt(dialog);
      platform::PressControl(dialog, chart::kEntryAbort);
    }});
    app::DispatchCommand(111);
    EXPECT_EQ(prompt, row.prompt) << row.id;
  }
}

// A click into a field shows its prompt before anything is typed there.
TEST_F(DataEntryDialogTest, ClickingIntoAFieldShowsItsPrompt) {
  int dialog = 0;
  std::string prompt;
  user.OnDialog("Data Entry", [&](int d) { dialog = d; });
  // The click and the reading of the prompt are separate steps, so the dialog can handle the click
  // before the second step looks at the result.
  IdleSteps steps({[&] { platform::ClickIntoControl(dialog, chart::kEntryTime); },
                   [&] {
                     prompt = Prompt(dialog);
                     platform::PressControl(dialog, chart::kEntryAbort);
                   }});
  app::DispatchCommand(111);
  EXPECT_EQ(prompt, " Enter Time as HH MM (24 Hour) ");
}

TEST_F(DataEntryDialogTest, EnterMovesThroughTheFieldsAndNeverPressesOk) {
  int dialog = 0;
  std::vector<std::pair<int, std::string>> seen;  // focus and prompt after each Enter
  // Makes the step for one field. Each step first notes where the previous Enter led and then
  // presses Enter in the field that has the focus now; the step for the name has no earlier Enter
  // to note. The control number is captured by value because the parameter is gone by the time the
  // step runs.
  auto enterIn = [&](int control) {
    return [&, control] {
      if (control != chart::kEntryName) seen.emplace_back(platform::FocusControl(dialog), Prompt(dialog));
      platform::PressControl(dialog, platform::FocusControl(dialog), platform::ControlNotice::EnterPressed);
    };
  };
  user.OnDialog("Data Entry", [&](int d) { dialog = d; });
  std::deque<std::function<void()>> script;
  for (int control = chart::kEntryName; control <= chart::kEntryTimeZone; ++control) script.push_back(enterIn(control));
  // The last Enter, pressed in the time zone field, still has to be noted. This brings the list to
  // eight entries, of which the last two are both the time zone, since Enter stays there.
  script.push_back([&] {
    seen.emplace_back(platform::FocusControl(dialog), Prompt(dialog));
    EXPECT_TRUE(platform::DialogExists(dialog)) << "Enter in the time zone field must not press OK";
    platform::PressControl(dialog, chart::kEntryAbort);
  });
  IdleSteps steps(std::move(script));
  app::DispatchCommand(111);
  const std::vector<std::pair<int, std::string>> expected{
      {chart::kEntryDate, " Enter Date as DD MM YYYY"},
      {chart::kEntryTime, " Enter Time as HH MM (24 Hour) "},
      {chart::kEntryPlace, " Enter Town or City of Birth"},
      {chart::kEntryLatitude, " Enter as DD MM(n/s) ie. 23 59N - Help Button for Listing"},
      {chart::kEntryLongitude, "Enter as DDD MM(e/w) ie. 001 05W - Help Button for List"},
      {chart::kEntryDaylightSaving, " Enter as HH ie. 01  - Press Help Button for List"},
      {chart::kEntryTimeZone, " Enter as HH(e/w) ie. 01W  - Press Help Button for List"},
      {chart::kEntryTimeZone, " Enter as HH(e/w) ie. 01W  - Press Help Button for List"},
  };
  // Must stop the test on a mismatch, because the loop below reads seen up to the length of
  // expected.
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(seen[k].first, expected[k].first) << "after Enter number " << k + 1;
    EXPECT_EQ(seen[k].second, expected[k].second) << "after Enter number " << k + 1;
  }
  // The dialog was left through Abort, which sets this flag; an accepted entry leaves it false.
  EXPECT_TRUE(services::Abandon);
}

TEST_F(DataEntryDialogTest, EnterGoesToTheFieldBelowTheOneLastUsed) {
  int dialog = 0;
  int focus = 0;
  user.OnDialog("Data Entry", [&](int d) {
    dialog = d;
    // The edit notice makes latitude the field last used, although the dialog opened on the name.
    // Enter is then expected to go on from latitude to longitude, not from the name to the date.
    platform::PressControl(d, chart::kEntryLatitude, platform::ControlNotice::TextChanged);
    platform::PressControl(d, chart::kEntryLatitude, platform::ControlNotice::EnterPressed);
  });
  IdleSteps steps({[&] {
    focus = platform::FocusControl(dialog);
    platform::PressControl(dialog, chart::kEntryAbort);
  }});
  app::DispatchCommand(111);
  EXPECT_EQ(focus, chart::kEntryLongitude);
}

TEST_F(DataEntryDialogTest, ClearEmptiesEveryFieldAndFocusesTheName) {
  int dialog = 0;
  EntryTexts after;
  int focus = 0;
  user.OnDialog("Data Entry", [&](int d) {
    dialog = d;
    // The fields are filled and the time zone is made the field last used, so that both the
    // emptying and the return to the name are visibly the work of Clear.
    TypeEntry(d, kLondonEntry);
    platform::PressControl(d, chart::kEntryTimeZone, platform::ControlNotice::TextChanged);
    platform::PressControl(d, chart::kEntryClear);
  });
  // Reads all fields after Clear was handled and before Abort takes the dialog away.
  IdleSteps steps({[&] {
    for (int k = 0; k < 8; ++k) after[static_cast<std::size_t>(k)] = platform::ControlText(dialog, chart::kEntryName + k);
    focus = platform::FocusControl(dialog);
    platform::PressControl(dialog, chart::kEntryAbort);
  }});
  app::DispatchCommand(111);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(after[static_cast<std::size_t>(k)], "") << "field " << k + 1;
  EXPECT_EQ(focus, chart::kEntryName);
}

// ---- OK: refusals ----------------------------------------------------------------

TEST_F(DataEntryDialogTest, RefusedTextsKeepTheDialogWithTheirMessage) {
  struct Row {
    const char* id;
    Overrides overrides;
    int focus;
    const char* prompt;
    int beeps;
    // Names the rule that the row breaks; it is used only in the failure messages.
    const char* source;
  };
  // The two kinds of refusal differ in sound as well as in text: a field that cannot be read beeps
  // twice, while a zone and longitude on opposite sides give their own message without a beep.
  const char* kRetry = chart::kInputErrorMessage;
  const char* kSides = chart::kZoneSideMessage;
  const Row rows[] = {
      {"R1", {{chart::kEntryName, "   "}}, chart::kEntryName, kRetry, 2, "empty name"},
      {"R2", {{chart::kEntryDate, "32/12/1990"}}, chart::kEntryDate, kRetry, 2, "day above 31"},
      {"R3", {{chart::kEntryDate, "10/13/1990"}}, chart::kEntryDate, kRetry, 2, "month above 12"},
      {"R4", {{chart::kEntryDate, "01/01/40000"}}, chart::kEntryDate, kRetry, 2,
       "a year the 16-bit UtFields cannot hold"},
      {"R5", {{chart::kEntryTime, "24:00"}}, chart::kEntryTime, kRetry, 2, "hour above 23"},
      {"R6", {{chart::kEntryTime, "12:60"}}, chart::kEntryTime, kRetry, 2, "minute above 59"},
      {"R7", {{chart::kEntryPlace, ""}}, chart::kEntryPlace, kRetry, 2, "empty place"},
      {"R8", {{chart::kEntryLatitude, "23 59"}}, chart::kEntryLatitude, kRetry, 2, "no letter"},
      {"R9", {{chart::kEntryLatitude, "5 30N"}}, chart::kEntryLatitude, kRetry, 2, "five characters"},
      {"R10", {{chart::kEntryLatitude, "91 00N"}}, chart::kEntryLatitude, kRetry, 2, "above 90 degrees"},
      {"R11", {{chart::kEntryLongitude, "180 01E"}}, chart::kEntryLongitude, kRetry, 2, "above 180 degrees"},
      {"R12", {{chart::kEntryLongitude, "001 05X"}}, chart::kEntryLongitude, kRetry, 2, "no side letter"},
      {"R13", {{chart::kEntryDaylightSaving, ""}}, chart::kEntryDaylightSaving, kRetry, 2, "empty daylight saving"},
      {"R14", {{chart::kEntryTimeZone, "13E"}, {chart::kEntryLongitude, "170 00E"}}, chart::kEntryTimeZone, kRetry,
       2, "zone above 12"},
      {"R15", {{chart::kEntryTimeZone, "5"}}, chart::kEntryTimeZone, kRetry, 2, "no zone letter"},
      {"R16", {{chart::kEntryTimeZone, "5W"}, {chart::kEntryLongitude, "010 00E"}}, chart::kEntryTimeZone, kSides,
       0, "west zone, east longitude"},
      {"R17", {{chart::kEntryTimeZone, "1E"}}, chart::kEntryTimeZone, kSides, 0, "east zone, west longitude"},
  };
  // Each row starts from the valid London entry, so only the changed field can cause the refusal.
  // R14 also moves the longitude to the east, because 13E beside a west longitude would break the
  // side rule as well as the limit of 12. R16 and R17 keep the zone within its limit and break
  // only the side rule.
  for (const Row& row : rows) {
    Refusal seen = RefuseAndAbort(row.overrides);
    EXPECT_TRUE(seen.open) << row.id << " (" << row.source << "): the dialog closed";
    EXPECT_EQ(seen.prompt, row.prompt) << row.id << " (" << row.source << ")";
    EXPECT_EQ(seen.focus, row.focus) << row.id << " (" << row.source << ")";
    EXPECT_EQ(seen.beeps, row.beeps) << row.id << " (" << row.source << ")";
    // Slot 2 is where the first accepted chart opens its window, so a zero here shows that the
    // refused entry did not go on to cast and show a chart.
    EXPECT_EQ(services::InUse[2], 0) << row.id << ": a refused entry opened a window";
  }
}

TEST_F(DataEntryDialogTest, ARefusedOkKeepsWhatWasReadUntilAbortPutsItBack) {
  // The starting values all differ from the London entry, so each check can tell an old value from
  // a typed one. The longitude of 77 in particular cannot be mistaken for the typed 0 degrees.
  chart::ChartLabels[chart::kCurrentName] = "Before";
  chart::ChartLabels[chart::kCurrentPlace] = "Old Place";
  chart::Current.BirthFields[chart::kYear] = 1950;
  chart::Current.BirthFields[chart::kLonDegrees] = 77;
  int dialog = 0;
  double yearWhileOpen = 0, longitudeWhileOpen = 0;
  std::string nameWhileOpen, placeWhileOpen;
  user.OnDialog("Data Entry", [&](int d) {
    dialog = d;
    // Only the latitude is bad. OK stores the fields as it reads them, from the name downwards, so
    // name, date and place are already replaced when the latitude fails, while the longitude below
    // it is not reached.
    TypeEntry(d, kLondonEntry, {{chart::kEntryLatitude, "91 00N"}});
    platform::PressControl(d, chart::kEntryOk);
  });
  // The chart is sampled between the refused OK and Abort, the only time when the partly read
  // entry can be seen.
  IdleSteps steps({[&] {
    yearWhileOpen = chart::Current.BirthFields[chart::kYear];
    longitudeWhileOpen = chart::Current.BirthFields[chart::kLonDegrees];
    nameWhileOpen = chart::ChartLabels[chart::kCurrentName];
    placeWhileOpen = chart::ChartLabels[chart::kCurrentPlace];
    platform::PressControl(dialog, chart::kEntryAbort);
  }});
  app::DispatchCommand(111);
  EXPECT_EQ(yearWhileOpen, 1990) << "read before the failing latitude";
  EXPECT_EQ(nameWhileOpen, "Ada Example");
  EXPECT_EQ(placeWhileOpen, "LONDON ENG GB");
  EXPECT_EQ(longitudeWhileOpen, 77) << "after the failing field: not read";
  EXPECT_EQ(chart::Current.BirthFields[chart::kYear], 1950) << "Abort puts the chart back";
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "Before");
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentPlace], "Old Place");
}

// ---- OK: accepted texts ---------------------------------------------------------------

TEST_F(DataEntryDialogTest, AcceptedTextsAreStoredInTheCurrentChart) {
  struct Row {
    const char* id;
    Overrides overrides;
    // Lists just the fields that matter to the row; the others are not compared.
    std::vector<std::pair<BirthField, double>> expected;
    const char* source;
  };
  using chart::kLatDegrees, chart::kLatMinutes, chart::kLatHemisphere, chart::kLonDegrees, chart::kLonMinutes,
      chart::kLonSide, chart::kZoneHours, chart::kYear, chart::kDay, chart::kMonth;
  const Row rows[] = {
      {"A1", {{chart::kEntryLatitude, "23 59N"}}, {{kLatDegrees, 23}, {kLatMinutes, 59}, {kLatHemisphere, 1}},
       "the latitude prompt's example"},
      {"A2", {{chart::kEntryLatitude, "33 52s"}}, {{kLatDegrees, 33}, {kLatMinutes, 52}, {kLatHemisphere, -1}},
       "a small letter"},
      {"A3", {{chart::kEntryLongitude, "001 05W"}}, {{kLonDegrees, 1}, {kLonMinutes, 5}, {kLonSide, -1}},
       "the longitude prompt's example"},
      {"A4", {{chart::kEntryLongitude, "180 00W"}, {chart::kEntryTimeZone, "12W"}},
       {{kLonDegrees, 180}, {kLonSide, -1}, {kZoneHours, -12}}, "180 degrees and zone 12 west"},
      {"A5", {{chart::kEntryLongitude, "170 00E"}, {chart::kEntryTimeZone, "12E"}}, {{kZoneHours, 12}},
       "zone 12 east"},
      {"A6", {{chart::kEntryLongitude, "010 00E"}, {chart::kEntryTimeZone, "0W"}}, {{kZoneHours, 0}},
       "0W with an east longitude"},
      {"A7", {{chart::kEntryTimeZone, "0E"}}, {{kZoneHours, 0}}, "0E with a west longitude"},
      {"A8", {{chart::kEntryLatitude, "51.31N"}, {chart::kEntryLongitude, "000.08W"}},
       {{kLatDegrees, 51}, {kLatMinutes, 31}, {kLonDegrees, 0}, {kLonMinutes, 8}}, "the place list's form"},
      {"A9", {{chart::kEntryDate, " 15/10/-44 BC "}}, {{kDay, 15}, {kMonth, 10}, {kYear, -44}},
       "44 BC as the date text shows it"},
  };
  // West and south are stored as negative numbers: 33 52s gives hemisphere -1 and 12W gives zone
  // -12. A6 and A7 show that zone 0 passes with either letter on either side. In A8 the point
  // separates degrees from minutes, so 51.31N is 51 degrees 31 minutes and not a decimal fraction.
  for (const Row& row : rows) {
    // The stored values mean nothing after a refusal, so the test stops here and names the row.
    ASSERT_TRUE(Accept(row.overrides)) << row.id << " (" << row.source << ") was refused";
    for (const auto& [field, value] : row.expected) {
      EXPECT_EQ(chart::Current.BirthFields[field], value) << row.id << " (" << row.source << ") field " << field;
    }
    // An accepted entry opens a chart window. Closing it lets every row start without windows, so
    // they do not pile up over the table.
    services::CloseAllWindows();
  }
}

TEST_F(DataEntryDialogTest, MonthFirstDateReadsMonthThenDay) {
  model::Cast.DateFormat = engine::kMonthFirst;
  // The text 12 25 1990 is valid only with the month first, since read the other way it would have
  // month 25. Blanks serve as separators here as well as strokes.
  ASSERT_TRUE(Accept({{chart::kEntryDate, "12 25 1990"}}));
  EXPECT_EQ(chart::Current.BirthFields[chart::kDay], 25);
  EXPECT_EQ(chart::Current.BirthFields[chart::kMonth], 12);
  EXPECT_EQ(chart::Current.BirthFields[chart::kYear], 1990);
}

TEST_F(DataEntryDialogTest, FortyFourBcRoundTripsThroughTheDialog) {
  // The longitude side and the zone are both east, so the untouched entry passes the side rule.
  chart::Current.BirthFields = {0, 12, 0, 15, 10, -44, 41, 54, 1, 12, 29, 1, 0, 0, 1};
  chart::ChartLabels[chart::kCurrentName] = "Ides";
  chart::ChartLabels[chart::kCurrentPlace] = "ROMA LA IT";
  std::string shownDate;
  // Nothing is typed: OK has to read back the very texts that the dialog filled in itself,
  // including the BC behind the year.
  user.OnDialog("Data Entry", [&](int d) {
    shownDate = platform::ControlText(d, chart::kEntryDate);
    platform::PressControl(d, chart::kEntryOk);
  });
  app::DispatchCommand(111);
  EXPECT_EQ(shownDate, "15/10/-44 BC");
  EXPECT_EQ(chart::Current.BirthFields[chart::kYear], -44);
  EXPECT_EQ(chart::Current.BirthFields[chart::kDay], 15);
  EXPECT_EQ(services::InUse[2], 1);
}

TEST_F(DataEntryDialogTest, AnAcceptedEntryIsCastAndShown) {
  // With no overrides the plain London entry is used: 10 December 1990, 14:30, zone 0.
  ASSERT_TRUE(Accept({}));
  EXPECT_FALSE(services::Abandon);
  ASSERT_EQ(services::InUse[2], 1) << "New Chart shows the chart";
  EXPECT_EQ(services::WindowKind[2], 111);
  // The first chart window lies in slot 2 but is numbered 1 in its caption, followed by the name
  // from the entry.
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  Ada Example");
  const auto& ut = chart::Current.UtFields;
  EXPECT_EQ(ut[chart::kHour], 14);
  EXPECT_EQ(ut[chart::kMinute], 30);
  EXPECT_EQ(ut[chart::kLonSide], -1);
  // 000 05W with zone 0: the clock time is universal time.
  double expectedSun = AlmanacSunLongitudeDeg(1990, 12, 10, 14.5);
  EXPECT_NEAR(chart::Current.Longitude[chart::kSun], expectedSun, kSunToleranceDeg);
}

TEST_F(DataEntryDialogTest, TheZoneAndDaylightSavingMoveTheUniversalTime) {
  // The longitude is moved to 74 west so that zone 5W agrees with its side. The clock time 23:30
  // less 1 hour of daylight saving is 22:30, and 5 hours for the zone make it 27:30, which is
  // 03:30 on 11 December.
  ASSERT_TRUE(Accept({{chart::kEntryLongitude, "074 00W"}, {chart::kEntryTimeZone, "5W"},
                      {chart::kEntryDaylightSaving, "1"}, {chart::kEntryTime, "23:30"}}));
  const auto& ut = chart::Current.UtFields;
  EXPECT_EQ(ut[chart::kHour], 3) << "23:30 - 1 + 5 hours";
  EXPECT_EQ(ut[chart::kMinute], 30);
  EXPECT_EQ(ut[chart::kDay], 11) << "on the next day";
  // The Sun is compared at 3.5 hours on the 11th, so the cast has to use the universal date and
  // time and not the typed ones.
  EXPECT_NEAR(chart::Current.Longitude[chart::kSun], AlmanacSunLongitudeDeg(1990, 12, 11, 3.5),
              kSunToleranceDeg);
}

// ---- Abort ------------------------------------------------------------------------

TEST_F(DataEntryDialogTest, AbortLeavesTheChartAndShowsNothing) {
  // A first accepted entry provides a complete chart and a window in slot 2, against which the
  // state after the abort can be compared.
  ASSERT_TRUE(Accept({}));
  // The record, the labels and the pixels are copied by value, because the second entry works on
  // the same globals.
  const chart::ChartRecord before = chart::Current;
  const auto labels = chart::ChartLabels;
  const bool solarTime = chart::SolarTimeFlag;
  const std::vector<std::uint32_t> picture = platform::WindowImage(2).Pixels();
  int dialog = 0;
  user.OnDialog("Data Entry", [&](int d) {
    dialog = d;
    // A refused OK stores what it read before the bad latitude.
    TypeEntry(d, {"Someone Else", "01/01/2000", "06:00", "PARIS IDF FR", "91 00N", "002 21E", "0", "1E"});
    platform::PressControl(d, chart::kEntryOk);
  });
  // Abort is pressed only after the refused OK has stored the new name, date, time and place, so
  // the checks below prove that these are put back and not merely left alone.
  IdleSteps steps({[&] { platform::PressControl(dialog, chart::kEntryAbort); }});
  app::DispatchCommand(111);
  EXPECT_TRUE(services::Abandon);
  // Slot 2 still holds the first chart, so a wrongly opened window would be expected in slot 3.
  EXPECT_EQ(services::InUse[3], 0) << "no new window";
  EXPECT_EQ(chart::Current.BirthFields, before.BirthFields);
  EXPECT_EQ(chart::Current.UtFields, before.UtFields);
  EXPECT_EQ(chart::Current.Longitude, before.Longitude);
  EXPECT_EQ(chart::ChartLabels, labels);
  EXPECT_EQ(chart::SolarTimeFlag, solarTime);
  // Repainting draws from the chart data as it is now, which would bring out a value that Abort
  // failed to restore even if the old picture were still on the screen.
  services::RedrawWindow(2, 111);
  // Compared inside EXPECT_TRUE so that a failure does not print two whole pictures of pixels.
  EXPECT_TRUE(platform::WindowImage(2).Pixels() == picture) << "a repaint shows the chart as it was";
}

TEST_F(DataEntryDialogTest, ClosingTheDialogIsAnAbort) {
  ASSERT_TRUE(Accept({}));
  const chart::BirthTable before = chart::Current.BirthFields;
  user.OnDialog("Data Entry", [](int d) {
    TypeEntry(d, kLondonEntry, {{chart::kEntryTime, "06:00"}});
    // The close request is posted as an event, as a window's close box would send it, and names
    // the dialog it is meant for. It has to have the same effect as the Abort button.
    platform::Event close;
    close.kind = platform::EventKind::CloseRequest;
    close.dialog = d;
    platform::PostEvent(close);
  });
  app::DispatchCommand(111);
  EXPECT_TRUE(services::Abandon);
  EXPECT_EQ(services::InUse[3], 0);
  // The typed 06:00 was never confirmed with OK, so the birth data must still be that of the first
  // entry.
  EXPECT_EQ(chart::Current.BirthFields, before);
}

}  // namespace
