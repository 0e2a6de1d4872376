// ReadField.cpp: the field rule, the line rule and numeric fields of the
// program's text data files.
#include "model/ReadField.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Files.h"

namespace model {

namespace {

// Where a field's value lies in the input and where the next field starts.
struct FieldSpan {
  std::size_t begin;
  std::size_t end;
  std::size_t next;
};

// Drops a carriage return that stands directly before the line feed at lf.
std::size_t DropCarriageReturn(const std::string& s, std::size_t begin,
                               std::size_t lf) {
  return (lf > begin && s[lf - 1] == '\r') ? lf - 1 : lf;
}

FieldSpan UnquotedSpan(const std::string& s, std::size_t begin) {
  std::size_t stop = s.find_first_of(",\n", begin);
  if (stop == std::string::npos) return {begin, s.size(), s.size()};
  std::size_t end = s[stop] == '\n' ? DropCarriageReturn(s, begin, stop) : stop;
  return {begin, end, stop + 1};
}

// begin is the character after the opening quote. A quote directly before a
// comma closes the field; so does a quote directly before the line end or the
// end of the file, since nothing can follow it there.
FieldSpan QuotedSpan(const std::string& s, std::size_t begin) {
  std::size_t i = begin;
  while (i < s.size() && s[i] != '\n' &&
         !(s[i] == '"' && i + 1 < s.size() && s[i + 1] == ',')) {
    ++i;
  }
  if (i < s.size() && s[i] == '"') return {begin, i, i + 2};
  std::size_t end = i < s.size() ? DropCarriageReturn(s, begin, i) : i;
  std::size_t next = i < s.size() ? i + 1 : i;
  if (end > begin && s[end - 1] == '"') --end;
  return {begin, end, next};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when text is -?digits[.digits] with at least one digit in all.
bool IsDecimalNumber(const std::string& text) {
  std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  return digits > 0 && i == text.size();
}

std::string TrimBlanks(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<FieldInput> OpenFieldInput(const std::string& hostPath) {
  std::optional<std::string> bytes = platform::ReadFileBytes(hostPath);
  if (!bytes) return std::nullopt;
  return FieldInput{std::move(*bytes), 0};
}

std::optional<std::string> ReadField(FieldInput& in) {
  const std::string& s = in.bytes;
  if (in.pos >= s.size()) return std::nullopt;
  FieldSpan span = s[in.pos] == '"' ? QuotedSpan(s, in.pos + 1)
                                    : UnquotedSpan(s, in.pos);
  in.pos = span.next;
  std::size_t length = std::min(span.end - span.begin, kMaxFieldLength);
  return s.substr(span.begin, length);
}

std::optional<std::string> ReadLine(FieldInput& in) {
  const std::string& s = in.bytes;
  if (in.pos >= s.size()) return std::nullopt;
  std::size_t begin = in.pos;
  std::size_t lf = s.find('\n', begin);
  if (lf == std::string::npos) {
    in.pos = s.size();
    return s.substr(begin);
  }
  in.pos = lf + 1;
  return s.substr(begin, DropCarriageReturn(s, begin, lf) - begin);
}

std::optional<double> ParseNumberField(const std::string& field) {
  std::string text = TrimBlanks(field);
  if (!IsDecimalNumber(text)) return std::nullopt;
  double value = 0;
  // from_chars does not take "5." or ".5" in every library; pad them.
  std::string padded = text;
  if (padded.back() == '.') padded += '0';
  std::size_t dot = padded.find('.');
  if (dot != std::string::npos && (dot == 0 || padded[dot - 1] == '-')) {
    padded.insert(dot, "0");
  }
  auto [end, ec] = std::from_chars(padded.data(), padded.data() + padded.size(),
                                   value, std::chars_format::fixed);
  if (ec != std::errc() || end != padded.data() + padded.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int16_t> ParseInt16Field(const std::string& field) {
  std::optional<double> value = ParseNumberField(field);
  if (!value) return std::nullopt;
  double whole = std::trunc(*value);
  if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

std::string MissingFileMessage(const std::string& what,
                               const std::string& programPath) {
  return DamagedFileMessage(what, programPath, "is missing or cannot be read");
}

std::string DamagedFileMessage(const std::string& what,
                               const std::string& programPath,
                               const std::string& problem) {
  return "The " + what + " \"" + programPath + "\" " + problem + " (" +
         platform::ProgramPath(programPath) + ").";
}

std::string QuoteField(const std::string& field) {
  constexpr std::size_t kShown = 40;
  return "\"" + field.substr(0, kShown) + (field.size() > kShown ? "...\"" : "\"");
}

}  // namespace model
