// CharacterSet.cpp: UTF-8 and OEM (code page 437) text to the program's
// Latin-1 text.
//
// Sources: the code page 437 table as published with the IBM PC character
// set; UTF-8 as in RFC 3629 (no overlong forms, no surrogates, nothing
// above U+10FFFF).
#include "output/CharacterSet.h"

#include <array>
#include <cstdint>

namespace output {

namespace {

// Code page 437 bytes 0x80..0xFF in the program's set. Letters and signs
// that Latin-1 has keep their meaning; box drawing becomes "+", "-" and
// "|", shading and blocks "#", Greek and mathematical signs without a
// Latin-1 form "?".
constexpr std::array<unsigned char, 128> kOemHigh = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, 'P',  'f',
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAC, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    '#',  '#',  '#',  '|',  '+',  '+',  '+',  '+',  '+',  '+',  '|',  '+',  '+',  '+',  '+',  '+',
    '+',  '+',  '+',  '+',  '-',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '-',  '+',  '+',
    '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '#',  '#',  '#',  '#',  '#',
    '?',  0xDF, '?',  '?',  '?',  '?',  0xB5, '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',
    '=',  0xB1, '?',  '?',  '?',  '?',  0xF7, '?',  0xB0, 0xB7, 0xB7, '?',  'n',  0xB2, '#',  ' '};
static_assert(kOemHigh.size() == 128);

constexpr unsigned char kTab = 0x09, kLineFeed = 0x0A, kReturn = 0x0D, kDelete = 0x7F;
constexpr char32_t kByteOrderMark = 0xFEFF;

// A byte the windows cannot show as a character becomes a blank.
char Visible(unsigned char c) {
  bool control = c < 0x20 && c != kTab && c != kLineFeed && c != kReturn;
  if (control || c == kDelete || (c >= 0x80 && c <= 0x9F)) return ' ';
  return static_cast<char>(c);
}

// A code point beyond Latin-1, as the program's text.
std::string NearestText(char32_t cp) {
  switch (cp) {
    case 0x2018: case 0x2019: case 0x201A: case 0x2032: return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0x2033: return "\"";
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2212: return "-";
    case 0x2026: return "...";
    case 0x2022: case 0x2219: return std::string(1, static_cast<char>(0xB7));
    default: return "?";
  }
}

// Length of the UTF-8 sequence led by c, 0 for a byte that cannot lead.
int SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

// Decodes the sequence at bytes[i]; false when it is not valid UTF-8.
bool DecodeAt(std::string_view bytes, std::size_t i, char32_t& cp, int& length) {
  auto lead = static_cast<unsigned char>(bytes[i]);
  length = SequenceLength(lead);
  if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) return false;
  if (length == 1) {
    cp = lead;
    return true;
  }
  cp = lead & (0xFF >> (length + 1));
  for (int k = 1; k < length; ++k) {
    auto c = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
  bool overlong = cp < kLeast[static_cast<std::size_t>(length)];
  bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  return !overlong && !surrogate && cp <= 0x10FFFF;
}

}  // namespace

bool IsUtf8Text(std::string_view bytes) {
  bool multiByte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    int length = 0;
    if (!DecodeAt(bytes, i, cp, length)) return false;
    multiByte = multiByte || length > 1;
    i += static_cast<std::size_t>(length);
  }
  return multiByte;
}

std::string Utf8ToProgramText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    int length = 0;
    if (!DecodeAt(bytes, i, cp, length)) {
      text += '?';
      ++i;
      continue;
    }
    bool mark = cp == kByteOrderMark && i == 0;
    i += static_cast<std::size_t>(length);
    if (mark) continue;
    if (cp <= 0xFF) {
      text += Visible(static_cast<unsigned char>(cp));
    } else {
      text += NearestText(cp);
    }
  }
  return text;
}

std::string OemToProgramText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char ch : bytes) {
    auto c = static_cast<unsigned char>(ch);
    text += c < 0x80 ? Visible(c) : static_cast<char>(kOemHigh[c - 0x80]);
  }
  return text;
}

std::string ProgramTextFromFile(std::string_view bytes, TextOrigin origin) {
  if (IsUtf8Text(bytes)) return Utf8ToProgramText(bytes);
  if (origin == TextOrigin::Outside) return OemToProgramText(bytes);
  std::string text;
  text.reserve(bytes.size());
  for (char ch : bytes) text += Visible(static_cast<unsigned char>(ch));
  return text;
}

}  // namespace output
