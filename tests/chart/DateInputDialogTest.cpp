// DateInputDialogTest.cpp: ReadDateText and the "Date Input" dialog, the
// text input dialog and "Set Time Increment", answered by the scripted user.
//
// The refused dates are those the calendar has no day for (1582 October
// 5..14, left out by the reform; the year 0, which the count of years does
// not have) and those outside the years -4700..5500 that the program takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <string>

#include "ChartDialogTest.h"
#include "model/ChartRecord.h"
#include "chart/DataEntryDialog.h"
#include "chart/DateInputDialog.h"
#include "chart/TextInputDialog.h"
#include "chart/TimeIncrement.h"
#include "engine/Calendar.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "services/Dialog.h"
#include "app/Dispatch.h"
#include "platform/Dialogs.h"
#include "platform/Export.h"
#include "platform/System.h"

namespace {

using namespace kestrel_test;

class DateInputDialogTest : public ChartDialogTest {};

TEST_F(DateInputDialogTest, ReadDateTextAcceptsAndRefuses) {
  struct Row {
    const char* id;
    const char* text;
    int dateFormat;
    bool valid;
    int day, month, year;
    const char* source;
  };
  const Row rows[] = {
      {"D1", "10 10 1582", engine::kDayFirst, false, 0, 0, 0, "left out by the reform"},
      {"D2", "05/10/1582", engine::kDayFirst, false, 0, 0, 0, "first day left out"},
      {"D3", "14/10/1582", engine::kDayFirst, false, 0, 0, 0, "last day left out"},
      {"D4", "15/10/1582", engine::kDayFirst, true, 15, 10, 1582, "first Gregorian day"},
      {"D5", "04/10/1582", engine::kDayFirst, true, 4, 10, 1582, "last Julian day"},
      {"D6", "10/11/1582", engine::kDayFirst, true, 10, 11, 1582, "a month later"},
      {"D7", "01/01/0", engine::kDayFirst, false, 0, 0, 0, "no year 0"},
      {"D8", "01/01/5501", engine::kDayFirst, false, 0, 0, 0, "beyond 5500"},
      {"D9", "01/01/-4701", engine::kDayFirst, false, 0, 0, 0, "before -4700"},
      {"D10", "15/10/-44 BC", engine::kDayFirst, true, 15, 10, -44, "the BC date text"},
      {"D11", "30/02/1990", engine::kDayFirst, true, 30, 2, 1990, "day 31 or less in any month"},
      {"D12", "12-25-1990 ", engine::kMonthFirst, true, 25, 12, 1990, "the month-first date text"},
      {"D13", "25/12/1990", engine::kMonthFirst, false, 0, 0, 0, "month 25 in the month-first order"},
      {"D14", "00/12/1990", engine::kDayFirst, false, 0, 0, 0, "day 0"},
  };
  // The rows follow the limits closely: the 4th and the 15th of October 1582 are taken, the 5th,
  // the 10th and the 14th are not. D11 records that the day is checked only against 31, so 30
  // February passes and is stored as typed.
  for (const Row& row : rows) {
    model::Cast.DateFormat = row.dateFormat;
    // Both tables are emptied for each row, so a refused date must leave the zeros that its row
    // expects, and nothing can remain from the row before.
    chart::Current.UtFields = {};
    chart::Current.BirthFields = {};
    // The hour and the place are markers: reading a date must change day, month and year and leave
    // everything else in the chart alone.
    chart::Current.BirthFields[chart::kHour] = 7;
    chart::ChartLabels[chart::kCurrentPlace] = "KEPT";
    int beeps = platform::BeepCount();
    // A refusal raises an alert that waits for a button, so its answer is prepared before the
    // call. For a valid row no answer is prepared, as no alert is expected.
    if (!row.valid) user.AnswerAlert("Retry", " Not a Valid Date!");
    bool valid = chart::ReadDateText(row.text);
    EXPECT_EQ(valid, row.valid) << row.id << " \"" << row.text << "\" (" << row.source << ")";
    EXPECT_EQ(platform::BeepCount() - beeps, row.valid ? 0 : 1) << row.id;
    const auto& ut = chart::Current.UtFields;
    EXPECT_EQ(ut[chart::kDay], row.day) << row.id;
    EXPECT_EQ(ut[chart::kMonth], row.month) << row.id;
    EXPECT_EQ(ut[chart::kYear], row.year) << row.id;
    EXPECT_EQ(chart::Current.BirthFields[chart::kYear], row.year) << row.id << ": BirthFields follow";
    EXPECT_EQ(chart::Current.BirthFields[chart::kHour], 7) << row.id << ": the hour is not touched";
    EXPECT_EQ(chart::ChartLabels[chart::kCurrentPlace], "KEPT") << row.id;
  }
  // Guards the call of back() below, which is undefined on an empty list.
  ASSERT_FALSE(user.Alerts().empty());
  EXPECT_EQ(user.Alerts().back().icon, 3) << "the stop icon";
}

TEST_F(DateInputDialogTest, ReadDateTextSetsTheMonthLengthsOfTheYear) {
  // Starts from a common year with 28 days in February, so the 29 found after the first date must
  // come from ReadDateText. The year 2000 is a leap year because 400 divides it; 1900 is not,
  // which brings the length back to 28.
  model::Cast.MonthLengths = engine::MonthLengthsOf(1990, model::Cast.MonthLengths);
  ASSERT_TRUE(chart::ReadDateText("01/03/2000"));
  EXPECT_EQ(model::Cast.MonthLengths[2], 29);
  ASSERT_TRUE(chart::ReadDateText("01/03/1900"));
  EXPECT_EQ(model::Cast.MonthLengths[2], 28);
}

TEST_F(DateInputDialogTest, ARefusedDateKeepsTheDialogOpen) {
  int dialog = 0;
  bool hasFormat = false, hasTitle = false;
  std::string typedBack;
  int focus = 0;
  user.OnDialog("Date Input", [&](int d) {
    dialog = d;
    hasTitle = HasStatic(d, "Enter New Date ");
    hasFormat = HasStatic(d, "DD MM YYYY");
    platform::SetControlText(d, EditOf(d), "10/10/1582");
    platform::PressControl(d, ButtonOf(d, "&OK"));
  });
  // The answer to the alert is queued before the dialog starts, because the alert appears while
  // the script's OK is still being handled.
  user.AnswerAlert("Retry", " Not a Valid Date!");
  // Runs when the dialog waits again after the alert. The second date is confirmed with Enter in
  // the field, which acts as OK in this dialog, unlike in the data entry dialog.
  IdleSteps steps({[&] {
    focus = platform::FocusControl(dialog);
    EXPECT_EQ(focus, EditOf(dialog)) << "the focus returns to the field";
    platform::SetControlText(dialog, EditOf(dialog), "15/10/1582");
    platform::PressControl(dialog, EditOf(dialog), platform::ControlNotice::EnterPressed);
  }});
  // The string goes both ways: it is the text shown at opening and receives the accepted text.
  // This first value differs from both typed dates, so the final check shows which one was stored.
  std::string dateText = "01/01/1990";
  // The result is true for Cancel and false for an accepted date.
  bool cancelled = chart::DateInputDialog(dateText);
  EXPECT_TRUE(hasTitle);
  EXPECT_TRUE(hasFormat);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(dateText, "15/10/1582");
  EXPECT_EQ(chart::Current.UtFields[chart::kDay], 15);
  EXPECT_EQ(chart::Current.UtFields[chart::kYear], 1582);
}

TEST_F(DateInputDialogTest, CancelStoresNothing) {
  // The year 1950 differs from the typed 2000, so a date stored in spite of Cancel would show up.
  chart::Current.UtFields[chart::kYear] = 1950;
  std::string shown;
  user.OnDialog("Date Input", [&](int d) {
    shown = platform::ControlText(d, EditOf(d));
    platform::SetControlText(d, EditOf(d), "01/01/2000");
    platform::PressControl(d, ButtonOf(d, "&Cancel"));
  });
  std::string dateText = "24/06/1950";
  EXPECT_TRUE(chart::DateInputDialog(dateText));
  EXPECT_EQ(shown, "24/06/1950") << "opens with the caller's text";
  EXPECT_EQ(dateText, "24/06/1950");
  EXPECT_EQ(chart::Current.UtFields[chart::kYear], 1950);
}

TEST_F(DateInputDialogTest, TextInputKeepsItsAnswerForTheNextUse) {
  struct Row {
    const char* id;
    const char* typed;
    const char* button;
    bool cancelled;
    const char* shownAtOpening;
    const char* answerAfter;
  };
  const Row rows[] = {
      {"T1", "france", "&OK", false, "", "france"},
      {"T2", "spain", "&Cancel", true, "france", "france"},
      {"T3", "peru", "<Enter>", false, "france", "peru"},
  };
  // The rows build on each other and must keep their order, since TextAnswer lasts from one use to
  // the next. T1 leaves france, T2 opens with it and cancels spain, and T3 therefore opens with
  // france again before it stores peru.
  for (const Row& row : rows) {
    std::string shown;
    bool hasPrompt = false;
    user.OnDialog("Some Caption", [&](int d) {
      shown = platform::ControlText(d, EditOf(d));
      hasPrompt = HasStatic(d, " Some prompt");
      platform::SetControlText(d, EditOf(d), row.typed);
      // The text <Enter> is not a caption but a marker for confirming with the key, which is sent
      // to the edit field and not to a button.
      if (std::string(row.button) == "<Enter>") {
        platform::PressControl(d, EditOf(d), platform::ControlNotice::EnterPressed);
      } else {
        platform::PressControl(d, ButtonOf(d, row.button));
      }
    });
    bool cancelled = chart::TextInputDialog("Some Caption", " Some prompt", chart::TextAnswer);
    EXPECT_EQ(cancelled, row.cancelled) << row.id;
    EXPECT_EQ(shown, row.shownAtOpening) << row.id;
    EXPECT_TRUE(hasPrompt) << row.id;
    EXPECT_EQ(chart::TextAnswer, row.answerAfter) << row.id;
  }
}

TEST_F(DateInputDialogTest, SetIncrementStoresTrimmedTextsOnOkOnly) {
  struct Row {
    const char* id;
    std::array<const char*, 5> typed;
    const char* button;
    // Has one entry more than typed because TimeIncrement is checked from index 1 to 5; the empty
    // text at index 0 only fills the place. So typed[0] is compared with entry 1.
    std::array<const char*, 6> expected;
  };
  const Row rows[] = {
      {"I1", {" 1 ", "30", "", "2", " "}, "&OK", {"", "1", "30", "", "2", ""}},
      {"I2", {"9", "9", "9", "9", "9"}, "&Cancel", {"", "1", "30", "", "2", ""}},
      {"I3", {"x", "-1", "0.5", "", ""}, "&OK", {"", "x", "-1", "0.5", "", ""}},
  };
  std::array<std::string, 5> shownFirst;
  // The rows depend on their order: the 9s cancelled in I2 must leave the texts stored by I1. I3
  // shows that OK stores any text, such as x or -1, without checking that it is a usable number.
  for (const Row& row : rows) {
    user.OnDialog("Set Time Increment", [&](int d) {
      // The first opening is the only one that can show the start-up values, and they must be read
      // before the typing below replaces them.
      if (std::string(row.id) == "I1") {
        for (int k = 0; k < 5; ++k) shownFirst[static_cast<std::size_t>(k)] = platform::ControlText(d, EditOf(d, k + 1));
      }
      for (int k = 0; k < 5; ++k) platform::SetControlText(d, EditOf(d, k + 1), row.typed[static_cast<std::size_t>(k)]);
      platform::PressControl(d, ButtonOf(d, row.button));
    });
    app::DispatchCommand(191);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(chart::TimeIncrement[static_cast<std::size_t>(k)], row.expected[static_cast<std::size_t>(k)])
          << row.id << " entry " << k;
    }
  }
  // The first field is the one for hours, so the start-up increment is six hours with the other
  // units empty.
  EXPECT_EQ(shownFirst, (std::array<std::string, 5>{"6", "", "", "", ""})) << "the start-up increment";
}

}  // namespace

