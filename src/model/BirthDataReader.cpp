// BirthDataReader.cpp: the reading and checking of the Data Entry texts.
#include "model/BirthDataReader.h"

#include <algorithm>
#include <cmath>

#include "model/TypedText.h"
#include "engine/ChartDate.h"

namespace chart {

namespace {

constexpr std::size_t kMaxTextLength = 50;
constexpr std::size_t kLatitudeLength = 6;   // "51 32N"
constexpr std::size_t kLongitudeLength = 7;  // "000 05W"
// UtFields hold the year in 16 bits, and the roll-over to universal time may
// carry it on by one; a larger year would be cast as another year.
constexpr double kLargestYearSize = 32766;
constexpr double kLargestSavingHours = 24;

// The text as the dialog reads a field: at most 50 characters, no blanks
// around it.
std::string FieldText(const std::string& typed) {
  // The cut comes before the trim, so leading blanks use up part of the 50 characters.
  return TrimBlanks(std::string_view(typed).substr(0, std::min(typed.size(), kMaxTextLength)));
}

// Positions count from 1: in "51 32N", first 4 and count 2 give "32".
double Piece(const std::string& text, std::size_t first, std::size_t count) {
  return ReadTypedNumber(TextPiece(text, first, count));
}

// Empty text gives '\0', which matches no side letter, so the callers refuse it.
char LastCapital(const std::string& text) {
  return text.empty() ? '\0' : ToCapitals(text.substr(text.size() - 1))[0];
}

// The reading in progress: the fields so far and the first failure.
struct Reader {
  BirthEntry entry;
  // Always returns false, so a reader can write "ok || r.Fail(...)" and both record the failure
  // and return its result.
  bool Fail(EntryField field, const char* message = kInputErrorMessage) {
    entry.failedField = field;
    entry.message = message;
    return false;
  }
};

bool ReadName(Reader& r, const std::string& text) {
  r.entry.name = text;
  return !text.empty() || r.Fail(EntryField::kName);
}

// Works by fixed columns: "14/03/1985" gives a = 14, b = 3 and the year from the seventh character
// on. The separators themselves are not examined.
bool ReadDate(Reader& r, const std::string& text, int dateFormat) {
  const double a = Piece(text, 1, 2);
  const double b = Piece(text, 4, 2);
  const double year = ReadTypedNumber(text.size() > 6 ? text.substr(6) : std::string());
  double day = a, month = b;
  if (dateFormat == engine::kMonthFirst) {
    month = a;
    day = std::floor(b);
  }
  auto& f = r.entry.fields;
  // Stored before the range check, so a refused entry still carries the values as typed.
  f[kDay] = day;
  f[kMonth] = month;
  f[kYear] = year;
  const bool bad = day < 1 || day > 31 || month < 1 || month > 12 || std::fabs(year) > kLargestYearSize;
  return !bad || r.Fail(EntryField::kDate);
}

bool ReadTime(Reader& r, const std::string& text) {
  const double hour = Piece(text, 1, 2);
  const double minute = Piece(text, 4, 2);
  r.entry.fields[kHour] = hour;
  r.entry.fields[kMinute] = minute;
  return !(hour < 0 || hour > 23 || minute < 0 || minute > 59) || r.Fail(EntryField::kTime);
}

bool ReadPlace(Reader& r, const std::string& text) {
  r.entry.place = text;
  return !text.empty() || r.Fail(EntryField::kPlace);
}

// 0 marks a letter that is neither side; the latitude and longitude readers refuse on it.
double SideOf(char letter, char positive, char negative) {
  return letter == positive ? 1.0 : (letter == negative ? -1.0 : 0.0);
}

// "51 32N" is stored as 51, 32 and +1. The size and the hemisphere stay separate, so a latitude of
// 0 degrees and some minutes keeps its side.
bool ReadLatitude(Reader& r, const std::string& text) {
  const double degrees = Piece(text, 1, 2);
  const double minutes = Piece(text, 4, 2);
  const double sign = SideOf(LastCapital(text), 'N', 'S');
  auto& f = r.entry.fields;
  f[kLatDegrees] = degrees;
  f[kLatMinutes] = minutes;
  f[kLatHemisphere] = sign;
  // Beyond 90 degrees in all (not only in whole degrees) there is no
  // latitude: "90 30N" is refused with "91 00N".
  const bool bad = sign == 0 || degrees < 0 || degrees + minutes / 60 > 90 || minutes < 0 ||
                   minutes > 59 || text.size() != kLatitudeLength;
  return !bad || r.Fail(EntryField::kLatitude);
}

// Degrees take three columns here, so the minutes start at column 5: "000 05W" gives 0, 5 and -1.
// "180 00E" passes, while "180 01E" exceeds 180 in all and is refused.
bool ReadLongitude(Reader& r, const std::string& text) {
  const double degrees = Piece(text, 1, 3);
  const double minutes = Piece(text, 5, 2);
  const double side = SideOf(LastCapital(text), 'E', 'W');
  auto& f = r.entry.fields;
  f[kLonDegrees] = degrees;
  f[kLonMinutes] = minutes;
  f[kLonSide] = side;
  const bool bad = side == 0 || degrees < 0 || degrees + minutes / 60 > 180 || minutes < 0 ||
                   minutes >= 60 || text.size() != kLongitudeLength;
  return !bad || r.Fail(EntryField::kLongitude);
}

// A shift beyond a day either way is no daylight saving: it would overflow
// the 16-bit hour of the universal time or roll the year over.
bool ReadDaylightSaving(Reader& r, const std::string& text) {
  const double hours = ReadTypedNumber(text);
  r.entry.fields[kDaylightSaving] = hours;
  // An empty field is refused, not taken as zero; no daylight saving must be typed as a number.
  // Negative shifts down to -24 pass.
  const bool bad = text.empty() || !(hours >= -kLargestSavingHours && hours <= kLargestSavingHours);
  return !bad || r.Fail(EntryField::kDaylightSaving);
}

// The letter decides the sign: "5E" becomes 5 and "5W" becomes -5. Any other ending fails before
// the zone field is written.
bool ReadTimeZone(Reader& r, const std::string& text) {
  const char letter = LastCapital(text);
  double zone = 0;
  if (letter == 'E') {
    zone = std::fabs(ReadTypedNumber(text));
  } else if (letter == 'W') {
    zone = ReadTypedNumber("-" + text) + 0.0;  // "0W" is zone 0, not -0
  } else {
    return r.Fail(EntryField::kTimeZone);
  }
  r.entry.fields[kZoneHours] = zone;
  if (zone < -12 || zone > 12) return r.Fail(EntryField::kTimeZone);
  // Needs the side that ReadLongitude stored, so the longitude must be read first.
  const double side = r.entry.fields[kLonSide];
  // Zone 0 goes with either side. Otherwise the signs must agree: "1E" with longitude "000 05W" is
  // refused with the message of its own.
  if (zone != 0 && (zone > 0) != (side > 0)) return r.Fail(EntryField::kTimeZone, kZoneSideMessage);
  return true;
}

}  // namespace

const char* EntryFieldLabel(EntryField field) {
  switch (field) {
    case EntryField::kName: return "Name of Subject";
    case EntryField::kDate: return "Date of Birth";
    case EntryField::kTime: return "Time of Birth";
    case EntryField::kPlace: return "Place of Birth";
    case EntryField::kLatitude: return "Latitude";
    case EntryField::kLongitude: return "Longitude";
    case EntryField::kDaylightSaving: return "Daylight Saving";
    case EntryField::kTimeZone: return "Time Zone";
    case EntryField::kNone: break;
  }
  return "";
}

BirthEntry ReadBirthEntry(const BirthEntryTexts& texts, int dateFormat, const BirthTable& start) {
  Reader r;
  // Fields that are not reached because of an earlier failure keep their values from start.
  r.entry.fields = start;
  // The && chain stops at the first failure, so failedField names the earliest bad field in this
  // order, and ReadTimeZone runs only after a valid longitude.
  r.entry.accepted = ReadName(r, FieldText(texts.name)) &&
                     ReadDate(r, FieldText(texts.date), dateFormat) &&
                     ReadTime(r, FieldText(texts.time)) && ReadPlace(r, FieldText(texts.place)) &&
                     ReadLatitude(r, FieldText(texts.latitude)) &&
                     ReadLongitude(r, FieldText(texts.longitude)) &&
                     ReadDaylightSaving(r, FieldText(texts.daylightSaving)) &&
                     ReadTimeZone(r, FieldText(texts.timeZone));
  return r.entry;
}

// Checks a date on its own, without a Reader: it uses the same columns as ReadDate but rounds day,
// month and year down and applies its own year limits.
DateInput CheckDateInput(const std::string& typed, int dateFormat) {
  const std::string text = TrimBlanks(typed);
  const double a = std::floor(ReadTypedNumber(TrimBlanks(TextPiece(text, 1, 2))));
  const double b = std::floor(ReadTypedNumber(TrimBlanks(TextPiece(text, 4, 2))));
  double year = ReadTypedNumber(text.size() > 6 ? text.substr(6) : std::string());
  DateInput out;
  out.day = dateFormat == engine::kMonthFirst ? b : a;
  out.month = dateFormat == engine::kMonthFirst ? a : b;
  // Tested before rounding, so 5500.5 is refused. The early return leaves day and month filled in,
  // but year and valid at their initial values.
  if (year < -4700 || year > 5500) return out;
  // Rounds towards minus infinity: -44.5 becomes -45, and 0.5 becomes 0, which is refused below.
  year = std::floor(year);
  out.year = year;
  // The Gregorian reform went from 4 October 1582 straight to 15 October, so the ten days between
  // never existed.
  const bool droppedDay = year == 1582 && out.month == 10 && out.day >= 5 && out.day <= 14;
  out.valid = !(year == 0 || droppedDay || out.day < 1 || out.day > 31 || out.month < 1 ||
                out.month > 12);
  return out;
}

}  // namespace chart
