// BiWheel.h: the bi-wheel, a derived chart inside a ring of the Resident
// chart's points.
//
// With " Pro&gressed to Natal Display" on, the window of a derived chart
// shows the Current (derived) chart's wheel at three quarters of its size
// and, in the room that frees, a ring around it with the Resident (natal)
// chart's points. The ring is a band of WHEEL Fill from the inner wheel's
// flash band (0.93 S of the inner wheel) out to where a single wheel's
// flash band ends (0.93 S of the full size, 1.24 S of the inner wheel),
// edged in Outer Wheel FLASH: the picture keeps the single wheel's
// footprint and the texts around it stay where they are. Each natal point
// has a tick at its exact longitude on the ring's inner edge and its glyph
// in Zodiac GLYPHS (the Ascendant and Mid Heaven as "As" and "Mc"), kept
// apart by the wheel's own slot rule (GlyphRowFor) with the rows going
// outward; the inner wheel's labels that reach into the ring ("As", "Mc",
// the Vertex and East Point letters) take their slots first.
//
// DrawChartWindow calls, for the bi-wheel: MakeRoomForResidentRing after
// the geometry, DrawResidentRingBand after the wheel, DrawResidentPoints
// after the Current chart's points.
#pragma once

#include "platform/Canvas.h"

namespace display {

// A derived chart (DerivedChartShown) with the progressed-to-natal display
// on.
bool BiWheelShown();

// The geometry in force made the inner wheel's: the size unit scaled to
// three quarters, the centre where the full-size wheel's goes.
void MakeRoomForResidentRing();

// The ring's band and edge (no band when the fills are suppressed).
void DrawResidentRingBand(platform::Canvas& canvas);

// The Resident chart's active points 1..14 in the ring.
void DrawResidentPoints(platform::Canvas& canvas);

}  // namespace display