namespace {

// The headings of "Set Time Increment" line up with their fields: each is
// centred over its field and shown whole.
TEST_F(DateInputDialogTest, IncrementHeadingsLineUpWithTheirFields) {
  user.OnDialog("Set Time Increment", [](int d) {
    std::vector<platform::ControlSpec> headings, fields;
    // Sorts the controls into headings and fields in the order the dialog lists them. The checks
    // below pair them by position, so heading k has to belong to field k.
    for (const platform::ControlSpec& spec : platform::DialogControls(d)) {
      if (spec.kind == platform::ControlKind::Static) headings.push_back(spec);
      if (spec.kind == platform::ControlKind::Edit) fields.push_back(spec);
    }
    ASSERT_EQ(headings.size(), 5u);
    ASSERT_EQ(fields.size(), 5u);
    const char* words[] = {"Hours", "Minutes", "Days", "Months", "Years"};
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(headings[k].text, words[k]);
      // Compares the centres, not the left edges, as heading and field may differ in width. For
      // example, a heading at 10 with width 41 has its centre at 30.5; the tolerance of 1 allows
      // for such halves.
      EXPECT_NEAR(headings[k].x + headings[k].width / 2.0, fields[k].x + fields[k].width / 2.0, 1) << words[k];
      // The heading's lower edge may reach less than 4 units below the top of its field, so a
      // small overlap of the two boxes still counts as above.
      EXPECT_LT(headings[k].y + headings[k].height, fields[k].y + 4) << words[k] << " above its field";
      EXPECT_TRUE(platform::ControlTextFits(d, headings[k].id)) << words[k] << " is clipped";
    }
    // Writes a picture of the dialog only when the environment variable names a folder; an
    // ordinary run leaves no file behind.
    if (const char* dump = std::getenv("KESTREL_DUMP_DIALOGS"))
      platform::WritePicture(platform::DialogImage(d), std::string(dump) + "/time-increment.png");
    // Ends the dialog without storing anything, so the increment texts stay as they were.
    platform::PressControl(d, ButtonOf(d, "&Cancel"));
  });
  app::DispatchCommand(191);
}

}  // namespace
