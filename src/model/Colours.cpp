// Colours.cpp: the colour table, its scheme files and the program colours.
#include "model/Colours.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Files.h"

namespace display {

// Moves a colour scheme through three stages held in the shared program state: file bytes fill the
// colour table, ApplyColourTable turns table entries into drawing colours, and ApplyScreenColours
// copies four of those to the program colours. Loading changes the table alone, so the two later
// steps must follow in that order. The menu texts are indexed by item number, which is why slot 0
// is empty.
const std::array<std::string, 22> ColourItemTexts{
    "",
    "&Main SCREEN",
    "&WHEEL Fill",
    "&Outer Wheel FLASH",
    "Wheel-&SCALE SEGMENT",
    "Wheel-S&POKES",
    "Wheel-Zodiac &CUSPS",
    "&Zodiac GLYPHS",
    "&PLANETS",
    "&ASC / MC",
    "&Text-MAIN DATA",
    "  \"  Main Data- S&HADOW",
    "Text-HEADER &Lines",
    "  \"  H&eader Lines-SHADOW",
    "Te&xt-GENERALScr&een",
    "SCALE L&INES-Inner Wheel",
    "HA&RMONIOUS Aspect Lines",
    "STRESS&FUL Aspect Lines",
    "NE&UTRAL Aspects",
    "MINOR Aspects",
    "SA&VE Display",
    "E&XIT",
};

namespace {

constexpr std::array<std::int16_t, 11> kContrastRow = {0, 0, 2, 0, 2, 0, 2, 0, 2, 2, 0};

// The drawing colours of items 1..19 as last applied.
std::array<platform::Colour, kColourItems + 1>& drawingColours =
    model::Program.display.DrawingColours;

}  // namespace

// Red 192, green 128 and blue 64 give 0x004080C0.
std::uint32_t ColourRef(platform::Colour colour) {
  return std::uint32_t(colour.r) | (std::uint32_t(colour.g) << 8) | (std::uint32_t(colour.b) << 16);
}

platform::Colour FromColourRef(std::uint32_t ref) {
  return {std::uint8_t(ref & 0xff), std::uint8_t((ref >> 8) & 0xff), std::uint8_t((ref >> 16) & 0xff)};
}

std::string ColourSchemeBytes() {
  std::string bytes(kSchemeFileBytes, '\0');
  // Shifting fixes the byte order whatever the machine's own: entry 1 holding 0x004080C0 becomes
  // C0 80 40 00 at offsets 4..7.
  for (int i = 0; i < kColourEntries; ++i)
    for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<char>((ColourTable[i] >> (8 * b)) & 0xff);
  return bytes;
}

void LoadColourBytes(const std::string& bytes) {
  std::size_t count = std::min<std::size_t>(bytes.size(), kSchemeFileBytes);
  for (std::size_t k = 0; k < count; ++k) {
    std::uint32_t& entry = ColourTable[k / 4];
    int shift = static_cast<int>(8 * (k % 4));
    // Just the addressed byte is replaced, so a 6-byte file changes entry 0 and the low two bytes
    // of entry 1. The unsigned char cast stops bytes from 0x80 up sign-extending over the higher
    // bytes.
    entry = (entry & ~(0xffu << shift)) | (std::uint32_t(static_cast<unsigned char>(bytes[k])) << shift);
  }
}

bool LoadColourHostFile(const std::string& hostPath) {
  std::optional<std::string> bytes = platform::ReadFileBytes(hostPath);
  if (!bytes) return false;
  LoadColourBytes(*bytes);
  return true;
}

bool LoadColourFile(const std::string& programPath) {
  return LoadColourHostFile(platform::ProgramPath(programPath));
}

bool SaveColourFile(const std::string& hostPath) {
  return platform::WriteFileAtomic(hostPath, ColourSchemeBytes());
}

void InstallStandardLineStyles() {
  AspectLineStyles = kStandardLineStyles;
  LineStylesInForce = LineStyleRow::kStandard;
}

void InstallContrastLineStyles() {
  // The row and its marker are set together so that LineStylesInForce keeps describing the
  // installed row.
  AspectLineStyles = kContrastRow;
  LineStylesInForce = LineStyleRow::kContrast;
}

void ApplyColourTable() {
  for (int item = 1; item <= kColourItems; ++item) drawingColours[item] = FromColourRef(ColourTable[item]);
}

platform::Colour ItemColour(int item) {
  // Slot 0 exists in the array but is no item, so it is refused along with numbers past 19.
  if (item < 1 || item > kColourItems) return {};
  return drawingColours[item];
}

void ReloadDefaultColourTable() {
  std::string path = platform::ProgramPath("\\DATA\\default.col");
  if (std::optional<std::string> bytes = platform::ReadFileBytes(path)) LoadColourBytes(*bytes);
}

// Leaves the colour table and the drawing colours as they are.
void SetDefaultColours() {
  TextInk = kStartTextInk;
  TextPaper = kStartTextPaper;
  PanelGrey = kStartPanelGrey;
  ShadeGrey = kStartShadeGrey;
  InstallStandardLineStyles();
}

void ApplyScreenColours() {
  TextInk = ItemColour(kMainScreen);
  ShadeGrey = ItemColour(kOuterWheelFlash);
  PanelGrey = ItemColour(kWheelSpokes);
  TextPaper = ItemColour(kZodiacGlyphs);
}

}  // namespace display
