// PresentationPage.h: the lower half of the full presentation page.
//
// Exports PrintPresentationExtras: the aspect grid of the "&Aspects" menu in
// its full-presentation frame (display/AspectGridPicture.h), then beside it the points' signs, elements and qualities of the
// Planetary Data listing and the masculine and feminine counts. Units:
// pixels of the page; the virtual screen's SX and SY of display::Wheel.
#pragma once

#include "platform/Canvas.h"

namespace printing {

// The grid and the texts beside it, for the Current chart, after the chart
// window's picture was drawn on the page (display::Wheel holds its
// geometry). ListingLines are released afterwards.
void PrintPresentationExtras(platform::Canvas& page);

}  // namespace printing
