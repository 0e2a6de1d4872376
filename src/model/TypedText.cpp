// TypedText.cpp: trimming, capitals, pieces of text and typed numbers.
#include "model/TypedText.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/Files.h"

namespace chart {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends the digits at text[pos...] to number, moving pos past them.
void TakeDigits(std::string_view text, std::size_t& pos, std::string& number) {
  while (pos < text.size() && IsDigit(text[pos])) number += text[pos++];
}

template <typename T>
std::string ShortestText(T value) {
  // Catches negative zero too, which to_chars would write as "-0".
  if (value == 0) return "0";
  char buffer[64];
  // Without a format argument to_chars takes the shorter of plain and exponent notation, so 100000
  // becomes "1e+05". T stays float for singles; widened to double, 0.1f would show its extra
  // digits.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  // For a text of blanks only, first has reached last, and the piece is empty.
  return std::string(text.substr(first, last - first));
}

std::string ToCapitals(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string TextPiece(std::string_view text, std::size_t first, std::size_t count) {
  // Position 0 would wrap around in first - 1, and a start beyond the end could make substr throw.
  // A count that is too large needs no test, since substr cuts it.
  if (first < 1 || first > text.size()) return "";
  return std::string(text.substr(first - 1, count));
}

std::string TextTail(std::string_view text, std::size_t count) {
  return std::string(text.size() <= count ? text : text.substr(text.size() - count));
}

// Copies only the characters that may belong to the number and then converts the copy, so
// exponents and words such as "inf" never reach from_chars.
double ReadTypedNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  std::string number;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    // A plus sign is skipped but not copied, because from_chars does not accept one.
    if (text[pos] == '-') number += '-';
    ++pos;
  }
  TakeDigits(text, pos, number);
  if (pos < text.size() && text[pos] == '.') {
    number += '.';
    ++pos;
    TakeDigits(text, pos, number);
  }
  double value = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // A copy without digits ("", "-" or ".") fails to convert and gives 0, as does a number outside
  // the range of a double.
  return result.ec == std::errc() ? value : 0;
}

std::string NumberText(double value) { return ShortestText(value); }

std::string SingleText(float value) { return ShortestText(value); }

std::vector<std::string> ReadListLines(const std::string& hostPath) {
  std::vector<std::string> lines;
  std::optional<std::string> bytes = platform::ReadFileBytes(hostPath);
  if (!bytes) return lines;
  std::istringstream in(*bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Tested before the line is stored, so the mark stays out of the list. Blank lines are kept.
    if (TrimBlanks(line) == "^") break;
    lines.push_back(line);
  }
  return lines;
}

// The caller must make sure that four bytes exist from at onwards; nothing is checked here.
float ReadSingleLE(std::string_view bytes, std::size_t at) {
  std::uint32_t bits = 0;
  // Runs from the highest byte down: 00 00 80 3F builds 0x3F800000, which is 1.0. The cast to
  // unsigned char keeps bytes from 0x80 up from being sign-extended over the others.
  for (std::size_t k = 4; k-- > 0;) bits = (bits << 8) | static_cast<unsigned char>(bytes[at + k]);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void AppendSingleLE(std::string& bytes, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // Shifting the value, not copying its memory, gives the same byte order on every host, as
  // ReadSingleLE expects.
  for (int k = 0; k < 4; ++k) bytes += static_cast<char>((bits >> (8 * k)) & 0xff);
}

}  // namespace chart
