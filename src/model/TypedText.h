// TypedText.h: the small text rules shared by the place, time-zone and
// daylight-saving lookups.
//
// Exports TrimBlanks and ToCapitals (ASCII); TextPiece and TextTail (parts
// of a text, characters counted from 1, cut at the text's ends);
// ReadTypedNumber (the number a piece of typed text starts with: a signed
// decimal number up to the first character that cannot belong to it, 0 when
// the piece holds none); NumberText and SingleText (a number's shortest
// decimal text, for doubles and for the single-precision values of the data
// files); ReadListLines (the lines of a list file such as
// "\data\timezone.txt", up to its end or a line "^"); ReadSingleLE and
// AppendSingleLE (the little-endian IEEE-754 single-precision numbers of the
// place and daylight-saving records). Plain C++; no Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace chart {

// The text without the blanks (spaces and tabs) around it.
std::string TrimBlanks(std::string_view text);

// The text with a..z in capitals; every other character unchanged.
std::string ToCapitals(std::string_view text);

// Characters first .. first + count - 1 (first counts from 1); the part that
// lies outside the text is left out, so a short text gives a shorter piece.
std::string TextPiece(std::string_view text, std::size_t first, std::size_t count);

// The last count characters (all of a shorter text).
std::string TextTail(std::string_view text, std::size_t count);

// Leading blanks are skipped; then an optional sign, digits, and an optional
// decimal point with more digits. "5W" gives 5, "-05" gives -5, "12.5x" gives
// 12.5, and "", "W" or "." give 0. No exponent is read.
double ReadTypedNumber(std::string_view text);

// The shortest decimal text that reads back as the value: 0.5 gives "0.5",
// 2 gives "2", -5 gives "-5"; a negative zero gives "0".
std::string NumberText(double value);

// The same for a single-precision value: the float 0.1f gives "0.1".
std::string SingleText(float value);

// The lines of the text file at hostPath up to its end or up to a line that
// is "^" after trimming (that line and the rest are left out); the CR of
// CR LF line ends is dropped. Empty when the file cannot be read.
std::vector<std::string> ReadListLines(const std::string& hostPath);

// The single at bytes[at .. at + 3], least significant byte first.
float ReadSingleLE(std::string_view bytes, std::size_t at);

// Appends the four bytes of value, least significant first.
void AppendSingleLE(std::string& bytes, float value);

}  // namespace chart
