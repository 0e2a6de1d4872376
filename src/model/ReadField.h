// ReadField.h: the field rule and the line rule of the program's text data
// files ("\data\kes8.dat", "\data\kestrel.dat", "\dat2\hs.dat", the chart
// files), and the result type of the data-file loaders.
//
// Sections, in this order:
//   1. FieldInput and OpenFieldInput: a text file held whole, read from the
//      front.
//   2. ReadField: the next field of a file.
//   3. ReadLine: the next whole line (files read line by line, such as
//      "\data\header.txt").
//   4. ParseNumberField and ParseInt16Field: numeric fields.
//   5. DataFileError and the messages of the data-file loaders.
//
// The field rule: a field ends at a line feed or at a comma; a carriage
// return directly before the line feed is dropped; blanks are kept. A field
// whose first character is a double quote is quoted: the opening quote is
// dropped, commas inside belong to the value, and the field ends at a double
// quote directly followed by a comma or by the line end (that quote is
// dropped) or at a line feed. A field holds at most 255 characters.
// Plain C++; no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace model {

// ---- 1. Input ------------------------------------------------------------

// A text file held whole and the position of the next unread character.
struct FieldInput {
  std::string bytes;
  std::size_t pos = 0;
};

// The whole file at hostPath, positioned at its start; nothing when the
// file does not exist or cannot be read.
std::optional<FieldInput> OpenFieldInput(const std::string& hostPath);

// ---- 2. Fields -------------------------------------------------------------

constexpr std::size_t kMaxFieldLength = 255;

// Reads the next field and moves past the comma or line feed that ends it.
// Returns nothing when the input is used up (reading past the end of the
// file). A field longer than kMaxFieldLength keeps its first 255 characters;
// the rest of it, up to the character that ends it, is skipped.
std::optional<std::string> ReadField(FieldInput& in);

// ---- 3. Lines --------------------------------------------------------------

// Reads the next line whole (commas and quotes included); a carriage return
// directly before the line feed is dropped. The last line counts even when
// no line feed ends it. Returns nothing when the input is used up.
std::optional<std::string> ReadLine(FieldInput& in);

// ---- 4. Numbers ------------------------------------------------------------

// The value of a numeric field: an optional minus sign, digits, and an
// optional decimal point with a fraction (".5" and "5." are accepted), with
// blanks around it tolerated. Anything else (an empty field, letters, an
// exponent, a plus sign) gives nothing.
std::optional<double> ParseNumberField(const std::string& field);

// A numeric field truncated toward zero to a 16-bit integer; nothing when
// the field is not a number or its whole part lies outside -32768..32767.
std::optional<std::int16_t> ParseInt16Field(const std::string& field);

// ---- 5. Results ------------------------------------------------------------

// The outcome of a data-file operation: empty when it succeeded, otherwise
// the message to show the user, naming the file.
using DataFileError = std::optional<std::string>;

// "The <what> "<programPath>" is missing or cannot be read (<host path>)."
std::string MissingFileMessage(const std::string& what,
                               const std::string& programPath);

// "The <what> "<programPath>" <problem> (<host path>)."; problem reads like
// "is too short: it ends after 12 of its 19 lines".
std::string DamagedFileMessage(const std::string& what,
                               const std::string& programPath,
                               const std::string& problem);

// A field as a message quotes it: at most 40 characters, in double quotes.
std::string QuoteField(const std::string& field);

}  // namespace model
