// PlaceRecords.h: the records of the place files and their text forms.
//
// Exports the 37-byte place record (PlaceRecord, DecodePlaceRecord,
// EncodePlaceRecord), the place file of a typed place (PlaceFilePath), the
// texts of a position (PlaceLatitudeText, PlaceLongitudeText) and the line
// the place list shows for a record (PlaceListLine). The place list itself
// is chart/Places.h; the records sit in the model so that `orrery chart`
// can take a place from the atlas without the dialogs' code.
//
// Place files: the program folder + "\wldf\" + an initial; fixed records of
// a 25-byte name padded with blanks and three little-endian IEEE-754
// single-precision numbers A, B, C. Latitude = A + C and longitude = B - C,
// both in the form degrees + minutes / 100 (51.32 is 51 degrees 32 minutes),
// north and east positive.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace chart {

constexpr std::size_t kPlaceRecordBytes = 37;
constexpr std::size_t kPlaceNameBytes = 25;

struct PlaceRecord {
  std::string name;  // 25 characters as stored, blanks included
  float a = 0;
  float b = 0;
  float c = 0;
};

// Degrees + minutes / 100, north positive: A + C, summed in double.
double PlaceLatitude(const PlaceRecord& record);
// Degrees + minutes / 100, east positive: B - C, summed in double.
double PlaceLongitude(const PlaceRecord& record);

// bytes must hold kPlaceRecordBytes bytes.
PlaceRecord DecodePlaceRecord(std::string_view bytes);

// The 37 bytes of a record; the name is cut or padded with blanks to 25.
std::string EncodePlaceRecord(const PlaceRecord& record);

// The host path of the place file for a place text (blanks around it are
// ignored): "\wldf\" + its first character. Empty when the text is empty or
// starts with anything but a letter or a digit, which names no place file
// (and could otherwise name a folder).
std::string PlaceFilePath(std::string_view placeText);

// "51.32N": two digits of whole degrees of the size, ".", two digits of
// hundredths, then "N" above 0, else "S". The hundredths are counted with a
// margin of 1/100 of a hundredth so that a float stored just below a whole
// number of minutes (51.3199995 for 51.32) still reads as that minute.
std::string PlaceLatitudeText(double latitude);

// "000.07W": three digits of whole degrees, ".", two digits as above, then
// "E" above 0, else "W".
std::string PlaceLongitudeText(double longitude);

// "  " + the trimmed name + "  " + latitude text + "  " + longitude text.
std::string PlaceListLine(const PlaceRecord& record);

}  // namespace chart
