// Colours.h: the colour table, the scheme files and the program colours.
//
// Exports ColourTable (21 colour references, index 0..20; entries 1..19 are
// the named colour items, 0 and 20 unused), the item numbers and their menu
// texts, the scheme file rules (LoadColourFile, LoadColourBytes,
// ColourSchemeBytes), ApplyColourTable and ItemColour (the drawing colours
// derived from the table), the program colours outside the chart pictures
// (TextInk, TextPaper, PanelGrey, ShadeGrey and the fixed reds and greens)
// with SetDefaultColours and ApplyScreenColours, PrinterSchemeFlag, and
// ReloadDefaultColourTable, the colour step of the orb settings loader.
// The table, the drawing colours, the line styles, the flag and the program
// colours are members of the program state (model::Program.display,
// start-up values and kColourItems, kColourEntries and LineStyleRow in
// model/DisplayState.h).
//
// A colour reference is 32 bits with red in the lowest byte, then green,
// then blue, the highest byte 0. A scheme file (".col") is exactly the 84
// bytes of the table: 21 little-endian 32-bit values, entry 0 first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/ProgramState.h"
#include "platform/Bitmap.h"

namespace display {

// ---- The colour items ------------------------------------------------------

enum ColourItem : int {
  kMainScreen = 1, kWheelFill = 2, kOuterWheelFlash = 3, kScaleSegment = 4,
  kWheelSpokes = 5, kZodiacCusps = 6, kZodiacGlyphs = 7, kPlanets = 8,
  kAscMc = 9, kTextMainData = 10, kMainDataShadow = 11, kTextHeaderLines = 12,
  kHeaderLinesShadow = 13, kTextGeneral = 14, kScaleLines = 15,
  kHarmoniousLines = 16, kStressfulLines = 17, kNeutralAspects = 18,
  kMinorAspects = 19
};
constexpr int kSchemeFileBytes = 4 * kColourEntries;

// The texts of the item menu " Select Item ": the 19 items, then
// "SA&VE Display" (20) and "E&XIT" (21); index 1..21.
extern const std::array<std::string, 22> ColourItemTexts;
constexpr int kSaveDisplayItem = 20;
constexpr int kExitItem = 21;

// ---- The colour table ------------------------------------------------------

// All 0 (black) until a scheme is loaded.
inline std::array<std::uint32_t, kColourEntries>& ColourTable = model::Program.display.ColourTable;

// The colour reference of a colour and back.
std::uint32_t ColourRef(platform::Colour colour);
platform::Colour FromColourRef(std::uint32_t ref);

// The 84 bytes of the table as a scheme file holds them.
std::string ColourSchemeBytes();

// Copies the bytes of a scheme file into the table from entry 0. A file of
// fewer than 84 bytes leaves the entries beyond its end as they were; bytes
// past the 84th are ignored.
void LoadColourBytes(const std::string& bytes);

// Loads the scheme file at a program path ("\data\default.col") or, with
// hostPath, at a host path. When the file cannot be read the table is left
// as it is; returns whether it was loaded (the display's LoadColourScheme
// also says so in the output window).
bool LoadColourFile(const std::string& programPath);
bool LoadColourHostFile(const std::string& hostPath);

// Writes the 84 bytes of the table to a host file, replacing it whole (a
// temporary file renamed over it). Returns false when the write failed;
// the old file is then untouched.
bool SaveColourFile(const std::string& hostPath);

// ---- Drawing colours -------------------------------------------------------

// Derives the drawing colours of items 1..19 from the table.
void ApplyColourTable();

// The drawing colour of item 1..19 as last applied (black for any other
// number).
platform::Colour ItemColour(int item);

// The colour step of the orb settings loader: "\DATA\default.col" is loaded
// into the table, when it exists, without being applied.
void ReloadDefaultColourTable();

// ---- Aspect line styles ---------------------------------------------------

// The pen style of aspects 1..10 on the wheels: 0 solid, 2 dotted; 3
// dash-dot is used only while printing. The colour schemes choose the row.
constexpr std::int16_t kSolidLine = 0;
constexpr std::int16_t kDottedLine = 2;
constexpr std::int16_t kDashDotLine = 3;

// AspectLineStyles[a], aspects 1..10.
inline std::array<std::int16_t, 11>& AspectLineStyles = model::Program.display.AspectLineStyles;

// The row of aspect line styles the colour scheme asked for last.
inline LineStyleRow& LineStylesInForce = model::Program.display.LineStylesInForce;

// The standard row (with the default colours): Semi-square and
// Sesqiquadrate dotted.
void InstallStandardLineStyles();

// The contrast row (with a black-on-white scheme): Opposition, Square,
// Inconjunct, Semi-square and Sesqiquadrate dotted.
void InstallContrastLineStyles();

// 1 while the printer screen is in force: text shadows collapse.
inline int& PrinterSchemeFlag = model::Program.display.PrinterSchemeFlag;

// ---- Program colours -------------------------------------------------------

// The text of text windows, the chart panel.
inline platform::Colour& TextInk = model::Program.display.TextInk;
// The background of text windows.
inline platform::Colour& TextPaper = model::Program.display.TextPaper;
// The toolbar strip, the profile screen.
inline platform::Colour& PanelGrey = model::Program.display.PanelGrey;
// The animation.
inline platform::Colour& ShadeGrey = model::Program.display.ShadeGrey;

constexpr platform::Colour kRed{255, 0, 0};          // eclipse notes
constexpr platform::Colour kDarkRed{140, 0, 0};      // rules of listings
constexpr platform::Colour kGreen{0, 210, 0};
constexpr platform::Colour kBrightGreen{0, 255, 0};

// The program colours' start values, and the standard aspect line styles.
void SetDefaultColours();

// TextInk := item 1, ShadeGrey := item 3, PanelGrey := item 5,
// TextPaper := item 7, from the drawing colours in force.
void ApplyScreenColours();

}  // namespace display
