// ZoneFieldsTest.cpp: the zone and daylight-saving fields filled from an
// IANA zone (model/ZoneFields.h), and the zone files beside the place files
// (model/PlaceZones.h), on the system's tzdata and the staged atlas.
//
// The fields are checked the way the program uses them: read back by the
// Data Entry reader and turned into universal time by the engine, the
// result must be the local time less the zone's UT offset, to the minute.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/Calendar.h"
#include "engine/LocalTime.h"
#include "model/BirthDataReader.h"
#include "model/PlaceZones.h"
#include "model/TypedText.h"
#include "model/ZoneFields.h"
#include "platform/Files.h"
#include "platform/ZoneClock.h"

namespace chart {
namespace {

// Checks zone filling by a round trip: FillZoneFields turns a zone, date and time into field
// texts, ReadBirthEntry parses them, and engine::LocalToUniversal makes universal time of the
// result. That must equal the local time less a known offset, both written out by MomentText for
// comparison. The prompts are then compared word for word. The PlaceZones tests cover the zone
// files, whose lines belong to the place records by position and are confirmed by name.
std::string MomentText(const engine::Moment& m) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", m.year, m.month, m.day, m.hour, m.minute);
  return text;
}

// The local time less the offset, rolled over by the engine's calendar.
std::string ExpectedUt(engine::Moment local, int offsetMinutes) {
  // The minute may leave 0..59 here, and NormalizeUtDate carries it into hour and date. 12:00 with
  // offset 825 gives minute -825, which becomes 22:15 on the day before.
  local.minute = static_cast<std::int16_t>(local.minute - offsetMinutes);
  // The common-year month table is enough because no row rolls over the end of February.
  return MomentText(engine::NormalizeUtDate(local, engine::kCommonYearMonths));
}

// The universal time the engine makes of the fields, read back by the Data
// Entry reader, as "YYYY-MM-DD HH:MM".
std::string UtOfFields(const ZoneFieldFill& fill, const engine::Moment& local, bool west) {
  char date[32], time[16];
  std::snprintf(date, sizeof date, "%02d %02d %04d", local.day, local.month, local.year);
  std::snprintf(time, sizeof time, "%02d %02d", local.hour, local.minute);
  // Only the hemisphere of this place matters. It has to agree with the 1.0 or -1.0 handed to the
  // engine below, or the zone would be read for one side and applied for the other.
  const BirthEntryTexts texts{"Test", date, time, "Test", "10 00N", west ? "010 00W" : "010 00E",
                              fill.savingText, fill.zoneText};
  const BirthEntry entry = ReadBirthEntry(texts, 0, BirthTable{});
  // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
  EXPECT_TRUE(entry.accepted) << fill.zoneText << " " << fill.savingText << ": " << entry.message;
  const engine::LocalMoment moment{
      static_cast<double>(local.hour), static_cast<double>(local.minute), static_cast<double>(local.day),
      static_cast<double>(local.month), static_cast<double>(local.year), west ? -1.0 : 1.0,
      entry.fields[kDaylightSaving], entry.fields[kZoneHours]};
  return MomentText(engine::LocalToUniversal(moment, engine::kCommonYearMonths));
}

// Expected offsets: zdump -v of Debian's tzdata 2025b at the local time.
TEST(ZoneFields, FieldsGiveTheExactOffsetThroughTheEngine) {
  // The offset is the saving plus an east zone, or less a west one, in minutes: "0.25W" with "13"
  // is 780 - 15 = 765, and "3.5W" with "1" is 60 - 210 = -150. Zones of odd minutes are decimal
  // hours that only come close, as 0.149999 hours is 8.99994 minutes, and still have to give the
  // exact minute.
  struct Row {
    const char* id; const char* zone; int day, month, year, hour, minute; bool west;
    const char* zoneText; const char* savingText; int offsetMinutes;
  } rows[] = {
      {"London summer", "Europe/London", 1, 7, 1990, 12, 0, true, "0W", "1", 60},
      {"Kathmandu +5:45", "Asia/Kathmandu", 1, 1, 1990, 12, 0, false, "5.75E", "0", 345},
      {"Lord Howe half-hour saving", "Australia/Lord_Howe", 1, 1, 2000, 12, 0, false, "10.5E", "0.5", 660},
      {"St John's -3:30 summer", "America/St_Johns", 1, 7, 1990, 12, 0, true, "3.5W", "1", -150},
      // The zone lies on the other side of Greenwich from the place.
      {"Madrid summer, west of Greenwich", "Europe/Madrid", 1, 7, 2000, 12, 0, true, "0W", "2", 120},
      // Beyond 12 hours, or 12:45 west of 180 degrees.
      {"Chatham winter", "Pacific/Chatham", 1, 7, 2000, 12, 0, true, "0.25W", "13", 765},
      {"Chatham summer", "Pacific/Chatham", 1, 1, 2000, 12, 0, true, "0.25W", "14", 825},
      {"Kiritimati +14", "Pacific/Kiritimati", 1, 1, 2000, 12, 0, true, "0W", "14", 840},
      {"Tongatapu +13 east", "Pacific/Tongatapu", 1, 7, 2010, 12, 0, false, "0E", "13", 780},
      // Offsets of odd minutes: local mean time, and Ghana's 20-minute saving.
      {"Paris mean time 1900 (+0:09:21)", "Europe/Paris", 1, 1, 1900, 12, 0, false, "0.149999E", "0", 9},
      {"St John's 1900 (-3:30:52)", "America/St_Johns", 1, 1, 1900, 12, 0, true, "3.516667W", "0", -211},
      {"Accra 1936 (+0:20 saving)", "Africa/Accra", 1, 10, 1936, 12, 0, true, "0.666667W", "1", 20},
  };
  for (const Row& row : rows) {
    char date[16], time[8];
    std::snprintf(date, sizeof date, "%02d %02d %04d", row.day, row.month, row.year);
    std::snprintf(time, sizeof time, "%02d %02d", row.hour, row.minute);
    const ZoneFieldFill fill = FillZoneFields(row.zone, date, time, false, row.west);
    // Stops at an unfilled row, because the texts compared next would mean nothing.
    ASSERT_TRUE(fill.filled) << row.id << ": " << fill.prompt;
    EXPECT_EQ(fill.utOffsetMinutes, row.offsetMinutes) << row.id;
    EXPECT_EQ(fill.zoneText, row.zoneText) << row.id;
    EXPECT_EQ(fill.savingText, row.savingText) << row.id;
    engine::Moment local;
    local.hour = static_cast<std::int16_t>(row.hour);
    local.minute = static_cast<std::int16_t>(row.minute);
    local.day = static_cast<std::int16_t>(row.day);
    local.month = static_cast<std::int16_t>(row.month);
    local.year = static_cast<std::int16_t>(row.year);
    // The literal texts above fix the form of the fields; this shows that the reader and the
    // engine also understand that form as the right time.
    EXPECT_EQ(UtOfFields(fill, local, row.west), ExpectedUt(local, row.offsetMinutes)) << row.id << ": " << fill.prompt;
  }
}

TEST(ZoneFields, PromptsNameTheSourceOrWhyNothingWasFilled) {
  // The release is asked of the system, so the expected prompts fit whichever tzdata is installed.
  const std::string version = platform::ZoneDatabaseVersion();
  ASSERT_FALSE(version.empty()) << "the system's tzdata.zi names its release";
  // In London 01:30 did not exist on 29 March 2020, and the reading from before the change gives
  // saving 0. On 25 October 2020 it came twice, and the first pass, still in summer time, gives
  // saving 1. A date with single digits counts as incomplete, while 31 February is complete but
  // has no reading.
  struct Row { const char* id; const char* zone; const char* date; const char* time; bool filled; std::string prompt; } rows[] = {
      {"plain", "Europe/London", "01 07 1990", "12 00", true,
       " Europe/London (tzdata " + version + "): zone 0W, daylight saving 1"},
      {"beyond the fields", "Pacific/Chatham", "01 07 2000", "12 00", true,
       " Pacific/Chatham (tzdata " + version + "): UT+12:45 is zone 0.25W, daylight saving 13"},
      {"skipped", "Europe/London", "29 03 2020", "01 30", true,
       " Europe/London (tzdata " + version + "): zone 0W, daylight saving 0 - hour skipped, earlier reading"},
      {"repeated", "Europe/London", "25 10 2020", "01 30", true,
       " Europe/London (tzdata " + version + "): zone 0W, daylight saving 1 - hour repeated, earlier reading"},
      {"incomplete date", "Europe/London", "1 7 1990", "12 00", false,
       " Europe/London (tzdata " + version + "): enter date and time for the zone"},
      {"no zone", "", "01 07 1990", "12 00", false, " No time zone known for this place"},
      {"unknown zone", "Nowhere/Atlantis", "01 07 1990", "12 00", false,
       " Nowhere/Atlantis (tzdata " + version + "): no reading for this date and time"},
      {"impossible date", "Europe/London", "31 02 1990", "12 00", false,
       " Europe/London (tzdata " + version + "): no reading for this date and time"},
  };
  for (const Row& row : rows) {
    const ZoneFieldFill fill = FillZoneFields(row.zone, row.date, row.time, false, true);
    EXPECT_EQ(fill.filled, row.filled) << row.id;
    EXPECT_EQ(fill.prompt, row.prompt) << row.id;
  }
}

TEST(PlaceZones, RecordZoneTakesOnlyTheRecordsOwnLine) {
  // The source line comes first, so record 0 has the second line of the file. A line counts only
  // if the whole name stands before its tab: "LONDON" is no match for "LONDON ENG GB".
  const std::string file = "# geo-tz 8.1.9\r\nLONDON ENG GB\tEurope/London\r\nLONDON ON CA\tAmerica/Toronto\r\n";
  struct Row { const char* id; std::size_t index; const char* name; const char* zone; } rows[] = {
      {"first record", 0, "LONDON ENG GB", "Europe/London"},
      {"second record", 1, "LONDON ON CA", "America/Toronto"},
      {"another record's line", 1, "LONDON ENG GB", ""},
      {"a name that only begins the line", 0, "LONDON", ""},
      {"a record added after the zone file", 2, "LONDONDERRY", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(RecordZone(file, row.index, row.name), row.zone) << row.id;
  EXPECT_EQ(RecordZone("", 0, "LONDON ENG GB"), "") << "no zone file";
}

// Every record of every staged place file has its zone line, and every zone
// named there is one the system's database knows.
TEST(PlaceZones, EveryAtlasRecordHasAZoneTheDatabaseKnows) {
  platform::ProgramDirectory = KESTREL_STAGE_DIR;
  std::set<std::string> zones;
  std::size_t records = 0;
  for (char initial : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
    const std::string text(1, initial);
    const std::string places = platform::ReadFileBytes(PlaceFilePath(text)).value_or("");
    // A zone file that cannot be read becomes an empty text and is reported by the next check.
    const std::string zoneFile = platform::ReadFileBytes(PlaceZoneFilePath(text)).value_or("");
    ASSERT_FALSE(zoneFile.empty()) << text;
    EXPECT_TRUE(zoneFile.starts_with("# geo-tz ")) << text;
    std::vector<std::string> lines;  // the zone lines after the source line
    // Starts behind the source line. find stops at the CR and ++end moves on to the LF, so end + 1
    // is the next line: a CR at 30 makes the next line start at 32.
    for (std::size_t at = zoneFile.find('\n') + 1, end; at < zoneFile.size(); at = end + 1) {
      end = zoneFile.find("\r\n", at);
      ASSERT_NE(end, std::string::npos) << text << ": lines end in CR LF";
      lines.push_back(zoneFile.substr(at, end - at));
      ++end;
    }
    // Lines and records are paired by index below, so their numbers have to agree first.
    ASSERT_EQ(lines.size(), places.size() / kPlaceRecordBytes) << text;
    for (std::size_t index = 0; index < lines.size(); ++index) {
      // Place records have a fixed length and no separators, so a record's start is its index
      // times that length.
      const PlaceRecord record =
          DecodePlaceRecord(std::string_view(places).substr(index * kPlaceRecordBytes, kPlaceRecordBytes));
      const std::string name = TrimBlanks(record.name);
      // The tab is part of the comparison, so a longer name with the same beginning does not pass.
      // The zone follows it, at name.size() + 1.
      ASSERT_TRUE(lines[index].starts_with(name + "\t")) << text << " " << index << ": " << lines[index];
      zones.insert(lines[index].substr(name.size() + 1));
      ++records;
    }
    // Looks up the last record by the program's own function, where a miscount of lines would show
    // most.
    EXPECT_EQ(RecordZone(zoneFile, lines.size() - 1, TrimBlanks(DecodePlaceRecord(
                  std::string_view(places).substr(places.size() - kPlaceRecordBytes)).name)),
              lines.back().substr(lines.back().find('\t') + 1)) << text << ": the last record";
  }
  // A lower bound, because the count per letter would also agree if place and zone files had both
  // been cut short.
  EXPECT_GT(records, 150000u);
  // The set holds each zone name once, so the database is asked per zone and not per record.
  for (const std::string& zone : zones) {
    EXPECT_TRUE(platform::ReadZoneClock(zone, {2000, 1, 1, 12, 0}).known) << zone;
  }
  // A name typed in small letters has to find its record.
  const AtlasPlace london = PlaceNamed("london eng gb");
  ASSERT_TRUE(london.found);
  EXPECT_EQ(london.zone, "Europe/London");
  // The list line carries coordinates behind the name. Only the full name separates this London
  // from the English one.
  EXPECT_EQ(PlaceOfListLine("  LONDON ON CA  42.59N  081.14W").zone, "America/Toronto");
}

}  // namespace
}  // namespace chart
