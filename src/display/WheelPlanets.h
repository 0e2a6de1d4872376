// WheelPlanets.h: the chart points on the wheel.
//
// Exports GlyphSlots (which 5-degree slots of which glyph ring are taken),
// EclipseFlag (set by the eclipse check of the last planet drawing),
// GlyphRowFor (the slot rule), the glyph rings and the drawing of one point
// glyph on them (WheelGlyphRings, DrawPointGlyph, which the bi-wheel's
// outer ring uses too) and DrawPlanets: the eclipse check, the dot at
// each point's exact longitude, the point glyphs kept apart ring by ring,
// the "As" and "Mc" labels, the Vertex and East Point letters, and then the
// position column beside the wheel. On screen the point glyphs are drawn
// from their vector masters, S / 204 x 13.2 wide at every size class;
// printed, from the glyph bitmaps of the class.
//
// Slot n stands for the 5 degrees of longitude around n x 5 degrees; a point
// tests only its own slot and claims three (its own and both neighbours), so
// points 10 degrees apart share a ring and points 5 degrees apart do not.
// Slots do not wrap: slot 72 (360 degrees) and slot 1 are not neighbours.
// GlyphSlots and EclipseFlag are members of the program state
// (model::Program.display; GlyphSlotTable, kGlyphRows and kGlyphSlots in
// model/DisplayState.h).
#pragma once

#include <array>

#include "model/ProgramState.h"
#include "platform/Canvas.h"

namespace display {

// Rows 0..13, slots 0..74.
inline GlyphSlotTable& GlyphSlots = model::Program.display.GlyphSlots;

inline bool& EclipseFlag = model::Program.display.EclipseFlag;

// The slot of a longitude (lambda / 5 rounded to the nearest whole number,
// slot 0 counting as 1) and the first free row 0..11 for it, claiming the
// three slots; row 12 when every row is taken.
struct GlyphPlace {
  int slot = 0;
  int row = 0;
};
GlyphPlace GlyphRowFor(double lambda);

// The glyph rings of the size class in force (display::Wheel), in pixels:
// the radius of the dots at the exact longitudes, the radius of glyph row
// 0, half a glyph cell, and the step from one row to the next; row r lies
// at firstRing - r x rowStep, so the wheel's rows go inward and a negative
// step makes them go outward.
struct GlyphRings {
  double dotRadius = 0;   // r_d
  double firstRing = 0;   // R0
  double halfCell = 0;    // hc
  double rowStep = 0;
};
GlyphRings WheelGlyphRings();

// The glyph of point i (1..11 or 14) for longitude lambda, kept apart from
// the glyphs placed before it by GlyphRowFor: centred on its row's ring at
// lambda, in fg over bg, at the size class in force.
void DrawPointGlyph(platform::Canvas& canvas, int i, double lambda, const GlyphRings& rings,
                    platform::Colour fg, platform::Colour bg);

// Runs the eclipse check and sets EclipseFlag.
void CheckEclipse();

// Draws the points of the Current chart on the wheel in force, then the
// position column.
void DrawPlanets(platform::Canvas& canvas);

}  // namespace display
