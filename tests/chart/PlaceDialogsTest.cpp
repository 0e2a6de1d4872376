// PlaceDialogsTest.cpp: the place list and the time-zone help of the Data
// Entry dialog, and the "Select Entry" list they share, driven through
// " &New Chart" by the scripted user.
//
// The place and zone data are the staged program folder's, generated from
// GeoNames (London, England 51 30.5N 0 07.5W; London, Ontario 42 59N 81 14W)
// and from the IANA zones (America/New_York 5 hours west). The zone table
// is the staged "\data\kes8.dat": nautical zones of 15 degrees, the later
// band winning on a boundary (7.5 degrees east is in zone 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ChartDialogTest.h"
#include "model/ChartRecord.h"
#include "chart/DataEntryDialog.h"
#include "chart/PlaceDialogs.h"
#include "chart/TextInputDialog.h"
#include "model/TimeZones.h"
#include "model/TypedText.h"
#include "app/Dispatch.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Export.h"
#include "platform/System.h"
#include "platform/ZoneClock.h"

namespace {

using namespace kestrel_test;

// Both the place list and the country zone list open under this caption, so the tests register the
// answer to either list with it.
constexpr const char* kSelectCaption = "Kestrel For Windows";

// Selects the first line that starts with prefix, as a click would.
void Choose(int dialog, const std::string& prefix) {
  // EXPECT rather than ASSERT lets the script run on to its button press after a missing line, so
  // the list is still closed and the failure names the prefix.
  EXPECT_TRUE(SelectLine(dialog, prefix)) << "no line starting with \"" << prefix << "\"";
}

// Drives one press of a control in the Data Entry dialog and reports what the dialog shows
// afterwards. The shared helper ends with Abort, so the tests that need OK to read the fields
// script the dialog themselves.
class PlaceDialogsTest : public ChartDialogTest {
 protected:

