// ChartLine.cpp: the chart record line, the list entry and the User chart
// text.
#include "model/ChartLine.h"

#include <cmath>
#include <cstdio>

#include "model/TypedText.h"
#include "model/ReadField.h"

namespace chartfiles {

namespace {

constexpr int kBirthFieldCount = 14;
constexpr char kRecordTrailer[] = " ,  ,  ,  ";
constexpr std::size_t kEntryGap = 50;          // blanks between name and position
constexpr std::size_t kMaxPositionDigits = 9;  // keeps the position in an int
constexpr double kLargestYearSize = 32766;     // a roll-over still fits 16 bits
constexpr double kLargestShiftHours = 24;      // daylight saving, zone

// Drops trailing zeros of a fixed-point text, and the point when nothing
// follows it.
std::string WithoutTrailingZeros(std::string text) {
  // In a text without a point the final zeros count, so "1000" must stay whole. With a point, the
  // loop below stops there at the latest.
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// A value outside %g's fixed range (below 1e-5 or from 1e15 on) in plain
// digits, at most 15 significant.
std::string FixedText(double value) {
  char text[512];
  // The value must be finite and not 0, which RecordNumber ensures before calling. For 0.000012
  // the exponent is -5, giving 19 decimals and so 15 significant digits; stripping the zeros
  // leaves "0.000012".
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  int decimals = exponent >= 14 ? 0 : 14 - exponent;
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return WithoutTrailingZeros(text);
}

// A birth field must also fit the 16-bit working copy it is truncated into.
std::optional<double> NumberField(model::FieldInput& in) {
  std::optional<std::string> field = model::ReadField(in);
  // The 16-bit reading serves only as a test; the value returned comes from the second parse,
  // which keeps the fraction.
  if (!field || !model::ParseInt16Field(*field)) return std::nullopt;
  return model::ParseNumberField(*field);
}

}  // namespace

bool BirthFieldInRange(int field, double value) {
  // Both comparisons are false for NaN, so the bounded fields refuse it without a separate test.
  auto within = [value](double low, double high) { return value >= low && value <= high; };
  switch (field) {
    case chart::kHour: return within(0, 23);
    case chart::kMinute: return within(0, 59);
    case chart::kDay: return within(1, 31);
    case chart::kMonth: return within(1, 12);
    case chart::kYear: return within(-kLargestYearSize, kLargestYearSize);
    case chart::kDaylightSaving:
    case chart::kZoneHours: return within(-kLargestShiftHours, kLargestShiftHours);
    default: return std::isfinite(value);
  }
}

std::string StoredText(const std::string& text) {
  std::string stored = text;
  for (char& c : stored) {
    // Each character is replaced by one other, so the length stays the same and a CR LF pair
    // becomes two blanks.
    if (c == ',') c = ';';
    if (c == '\r' || c == '\n') c = ' ';
  }
  if (!stored.empty() && stored[0] == '"') stored[0] = '\'';
  return stored;
}

std::string RecordNumber(double value) {
  // Catches -0 as well, and keeps FixedText from taking the logarithm of 0.
  if (!std::isfinite(value) || value == 0) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", value);
  std::string shortest = text;
  // 1e15 prints as "1e+15" under %.15g and is formed again as "1000000000000000".
  if (shortest.find('e') != std::string::npos) shortest = FixedText(value);
  return shortest == "-0" ? "0" : shortest;
}

std::string ChartRecordLine(const StoredChart& stored) {
  // Trimming comes first, so a double quote that stood behind leading blanks is now the first
  // character and gets replaced.
  std::string line = StoredText(chart::TrimBlanks(stored.name)) + ",";
  for (int i = 1; i <= kBirthFieldCount; ++i) line += RecordNumber(stored.birth[i]) + ",";
  return line + StoredText(stored.place) + kRecordTrailer;
}

std::optional<StoredChart> ParseChartRecordLine(const std::string& line) {
  model::FieldInput in{line, 0};
  StoredChart stored;
  std::optional<std::string> name = model::ReadField(in);
  if (!name) return std::nullopt;
  stored.name = *name;
  for (int i = 1; i <= kBirthFieldCount; ++i) {
    std::optional<double> value = NumberField(in);
    // One bad field rejects the whole line, so the caller never gets a partly filled chart.
    if (!value || !BirthFieldInRange(i, *value)) return std::nullopt;
    stored.birth[i] = *value;
  }
  stored.place = model::ReadField(in).value_or("");
  return stored;
}

std::string ListEntry(const std::string& line, int position) {
  std::string trimmed = chart::TrimBlanks(line);
  // Without a comma, find gives npos and the whole trimmed line is the name.
  return trimmed.substr(0, trimmed.find(',')) + std::string(kEntryGap, ' ') +
         std::to_string(position);
}

int EntryPosition(const std::string& entry) {
  std::string text = chart::TrimBlanks(entry);
  std::size_t digits = 0;
  // Counts digits back from the end and stops at the first other character: "Ann 1990   7" gives
  // 7.
  while (digits < text.size() && text[text.size() - 1 - digits] >= '0' &&
         text[text.size() - 1 - digits] <= '9')
    ++digits;
  // Ten digits could exceed an int and make stoi throw, so such an entry counts as having no
  // position.
  if (digits == 0 || digits > kMaxPositionDigits) return 0;
  return std::stoi(text.substr(text.size() - digits));
}

std::string EntryName(const std::string& entry) {
  // An entry without three blanks in a row is returned whole; a name that contains such a run is
  // cut there.
  return entry.substr(0, entry.find("   "));
}

std::string UserChartText(const StoredChart& stored) {
  // With line breaks replaced, a name cannot spread over two lines and shift the numbers after it.
  std::string text = StoredText(stored.name) + "\r\n";
  for (int i = 1; i <= kBirthFieldCount; ++i) text += RecordNumber(stored.birth[i]) + "\r\n";
  return text + StoredText(stored.place) + "\r\n";
}

}  // namespace chartfiles
