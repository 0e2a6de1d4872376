// ZoneFields.cpp: FillZoneFields, the zone and saving fields from an IANA
// zone's reading.
#include "model/ZoneFields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/TypedText.h"
#include "platform/ZoneClock.h"

namespace chart {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMaxZoneMinutes = 12 * kMinutesPerHour;
// Zone texts that are not whole quarters of an hour are written in millionths
// of an hour, rounded away from the exact value on the side where the Data
// Entry's minute arithmetic (floored) still lands on the exact minute.
constexpr long long kMicroPerHour = 1000000;

struct Split {
  int zoneMinutes = 0;    // east positive
  int savingMinutes = 0;
  bool exact = true;      // the standard offset and the saving as they are
};

int RoundedMinutes(int seconds) {
  return static_cast<int>(std::lround(static_cast<double>(seconds) / kMinutesPerHour));
}

bool SavingFits(int minutes) { return minutes % kMinutesPerHour == 0 || minutes == 30; }

bool ZoneFits(int minutes, bool west) {
  return std::abs(minutes) <= kMaxZoneMinutes && (minutes == 0 || (minutes < 0) == west);
}

// The standard offset and the saving when the fields hold them, else the
// offset as a fraction of an hour on the longitude's side plus whole hours.
Split SplitOffset(int offsetMinutes, int savingMinutes, bool west) {
  const int standard = offsetMinutes - savingMinutes;
  if (ZoneFits(standard, west) && SavingFits(savingMinutes)) return {standard, savingMinutes, true};
  const double hours = static_cast<double>(offsetMinutes) / kMinutesPerHour;
  const int wholeHours = static_cast<int>(west ? std::ceil(hours) : std::floor(hours));
  return {offsetMinutes - wholeHours * kMinutesPerHour, wholeHours * kMinutesPerHour, false};
}

// "0W", "5.75E", "0.333333E": the size in hours, then the side.
std::string ZoneText(int minutes, bool west) {
  const bool westSide = minutes == 0 ? west : minutes < 0;
  const long long size = std::llabs(minutes);
  std::string hours;
  if (size % 15 == 0) {
    hours = NumberText(static_cast<double>(size) / kMinutesPerHour);
  } else {
    // East zones are subtracted and west zones added before the minutes are
    // floored: a little under the exact value east, a little over it west.
    const long long scaled = size * kMicroPerHour;
    const long long micro = westSide ? (scaled + kMinutesPerHour) / kMinutesPerHour
                                 : (scaled - 1) / kMinutesPerHour;
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%06lld", micro / kMicroPerHour, micro % kMicroPerHour);
    hours = text;
  }
  return hours + (westSide ? "W" : "E");
}

std::string SourceText(std::string_view zone) {
  const std::string version = platform::ZoneDatabaseVersion();
  return " " + std::string(zone) + " (tzdata" + (version.empty() ? "" : " " + version) + "): ";
}

std::string KindText(platform::LocalTimeKind kind) {
  switch (kind) {
    case platform::LocalTimeKind::kSkipped: return " - hour skipped, earlier reading";
    case platform::LocalTimeKind::kRepeated: return " - hour repeated, earlier reading";
    case platform::LocalTimeKind::kUnique: break;
  }
  return "";
}

platform::CivilMoment MomentOfTexts(std::string_view dateText, std::string_view timeText, bool monthFirst) {
  const double a = ReadTypedNumber(TextPiece(dateText, 1, 2));
  const double b = ReadTypedNumber(TextPiece(dateText, 4, 2));
  platform::CivilMoment m;
  m.day = static_cast<int>(monthFirst ? b : a);
  m.month = static_cast<int>(monthFirst ? a : b);
  m.year = static_cast<int>(ReadTypedNumber(TextTail(dateText, 4)));
  m.hour = static_cast<int>(ReadTypedNumber(TextPiece(timeText, 1, 2)));
  m.minute = static_cast<int>(ReadTypedNumber(TextPiece(timeText, 4, 2)));
  return m;
}

}  // namespace

std::string UtOffsetText(int minutes) {
  char text[16];
  std::snprintf(text, sizeof text, "UT%c%d:%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                std::abs(minutes) % 60);
  return text;
}

ZoneFieldFill FillZoneFields(std::string_view zone, std::string_view dateText, std::string_view timeText,
                             bool monthFirst, bool westLongitude) {
  ZoneFieldFill fill;
  if (zone.empty()) {
    fill.prompt = " No time zone known for this place";
    return fill;
  }
  if (dateText.size() != 10 || timeText.size() != 5) {
    fill.prompt = SourceText(zone) + "enter date and time for the zone";
    return fill;
  }
  const platform::ZoneReading reading =
      platform::ReadZoneClock(std::string(zone), MomentOfTexts(dateText, timeText, monthFirst));
  if (!reading.known) {
    fill.prompt = SourceText(zone) + "no reading for this date and time";
    return fill;
  }
  const int offset = RoundedMinutes(reading.utOffsetSeconds);
  const int saving = RoundedMinutes(reading.savingSeconds);
  const Split split = SplitOffset(offset, saving, westLongitude);
  fill.filled = true;
  fill.utOffsetMinutes = offset;
  fill.standardMinutes = offset - saving;
  fill.savingMinutes = saving;
  fill.kind = reading.kind;
  fill.zoneText = ZoneText(split.zoneMinutes, westLongitude);
  fill.savingText = NumberText(static_cast<double>(split.savingMinutes) / kMinutesPerHour);
  fill.prompt = SourceText(zone) + (split.exact ? "" : UtOffsetText(offset) + " is ") + "zone " + fill.zoneText +
                ", daylight saving " + fill.savingText + KindText(reading.kind);
  return fill;
}

}  // namespace chart