  // Opens the Data Entry dialog with the given fields typed, presses the
  // control, and once the dialog waits again reads the fields and aborts.
  // nested registers the answers of the dialogs the control opens; they
  // open after the Data Entry dialog.
  struct Seen {
    // The order of the members down to beeps matters: PressInEntry fills them by position from a
    // braced list. A new member belongs after beeps, with a default value.
    std::string place, latitude, longitude, zone, prompt;
    int focus = 0;
    int beeps = 0;
    double lonDegrees = 0, lonMinutes = 0, lonSide = 0;  // Current BirthFields 9..11
    bool solarTime = false;
    std::string saving = "";  // the daylight-saving field
    bool promptFits = true;   // the prompt line shows its text whole
  };
  // Everything is registered first and only then does the dispatch at the end run it. The scripts
  // hold references to the locals here, which works because they are used while DispatchCommand is
  // still running. With the default nested, the control is expected to open no further scripted
  // dialog.
  Seen PressInEntry(int control, const std::vector<std::pair<int, std::string>>& typed,
                    const std::function<void()>& nested = [] {}) {
    // Set by the Data Entry script and read later by the idle step, which is handed no dialog of
    // its own.
    int dialog = 0;
    int beeps = 0;
    user.OnDialog("Data Entry", [&](int d) {
      dialog = d;
      for (const auto& [field, text] : typed) platform::SetControlText(d, field, text);
      // Counted after the typing and just before the press, so the difference taken later holds
      // only the beeps the control itself caused.
      beeps = platform::BeepCount();
      platform::PressControl(d, control);
    });
    nested();
    Seen seen;
    IdleSteps steps({[&] {
      auto text = [&](int field) { return platform::ControlText(dialog, field); };
      // Assigns the first seven members by position and resets the others to their defaults, so it
      // has to come before the single assignments below; placed after them it would wipe them out.
      seen = {text(chart::kEntryPlace), text(chart::kEntryLatitude), text(chart::kEntryLongitude),
              text(chart::kEntryTimeZone), text(chart::kEntryPromptLine), platform::FocusControl(dialog),
              platform::BeepCount() - beeps};
      // The birth fields and the solar flag are read while the dialog is still open, because Abort
      // puts the flag back and a reading after the dispatch would miss what the help had set.
      const auto& b = chart::Current.BirthFields;
      seen.lonDegrees = b[chart::kLonDegrees];
      seen.lonMinutes = b[chart::kLonMinutes];
      seen.lonSide = b[chart::kLonSide];
      seen.solarTime = chart::SolarTimeFlag;
      seen.saving = text(chart::kEntryDaylightSaving);
      seen.promptFits = platform::ControlTextFits(dialog, chart::kEntryPromptLine);
      // Optional: when the variable names a folder, each call writes a picture of the dialog
      // there. The static counter runs on across the tests of one process, so a later picture does
      // not overwrite an earlier one.
      if (const char* dump = std::getenv("KESTREL_DUMP_DIALOGS")) {
        static int shown = 0;
        platform::WritePicture(platform::DialogImage(dialog),
                               std::string(dump) + "/data-entry-" + std::to_string(++shown) + ".png");
      }
      // Closing the dialog is what lets the dispatch below return; without this press the Data
      // Entry dialog would go on waiting.
      platform::PressControl(dialog, chart::kEntryAbort);
    }});
    // Opens the Data Entry dialog and returns after it has closed, so seen is complete by the next
    // line.
    app::DispatchCommand(111);
    return seen;
  }
};

// ---- The place list ---------------------------------------------------------------

TEST_F(PlaceDialogsTest, LonListsBothLondonsAndTheChosenOneFillsTheFields) {
  std::vector<std::string> items;
  Seen seen = PressInEntry(chart::kEntryPlaceHelp, {{chart::kEntryPlace, " Lon"}}, [&] {
    user.OnDialog(kSelectCaption, [&](int d) {
      items = platform::ListItems(d, ListOf(d));
      // Two lines are selected in turn before OK. The fields checked at the end are those of
      // London, England, so the first selection must leave no trace.
      Choose(d, "  LONDON ON CA");
      Choose(d, "  LONDON ENG GB");
      platform::PressControl(d, ButtonOf(d, "&OK"));
    });
  });
  // Fatal on failure, because the lines below index the first two items directly; the third makes
  // sure at least one place follows the heading and the blank line.
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0], "        Geographical Data  ");
  EXPECT_EQ(items[1], "");
  auto listed = [&](const std::string& line) { return std::find(items.begin(), items.end(), line) != items.end(); };
  // The figures are degrees and minutes, not decimal degrees: 51 degrees 30.5 minutes is listed as
  // 51.31N, and 7.5 minutes west as 000.08W.
  EXPECT_TRUE(listed("  LONDON ENG GB  51.31N  000.08W"));
  EXPECT_TRUE(listed("  LONDON ON CA  42.59N  081.14W"));
  for (std::size_t k = 2; k < items.size(); ++k) EXPECT_TRUE(items[k].starts_with("  LON")) << items[k];
  // Trimmed before comparing, since the place taken from a line keeps the two blanks that stood
  // before the latitude.
  EXPECT_EQ(chart::TrimBlanks(seen.place), "LONDON ENG GB") << "the last selection is taken";
  EXPECT_EQ(seen.latitude, "51.31N");
  EXPECT_EQ(seen.longitude, "000.08W");
}

TEST_F(PlaceDialogsTest, APlaceFromTheListIsReadByOk) {
  int dialog = 0;
  user.OnDialog("Data Entry", [&](int d) {
    dialog = d;
    const std::vector<std::pair<int, std::string>> typed{
        {chart::kEntryName, "Ontario Example"}, {chart::kEntryDate, "01/07/1990"}, {chart::kEntryTime, "12:00"},
        {chart::kEntryPlace, "london"},         {chart::kEntryDaylightSaving, "1"}, {chart::kEntryTimeZone, "5W"}};
    for (const auto& [field, text] : typed) platform::SetControlText(d, field, text);
    platform::PressControl(d, chart::kEntryPlaceHelp);
  });
  user.OnDialog(kSelectCaption, [](int d) {
    Choose(d, "  LONDON ON CA");
    platform::PressControl(d, ButtonOf(d, "&OK"));
  });
  // OK has to wait until the list has closed and the place is in the fields, so it is pressed from
  // an idle step and not in the Data Entry script.
  IdleSteps steps({[&] { platform::PressControl(dialog, chart::kEntryOk); }});
  app::DispatchCommand(111);
  const auto& b = chart::Current.BirthFields;
  // The chosen line's 42.59N 081.14W comes back as whole degrees and minutes plus a sign: 1 for
  // north, -1 for west. No position was typed, so these numbers can only come from the list.
  EXPECT_EQ(b[chart::kLatDegrees], 42);
  EXPECT_EQ(b[chart::kLatMinutes], 59);
  EXPECT_EQ(b[chart::kLatHemisphere], 1);
  EXPECT_EQ(b[chart::kLonDegrees], 81);
  EXPECT_EQ(b[chart::kLonMinutes], 14);
  EXPECT_EQ(b[chart::kLonSide], -1);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentPlace], "LONDON ON CA");
  EXPECT_EQ(services::InUse[2], 1);
}

