// MakeColours.cpp: writes the installed colour schemes.
//
// Usage: make_colours SCHEMES.txt OUTPUT_FOLDER
//
// Reads the table of schemes.txt (item number, one #rrggbb colour per
// scheme, the item's name) and writes "default.col", "mono.col" and
// "mono2.col" into the folder: each the 84 bytes of a colour table, 21
// little-endian 32-bit colour references (red in the lowest byte, then
// green, then blue), entry 0 first; entries 0 and 20 are 0. Every item
// 1..19 must appear exactly once.
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr int kEntries = 21;
constexpr int kItems = 19;
constexpr std::array<const char*, 3> kSchemes{"default.col", "mono.col", "mono2.col"};

using Table = std::array<std::uint32_t, kEntries>;

bool ParseColour(const std::string& text, std::uint32_t& ref) {
  if (text.size() != 7 || text[0] != '#') return false;
  std::uint32_t rgb = 0;
  for (char c : text.substr(1)) {
    int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (v < 0) return false;
    rgb = rgb * 16 + static_cast<std::uint32_t>(v);
  }
  ref = ((rgb >> 16) & 0xff) | (rgb & 0xff00) | ((rgb & 0xff) << 16);
  return true;
}

bool ReadTable(const std::string& path, std::array<Table, 3>& tables) {
  std::ifstream in(path);
  if (!in) return false;
  std::array<bool, kEntries> seen{};
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int item = 0;
    fields >> item;
    bool ok = item >= 1 && item <= kItems && !seen[item];
    for (Table& t : tables) {
      std::string colour;
      fields >> colour;
      ok = ok && ParseColour(colour, t[item]);
    }
    if (!ok) {
      std::cerr << "make_colours: " << path << " line " << lineNumber << " is not a new item with three colours\n";
      return false;
    }
    seen[item] = true;
  }
  for (int item = 1; item <= kItems; ++item)
    if (!seen[item]) {
      std::cerr << "make_colours: item " << item << " is missing from " << path << "\n";
      return false;
    }
  return true;
}

bool WriteScheme(const std::string& path, const Table& table) {
  std::ofstream out(path, std::ios::binary);
  for (std::uint32_t ref : table)
    for (int b = 0; b < 4; ++b) out.put(static_cast<char>((ref >> (8 * b)) & 0xff));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_colours SCHEMES.txt OUTPUT_FOLDER\n";
    return 2;
  }
  std::array<Table, 3> tables{};
  if (!ReadTable(argv[1], tables)) return 1;
  for (std::size_t k = 0; k < kSchemes.size(); ++k)
    if (!WriteScheme(std::string(argv[2]) + "/" + kSchemes[k], tables[k])) {
      std::cerr << "make_colours: cannot write " << kSchemes[k] << "\n";
      return 1;
    }
  return 0;
}
