// Places.h: the place files and the place list of the Data Entry dialog.
//
// Exports the 37-byte place record (PlaceRecord, DecodePlaceRecord,
// EncodePlaceRecord), the place file of a typed place (PlaceFilePath), the
// texts of a position (PlaceLatitudeText, PlaceLongitudeText), the lines of
// the place list (PlaceListLines, the filler of the "Select Entry" list of
// kind 1) and the fields a chosen line fills (TakePlace). The place search
// of the Data Entry dialog is PlaceListLines, the selection list, then
// TakePlace.
//
// Place files: the program folder + "\wldf\" + an initial; fixed records of
// a 25-byte name padded with blanks and three little-endian IEEE-754
// single-precision numbers A, B, C. Latitude = A + C and longitude = B - C,
// both in the form degrees + minutes / 100 (51.32 is 51 degrees 32 minutes),
// north and east positive. No dialogs here: results are returned as values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// The lines of the place list for the place text of the Data Entry dialog:
// empty when the text (trimmed) is empty or its place file does not exist;
// else the title "        Geographical Data  ", a blank line, and for each
// record, in file order, whose name (trimmed, in capitals) begins with the
// key (the first three characters of the text in capitals) the line
// "  " + name + "  " + latitude text + "  " + longitude text; when none
// matched, "    Sorry no Data found for " + the text.
std::vector<std::string> PlaceListLines(std::string_view placeText);

// What a line chosen from the place list puts into the Data Entry fields.
struct PlaceFields {
  bool taken = false;     // false: the line was empty and nothing changes
  std::string place;      // the line (trimmed) without its last 15 characters
  std::string latitude;   // the first 7 of those 15, trimmed
  std::string longitude;  // the last 8 of them, trimmed
};
PlaceFields TakePlace(std::string_view chosenLine);

}  // namespace chart