// A place chosen from the list fills the zone and saving fields from its
// IANA zone at the typed local moment (tzdata: London BDST UT+2 in June
// 1944; the Chatham Islands UT+12:45 west of 180 degrees), or leaves them
// and says why.
TEST_F(PlaceDialogsTest, AChosenPlaceFillsZoneAndSavingFromItsIanaZone) {
  // The version is asked for at run time, so the expected prompts stay right when the zone
  // database is updated.
  const std::string tzdata = " (tzdata " + platform::ZoneDatabaseVersion() + "): ";
  // The last three members are the texts expected after the fill. Zone and saving together give
  // the offset: 0.25W with saving 13 is -0.25 + 13 = 12.75 hours, or UT+12:45. In the repeated
  // hour, 01:30 occurs first in summer time, hence saving 1.
  struct Row {
    const char* id; const char* placeText; const char* line; const char* date; const char* time;
    std::string zone, saving, prompt;
  } rows[] = {
      {"London 1944", "Lon", "  LONDON ENG GB", "01 06 1944", "12 00", "0W", "2",
       " Europe/London" + tzdata + "zone 0W, daylight saving 2"},
      {"repeated hour", "Lon", "  LONDON ENG GB", "25 10 2020", "01 30", "0W", "1",
       " Europe/London" + tzdata + "zone 0W, daylight saving 1 - hour repeated, earlier reading"},
      {"Chatham Islands", "Waitangi", "  WAITANGI CI NZ", "01 07 2000", "12 00", "0.25W", "13",
       " Pacific/Chatham" + tzdata + "UT+12:45 is zone 0.25W, daylight saving 13"},
      {"no time yet", "Lon", "  LONDON ENG GB", "01 06 1944", "", "3W", "7",
       " Europe/London" + tzdata + "enter date and time for the zone"},
  };
  // Each row starts with 3W and 7 in the fields. The first three rows must replace both; the row
  // without a time must still show them.
  for (const Row& row : rows) {
    Seen seen = PressInEntry(chart::kEntryPlaceHelp,
                             {{chart::kEntryPlace, row.placeText}, {chart::kEntryDate, row.date},
                              {chart::kEntryTime, row.time}, {chart::kEntryTimeZone, "3W"},
                              {chart::kEntryDaylightSaving, "7"}},
                             [&] {
                               user.OnDialog(kSelectCaption, [&](int d) {
                                 Choose(d, row.line);
                                 platform::PressControl(d, ButtonOf(d, "&OK"));
                               });
                             });
    EXPECT_EQ(seen.zone, row.zone) << row.id;
    EXPECT_EQ(seen.saving, row.saving) << row.id;
    EXPECT_EQ(seen.prompt, row.prompt) << row.id;
    EXPECT_TRUE(seen.promptFits) << row.id << ": the prompt line cuts \"" << seen.prompt << "\"";
  }
}

