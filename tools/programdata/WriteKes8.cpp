// WriteKes8.cpp: writes the program data file "\data\kes8.dat" from the
// tables of Kes8Table.h.
//
// Usage: write_kes8 OUTPUT. Writes the 385 fields in block order with CR LF
// line ends: a conjunction row, a block of numbers or a third of a zone
// column per line, one name per line. Numbers are written in their shortest
// decimal form that reads back to the same double. A name is quoted when it
// holds a comma or begins with a double quote. Exit status 0 when the file
// was written, 1 on a bad argument, a name the field rule cannot carry, or
// a write error.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "Kes8Table.h"

namespace {

constexpr std::size_t kMaxFieldLength = 255;

constexpr bool ValidConjunctionCodes() {
  for (const auto& row : kes8::kConjunctionNature) {
    for (int code : row) {
      if (code < 0 || code > 2) return false;
    }
  }
  return true;
}
static_assert(ValidConjunctionCodes(), "conjunction natures are 0, 1 or 2");

constexpr bool ValidDignityCodes() {
  for (std::string_view codes : kes8::kDignityCodes) {
    if (codes.size() != 12) return false;
    for (char c : codes) {
      if (c < '0' || c > '0' + static_cast<int>(kes8::kDignityNames.size())) {
        return false;
      }
    }
  }
  return true;
}
static_assert(ValidDignityCodes(), "twelve dignity digits 0..6 per point");

constexpr int kFieldCount =
    10 * 14 + kes8::kReservedNumbers.size() + kes8::kMonthLengths.size() +
    kes8::kAspectAngles.size() + kes8::kTraitNames.size() +
    kes8::kDignityCodes.size() + kes8::kDignityNames.size() +
    kes8::kPlanetNames.size() + kes8::kAspectNames.size() +
    kes8::kSignNames.size() + kes8::kReservedFields.size() +
    4 * kes8::kZones.size();
static_assert(kFieldCount == 385, "the program reads exactly 385 fields");

std::string ShortestDecimal(double value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  (void)ec;
  return std::string(text, end);
}

// The field as the file carries it, or nothing when the field rule cannot
// carry it (a line break inside, a quote before a comma, too long).
bool EncodeName(std::string_view name, std::string& field) {
  if (name.size() > kMaxFieldLength ||
      name.find_first_of("\r\n") != std::string_view::npos ||
      name.find("\",") != std::string_view::npos) {
    return false;
  }
  bool quote = name.find(',') != std::string_view::npos ||
               (!name.empty() && name.front() == '"');
  field = quote ? "\"" + std::string(name) + "\"" : std::string(name);
  return true;
}

// Writes the values comma-separated, perLine to a line.
template <typename Values>
void WriteNumbers(std::string& out, const Values& values, std::size_t perLine) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    out += ShortestDecimal(static_cast<double>(values[k]));
    bool lineEnd = (k + 1) % perLine == 0 || k + 1 == values.size();
    out += lineEnd ? "\r\n" : ",";
  }
}

template <typename Names>
bool WriteNames(std::string& out, const Names& names) {
  for (std::string_view name : names) {
    std::string field;
    if (!EncodeName(name, field)) {
      std::cerr << "write_kes8: cannot write the name \"" << name << "\"\n";
      return false;
    }
    out += field + "\r\n";
  }
  return true;
}

template <typename Member>
void WriteZoneColumn(std::string& out, Member column) {
  std::array<double, kes8::kZones.size()> values{};
  for (std::size_t k = 0; k < values.size(); ++k) {
    values[k] = kes8::kZones[k].*column;
  }
  WriteNumbers(out, values, 11);
}

bool BuildFile(std::string& out) {
  for (const auto& row : kes8::kConjunctionNature) WriteNumbers(out, row, 14);
  WriteNumbers(out, kes8::kReservedNumbers, 13);
  WriteNumbers(out, kes8::kMonthLengths, 12);
  WriteNumbers(out, kes8::kAspectAngles, 8);
  if (!WriteNames(out, kes8::kTraitNames) ||
      !WriteNames(out, kes8::kDignityCodes) ||
      !WriteNames(out, kes8::kDignityNames) ||
      !WriteNames(out, kes8::kPlanetNames) ||
      !WriteNames(out, kes8::kAspectNames) ||
      !WriteNames(out, kes8::kSignNames)) {
    return false;
  }
  WriteNumbers(out, kes8::kReservedFields, 3);
  WriteZoneColumn(out, &kes8::Zone::lowerDeg);
  WriteZoneColumn(out, &kes8::Zone::upperDeg);
  WriteZoneColumn(out, &kes8::Zone::offsetHours);
  std::array<std::string_view, kes8::kZones.size()> names{};
  for (std::size_t k = 0; k < names.size(); ++k) names[k] = kes8::kZones[k].name;
  return WriteNames(out, names);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_kes8 OUTPUT\n";
    return 1;
  }
  std::string text;
  if (!BuildFile(text)) return 1;
  std::filesystem::path output(argv[1]);
  std::error_code ec;
  if (output.has_parent_path()) {
    std::filesystem::create_directories(output.parent_path(), ec);
  }
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) {
    std::cerr << "write_kes8: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}
