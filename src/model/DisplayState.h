// DisplayState.h: the state of the chart display, with its start-up values.
//
// Exports the types of the display's tables and DisplayTables
// (model::Program.display), in three parts:
//   - the colour table, the drawing colours derived from it, the aspect line
//     styles and the program colours (named in model/Colours.h), with
//     kColourItems, kColourEntries, LineStyleRow, kStandardLineStyles and
//     the program colours' start values;
//   - the glyph and background bitmaps (model/Glyphs.h), with the master
//     drawings and the glyphs drawn down from them; empty until start-up
//     loads them;
//   - what the chart display keeps between drawings: the geometry in force
//     and the print settings (display/Geometry.h), the glyph slots and the
//     eclipse flag (display/WheelPlanets.h), the test readings of the aspect
//     link (display/AspectLink.h), the Planetary Data listing
//     (display/PlanetaryData.h), the hub's Sun-Moon aspect
//     (display/AspectLines.h), and the zone text and the rotation noted for
//     the house-system label (display/ChartHeader.h).
// Data types only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/Bitmap.h"

namespace display {

// ---- Colours -----------------------------------------------------------------

constexpr int kColourItems = 19;
constexpr int kColourEntries = 21;            // index 0..20

// The rows of aspect line styles a colour scheme asks for.
enum class LineStyleRow { kStandard, kContrast };

// The standard row, aspects 1..10: Semi-square and Sesqiquadrate dotted (2).
constexpr std::array<std::int16_t, 11> kStandardLineStyles = {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0};

// The program colours' start values.
constexpr platform::Colour kStartTextInk{0, 0, 0};
constexpr platform::Colour kStartTextPaper{252, 252, 252};
constexpr platform::Colour kStartPanelGrey{192, 192, 192};
constexpr platform::Colour kStartShadeGrey{130, 130, 130};

// ---- Bitmaps -----------------------------------------------------------------

using SignGlyphTable = std::array<std::array<platform::Bitmap, 4>, 15>;
using PlanetGlyphTable = std::array<std::array<platform::Bitmap, 5>, 15>;
using AspectGlyphTable = std::array<std::array<platform::Bitmap, 2>, 17>;
// The master drawings, index [glyph kind][row 1..16].
using MasterGlyphTable = std::array<std::array<platform::Bitmap, 17>, 3>;
// Glyphs drawn down from their masters, by (kind, row, width, height).
using StretchedGlyphCache = std::map<std::tuple<int, int, int, int>, platform::Bitmap>;

struct BackgroundBitmapSet {
  platform::Bitmap captureIndicator;   // "df2"
  platform::Bitmap captureBanner;      // "fi" or "fim"
  platform::Bitmap background;         // "a25"

  bool operator==(const BackgroundBitmapSet&) const = default;
};

// ---- The chart display ---------------------------------------------------------

struct ChartGeometry {
  double CX = 0, CY = 0;       // centre (shifted by ShiftWheelCentre)
  double S = 0;                // size unit: the smaller half-size, taken unshifted
  double SX = 0, SY = 0;       // pixels per virtual unit
  double cellWidth = 0, cellHeight = 0;   // the chart font's character cell
  double S480 = 0;             // glyph unit: 2 S / 480
  double GlyphSize = 0;        // side of a stretched glyph
  int width = 0, height = 0;   // client size (or page) in pixels
  bool maximised = false;      // the window is maximised

  bool operator==(const ChartGeometry&) const = default;
};

// Printing and its options (the printing subsystem sets them while a chart
// is printed; all off otherwise).
struct PrintSettings {
  bool printing = false;
  int pageWidth = 0, pageHeight = 0;
  bool suppressHardFill = false;     // "Suppress Hard Fill"
  bool fullPresentation = false;     // " Full Presentation Chart"
  bool fullResolution = false;       // print resolution "100%"

  bool operator==(const PrintSettings&) const = default;
};

constexpr int kGlyphRows = 14;    // rows 0..13
constexpr int kGlyphSlots = 75;   // slots 0..74
using GlyphSlotTable = std::array<std::array<bool, kGlyphSlots>, kGlyphRows>;

// Readings a test sets in place of the aspect subsystem's.
struct AspectReadings {
  int sunMoon = 0;
  int sunNode = 0;
  std::array<int, 6> counts{};   // aspects 1..5

  bool operator==(const AspectReadings&) const = default;
};

constexpr int kListingLines = 31;   // index 0..30

// A rotation of the chart with its label, for the chart it was made for.
struct HouseRotation {
  std::string label;
  double ascendant = 0;
  double cusp1 = 0;

  bool operator==(const HouseRotation&) const = default;
};

struct DisplayTables {
  // Colours (model/Colours.h): the table all 0 (black) until a scheme is
  // loaded.
  std::array<std::uint32_t, kColourEntries> ColourTable{};
  std::array<platform::Colour, kColourItems + 1> DrawingColours{};
  std::array<std::int16_t, 11> AspectLineStyles = kStandardLineStyles;
  LineStyleRow LineStylesInForce = LineStyleRow::kStandard;
  int PrinterSchemeFlag = 0;
  platform::Colour TextInk = kStartTextInk;
  platform::Colour TextPaper = kStartTextPaper;
  platform::Colour PanelGrey = kStartPanelGrey;
  platform::Colour ShadeGrey = kStartShadeGrey;

  // Bitmaps (model/Glyphs.h).
  SignGlyphTable SignGlyphs;
  PlanetGlyphTable PlanetGlyphs;
  AspectGlyphTable AspectGlyphs;
  MasterGlyphTable MasterGlyphs;
  StretchedGlyphCache StretchedGlyphs;
  BackgroundBitmapSet BackgroundBitmaps;

  // The chart display.
  ChartGeometry Wheel;                                   // display/Geometry.h
  PrintSettings PrintState;                              // display/Geometry.h
  GlyphSlotTable GlyphSlots{};                           // display/WheelPlanets.h
  bool EclipseFlag = false;                              // display/WheelPlanets.h
  std::optional<AspectReadings> TestReadings;            // display/AspectLink.h
  std::array<std::string, kListingLines> ListingLines;   // display/PlanetaryData.h
  std::int16_t PositiveCount = 0;                        // display/PlanetaryData.h
  std::int16_t NegativeCount = 0;                        // display/PlanetaryData.h
  std::array<std::int16_t, 8> TraitCounts{};             // display/PlanetaryData.h
  std::array<std::array<int, 3>, 13> SignQualities{};    // display/PlanetaryData.h
  std::int16_t HubSunMoonAspect = 0;                     // display/AspectLines.h
  std::string ZoneText;                                  // display/ChartHeader.h
  std::optional<HouseRotation> Rotation;                 // display/ChartHeader.h

  bool operator==(const DisplayTables&) const = default;
};

}  // namespace display