// Madrid keeps UT+1 west of Greenwich, which the zone field cannot hold on
// that side: the fill writes zone 0W and the whole offset as saving, and OK
// casts the chart at the right universal time (12:00 CEST is 10:00 UT).
TEST_F(PlaceDialogsTest, AnAtlasFillIsReadByOkAtTheRightUniversalTime) {
  int dialog = 0;
  user.OnDialog("Data Entry", [&](int d) {
    dialog = d;
    // Zone and saving are not typed here, so the universal time checked below depends on what the
    // fill wrote.
    const std::vector<std::pair<int, std::string>> typed{{chart::kEntryName, "Madrid Example"},
                                                         {chart::kEntryDate, "01 07 2000"},
                                                         {chart::kEntryTime, "12 00"},
                                                         {chart::kEntryPlace, "Madrid"}};
    for (const auto& [field, text] : typed) platform::SetControlText(d, field, text);
    platform::PressControl(d, chart::kEntryPlaceHelp);
  });
  user.OnDialog(kSelectCaption, [](int d) {
    Choose(d, "  MADRID CENTRO MA ES");
    platform::PressControl(d, ButtonOf(d, "&OK"));
  });
  IdleSteps steps({[&] { platform::PressControl(dialog, chart::kEntryOk); }});
  app::DispatchCommand(111);
  // Zone 0W and saving 2 give 12:00 - 0 - 2 = 10:00 on the same day.
  const auto& ut = chart::Current.UtFields;
  EXPECT_EQ(ut[chart::kHour], 10);
  EXPECT_EQ(ut[chart::kMinute], 0);
  EXPECT_EQ(ut[chart::kDay], 1);
  EXPECT_EQ(chart::Current.BirthFields[chart::kDaylightSaving], 2);
}

TEST_F(PlaceDialogsTest, NothingChosenLeavesTheFields) {
  struct Row {
    const char* id;
    const char* placeText;
    const char* button;
    bool selectFirstPlace;
    std::size_t listSize;  // 0: only checked to be empty
  };
  // Four ways to end without a choice: Cancel after selecting a line, OK with no line selected, an
  // empty place text, and a text whose first character has no place file.
  const Row rows[] = {
      {"N1", "Lon", "&Cancel", true, 0},
      {"N2", "Lon", "&OK", false, 0},
      {"N3", "", "&OK", false, 0},
      {"N4", "#at", "&OK", false, 0},
  };
  for (const Row& row : rows) {
    std::vector<std::string> items;
    auto select = [&] {
      user.OnDialog(kSelectCaption, [&](int d) {
        items = platform::ListItems(d, ListOf(d));
        if (row.selectFirstPlace) Choose(d, "  LON");
        platform::PressControl(d, ButtonOf(d, row.button));
      });
    };
    // The typed position is a marker: any write to these fields, even of blanks, would show up in
    // the comparisons below.
    Seen seen = PressInEntry(chart::kEntryPlaceHelp, {{chart::kEntryPlace, row.placeText},
                                                      {chart::kEntryLatitude, "11 11N"},
                                                      {chart::kEntryLongitude, "022 22E"}},
                             select);
    EXPECT_EQ(seen.place, row.placeText) << row.id;
    EXPECT_EQ(seen.latitude, "11 11N") << row.id;
    EXPECT_EQ(seen.longitude, "022 22E") << row.id;
    // In N1 a line was selected before Cancel, so this also checks that the selection is dropped
    // and not left for the next user of the list.
    EXPECT_EQ(chart::SelectionResult, "") << row.id;
    // Converted to std::string so that the texts are compared and not the pointers.
    if (std::string(row.placeText) != "Lon") {
      EXPECT_TRUE(items.empty()) << row.id << ": no place file";
    }
  }
}

TEST_F(PlaceDialogsTest, NoMatchingPlaceGivesTheSorryLine) {
  std::vector<std::string> items;
  PressInEntry(chart::kEntryPlaceHelp, {{chart::kEntryPlace, "Qqqzz"}}, [&] {
    user.OnDialog(kSelectCaption, [&](int d) {
      items = platform::ListItems(d, ListOf(d));
      platform::PressControl(d, ButtonOf(d, "&Cancel"));
    });
  });
  // Compares the whole list, so no place line may slip in. The message repeats the full text
  // typed, although the search uses just its first three characters.
  EXPECT_EQ(items, (std::vector<std::string>{"        Geographical Data  ", "",
                                             "    Sorry no Data found for Qqqzz"}));
}

// ---- The time-zone help -----------------------------------------------------------------

