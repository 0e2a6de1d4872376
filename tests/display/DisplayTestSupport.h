// DisplayTestSupport.h: the shared set-up of the chart display tests.
//
// DisplayTest resets the program state, loads the program's names (from the
// staged "\data\kes8.dat"), the glyph bitmaps and the default colour scheme
// of the staged program folder, switches every point on and places a chart
// whose values each test can read off: equal cusps from the Ascendant at 0
// degrees (cusp k at 30 (k - 1)), point i at 20 i + 3 degrees. Helpers pick
// primitives of a kind or a colour out of a recording.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AspectSet.h"
#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "display/AspectLink.h"
#include "display/ChartHeader.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "model/Glyphs.h"
#include "model/CastState.h"
#include "engine/Houses.h"
#include "model/Modes.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace display_test {

using platform::Primitive;

inline void LoadStagedData() {
  platform::ProgramDirectory = KESTREL_STAGE_DIR;
  model::ResetProgramState();
  ASSERT_FALSE(model::LoadProgramData().has_value()) << "the staged kes8.dat";
  display::LoadGlyphs();
  ASSERT_TRUE(display::LoadColourFile("\\data\\default.col"));
  display::ApplyColourTable();
}

// Cusp k at ascendant + 30 (k - 1); the Mid Heaven at cusp 10.
inline void PlaceEqualCusps(double ascendant) {
  for (int k = 1; k <= 12; ++k) chart::Current.Cusp[k] = ascendant + 30.0 * (k - 1);
  chart::Current.Longitude[chart::kAscendant] = ascendant;
  chart::Current.Longitude[chart::kMidHeaven] = ascendant + 270 >= 360 ? ascendant - 90 : ascendant + 270;
}

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadStagedData();
    for (int a = 1; a <= 16; ++a) aspects::CurrentOrbs[a] = aspects::DefaultOrbs[a] = 8;
    display::SetAspectReadings(display::AspectReadings{});
    display::PrintState = {};
    display::ForgetRotation();
    model::DisplayWheelOnly = false;
    model::Cast.HouseSystem = engine::kPlacidus;
    platform::SetColourCountOverride(1 << 24);
    PlaceEqualCusps(0);
    for (int i = 1; i <= 16; ++i)
      if (i != chart::kAscendant && i != chart::kMidHeaven) chart::Current.Longitude[i] = 20.0 * i + 3;
  }
  void TearDown() override {
    display::SetAspectReadings(std::nullopt);
    platform::SetColourCountOverride(std::nullopt);
  }

  // Only these points are drawn and listed.
  static void OnlyPoints(std::initializer_list<int> points) {
    aspects::ActivePlanets.fill(0);
    for (int p : points) aspects::ActivePlanets[p] = 1;
  }
};

inline std::vector<Primitive> OfKind(const platform::RecordingCanvas& canvas, Primitive::Kind kind) {
  std::vector<Primitive> found;
  for (const Primitive& p : canvas.Primitives())
    if (p.kind == kind) found.push_back(p);
  return found;
}

// The glyphs drawn, in order: stroke paths on screen, bitmaps when printed.
inline std::vector<Primitive> AnyGlyphs(const platform::RecordingCanvas& canvas) {
  std::vector<Primitive> found;
  for (const Primitive& p : canvas.Primitives())
    if (p.kind == Primitive::Kind::StrokePath || p.kind == Primitive::Kind::MonoBitmap) found.push_back(p);
  return found;
}

inline std::vector<Primitive> LinesIn(const platform::RecordingCanvas& canvas, platform::Colour colour) {
  std::vector<Primitive> found;
  for (const Primitive& p : OfKind(canvas, Primitive::Kind::Line))
    if (p.pen.colour == colour) found.push_back(p);
  return found;
}

inline const Primitive* TextPrimitive(const platform::RecordingCanvas& canvas, const std::string& text) {
  for (const Primitive& p : canvas.Primitives())
    if (p.kind == Primitive::Kind::Text && p.text == text) return &p;
  return nullptr;
}

// The texts drawn, in order.
inline std::vector<std::string> Texts(const platform::RecordingCanvas& canvas) {
  std::vector<std::string> found;
  for (const Primitive& p : OfKind(canvas, Primitive::Kind::Text)) found.push_back(p.text);
  return found;
}

inline std::string Describe(platform::Colour c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace display_test