TEST_F(PlaceDialogsTest, ZoneByCountry) {
  struct Row {
    const char* id;
    const char* country;
    const char* answer;     // text input button
    const char* chosen;     // line prefix to choose, "" for none
    const char* zoneAfter;  // the time zone field after the help
    const char* key;        // the key the list was searched with
  };
  // C1 shows that dots and letter case do not matter to the search: "u.s.a." is looked up as USA.
  // C4 presses OK with no line selected, which writes 00E, whereas Cancel at the question in C5
  // leaves the typed 3W.
  const Row rows[] = {
      {"C1", "u.s.a.", "&OK", "  USA EASTERN", "05W", "  USA"},
      {"C2", "France", "&OK", "  FRANCE", "01E", "  FRA"},
      {"C3", "India", "&OK", "  INDIA", "5.5E", "  IND"},
      {"C4", "France", "&OK", "", "00E", "  FRA"},
      {"C5", "France", "&Cancel", "", "3W", ""},
  };
  for (const Row& row : rows) {
    std::vector<std::string> items;
    std::string shownAnswer;
    user.AnswerAlert("By &Country", " Select : ");
    auto nested = [&] {
      user.OnDialog("Timzone by Country", [&](int d) {
        shownAnswer = platform::ControlText(d, EditOf(d));
        platform::SetControlText(d, EditOf(d), row.country);
        platform::PressControl(d, ButtonOf(d, row.answer));
      });
      // Cancel at the country question ends the help, so no answer is registered for a list that
      // will not open.
      if (std::string(row.answer) != "&OK") return;
      user.OnDialog(kSelectCaption, [&](int d) {
        items = platform::ListItems(d, ListOf(d));
        if (*row.chosen) Choose(d, row.chosen);
        platform::PressControl(d, ButtonOf(d, "&OK"));
      });
    };
    Seen seen = PressInEntry(chart::kEntryZoneHelp, {{chart::kEntryTimeZone, "3W"}}, nested);
    EXPECT_EQ(seen.zone, row.zoneAfter) << row.id << " " << row.country;
    // Skips the two heading lines. For C5 no list was read, so items is empty and the loop does
    // not run.
    for (std::size_t k = 2; k < items.size(); ++k) EXPECT_TRUE(items[k].starts_with(row.key)) << row.id << items[k];
    if (std::string(row.answer) == "&OK") {
      EXPECT_GT(items.size(), 2u) << row.id;
    }
  }
}

TEST_F(PlaceDialogsTest, TheCountryQuestionOpensWithTheLastAnswer) {
  // The question takes its opening text from this global, so it is set before the dialog is
  // dispatched.
  chart::TextAnswer = "Peru";
  std::string shown;
  user.AnswerAlert("By &Country");
  PressInEntry(chart::kEntryZoneHelp, {}, [&] {
    user.OnDialog("Timzone by Country", [&](int d) {
      shown = platform::ControlText(d, EditOf(d));
      platform::PressControl(d, ButtonOf(d, "&Cancel"));
    });
  });
  EXPECT_EQ(shown, "Peru");
}

TEST_F(PlaceDialogsTest, ZoneByLongitudeAndBySolarTime) {
  struct Row {
    const char* id;
    const char* choice;
    const char* longitude;
    const char* zoneAfter;
    bool solarFlag;
    double lonDegrees, lonMinutes, lonSide;
    const char* source;
  };
  // By longitude the zone is a whole band: 74 degrees west lies in 67.5..82.5, so 5W. By solar
  // time it is the plain quotient, 7.5 / 15 = 0.5, and 74 / 15 is written out with all the digits
  // of a double.
  const Row rows[] = {
      {"L1", "By &Longitude", "074 00W", "5W", false, 74, 0, -1, "Eastern band, 67.5..82.5 west"},
      {"L2", "By &Longitude", "007 30E", "1E", false, 7, 30, 1, "on the boundary: the later band"},
      {"L3", "By &Longitude", "000 05w", "0W", false, 0, 5, -1, "Greenwich band, small letter"},
      {"L4", "By &Longitude", "151 12E", "10E", false, 151, 12, 1, "Eastern Australia band"},
      {"L5", "By &Solar Time", "007 30E", "0.5E", true, 7, 30, 1, "7.5 degrees / 15"},
      {"L6", "By &Solar Time", "074 00W", "4.933333333333334W", true, 74, 0, -1, "74 degrees / 15"},
  };
  for (const Row& row : rows) {
    // Starts from the opposite of the expected value, so the check after the press proves that the
    // help set the flag, and the last check of the loop that Abort restored it.
    chart::SolarTimeFlag = !row.solarFlag;
    user.AnswerAlert(row.choice, " Select : ");
    Seen seen = PressInEntry(chart::kEntryZoneHelp, {{chart::kEntryLongitude, row.longitude}});
    EXPECT_EQ(seen.zone, row.zoneAfter) << row.id << " (" << row.source << ")";
    EXPECT_EQ(seen.beeps, 0) << row.id;
    EXPECT_EQ(seen.solarTime, row.solarFlag) << row.id;
    // The help also stores the longitude it has read, split into degrees, minutes and a side of 1
    // for east or -1 for west. The values are small whole numbers, so exact comparison of doubles
    // holds.
    EXPECT_EQ(seen.lonDegrees, row.lonDegrees) << row.id;
    EXPECT_EQ(seen.lonMinutes, row.lonMinutes) << row.id;
    EXPECT_EQ(seen.lonSide, row.lonSide) << row.id;
    EXPECT_EQ(chart::SolarTimeFlag, !row.solarFlag) << row.id << ": Abort puts the flag back";
  }
}

TEST_F(PlaceDialogsTest, ASolarZoneIsReadByOk) {
  user.OnDialog("Data Entry", [](int d) {
    const std::vector<std::pair<int, std::string>> typed{
        {chart::kEntryName, "Solar"},     {chart::kEntryDate, "01/07/1990"},      {chart::kEntryTime, "12:00"},
        {chart::kEntryPlace, "Somewhere"}, {chart::kEntryLatitude, "45 00N"},     {chart::kEntryLongitude, "007 30E"},
        {chart::kEntryDaylightSaving, "0"}};
    for (const auto& [field, text] : typed) platform::SetControlText(d, field, text);
    // This choice raises just an alert and no further dialog, so OK can follow in the same script
    // without an idle step.
    platform::PressControl(d, chart::kEntryZoneHelp);
    platform::PressControl(d, chart::kEntryOk);
  });
  user.AnswerAlert("By &Solar Time", " Select : ");
  app::DispatchCommand(111);
  // The typed fields hold no zone, so 0.5 comes from the help: 7 degrees 30 minutes is 7.5,
  // divided by 15. East counts as positive and is subtracted to reach universal time.
  EXPECT_EQ(chart::Current.BirthFields[chart::kZoneHours], 0.5);
  EXPECT_EQ(chart::Current.UtFields[chart::kHour], 11);
  EXPECT_EQ(chart::Current.UtFields[chart::kMinute], 30) << "12:00 less half an hour east";
}

TEST_F(PlaceDialogsTest, ABadLongitudeForTheZoneHelp) {
  struct Row {
    const char* id;
    const char* choice;
    const char* longitude;
  };
  // One fault per row: degrees not written with three digits, a side letter other than E or W,
  // degrees beyond 180, and minutes of 60. Both choices are covered, as each has to read the
  // longitude first.
  const Row rows[] = {
      {"B1", "By &Longitude", "7 30E"},
      {"B2", "By &Solar Time", "007 30X"},
      {"B3", "By &Longitude", "181 00E"},
      {"B4", "By &Solar Time", "007 60E"},
  };
  for (const Row& row : rows) {
    user.AnswerAlert(row.choice, " Select : ");
    Seen seen = PressInEntry(chart::kEntryZoneHelp, {{chart::kEntryLongitude, row.longitude},
                                                     {chart::kEntryTimeZone, "3W"}});
    EXPECT_EQ(seen.prompt, "Longitude Error - Retry") << row.id;
    // The focus moves to the field at fault, so the user can correct it at once.
    EXPECT_EQ(seen.focus, chart::kEntryLongitude) << row.id;
    EXPECT_EQ(seen.beeps, 1) << row.id;
    EXPECT_EQ(seen.zone, "3W") << row.id << ": the zone field is left";
  }
}

}  // namespace
