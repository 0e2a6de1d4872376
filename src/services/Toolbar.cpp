// Toolbar.cpp: the toolbar strip, its button presses and the chart panel.
//
// The strip is 36/480 of the main client height tall, light grey. Its
// picture is stretched to 620/640 of the strip width. A press flashes the
// button by inverting its rectangle for 5 timer ticks, then dispatches the
// button's command.
#include "services/Toolbar.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "model/ChartRecord.h"
#include "services/ChartFont.h"
#include "model/Colours.h"
#include "model/Glyphs.h"
#include "services/WindowTable.h"
#include "platform/Canvas.h"
#include "platform/Events.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace services {

namespace {

constexpr platform::Colour kStripGrey{192, 192, 192};
constexpr platform::Colour kBlack{0, 0, 0};
constexpr platform::Colour kWhite{255, 255, 255};
constexpr int kPanelLeftUnits = 400;
constexpr int kPanelRightUnits = 630;
constexpr int kArtScale = 4;        // the picture is drawn at 4 pixels a unit
constexpr int kArtHeightUnits = 36;

// The whole strip as first drawn, and the chart panel's area of it.
platform::Bitmap& stripPicture = model::Program.windows.StripPicture;
// Copied before the chart names are written, so drawing it again erases the old names.
platform::Bitmap& panelPicture = model::Program.windows.PanelPicture;

// Pixels in one strip unit, as a fraction: a strip 1280 pixels wide gives 2.0, one of 800 gives
// 1.25. Callers truncate only after multiplying, so rounding errors do not add up along the strip.
double Unit() { return platform::ClientSize(platform::kToolbarWindow).width / 640.0; }

// The vertical inset of the flash rectangle and the capture indicator. It follows the main client
// height: 7 pixels at 480, 14 at 960.
int Margin() { return static_cast<int>(std::lround(7.0 * platform::MainClientSize().height / 480.0)); }

// One button's symbol, drawn in a 23 x 36 unit box whose left edge is x0.
void DrawSymbol(platform::Canvas& c, int index, int x0, platform::Colour ink) {
  // Converts units to picture pixels. The line helper adds x0 itself, while the direct Rectangle
  // and Ellipse calls must add it.
  auto u = [](double v) { return static_cast<int>(v * kArtScale); };
  auto line = [&](double x1, double y1, double x2, double y2) {
    c.Line(u(x0 + x1), u(y1), u(x0 + x2), u(y2));
  };
  // The width works out at 4 picture pixels, which is one unit.
  c.SetPen({ink, platform::PenStyle::Solid, 2 * kArtScale / 2});
  // Without a brush the outlines stay open and the button face shows through them.
  c.SetNullBrush();
  // The index is zero-based and follows the order of kToolbarButtonLeftUnits, so a change of order
  // there must be made here too.
  switch (index) {
    case 0:  // load: an open folder
      line(4, 13, 9, 13); line(9, 13, 11, 15); line(11, 15, 19, 15); line(19, 15, 19, 26);
      line(19, 26, 4, 26); line(4, 26, 4, 13); line(4, 19, 21, 19); line(21, 19, 19, 26);
      break;
    case 1:  // save: a disk
      c.Rectangle(u(x0 + 5), u(11), u(x0 + 19), u(26));
      c.Rectangle(u(x0 + 8), u(11), u(x0 + 16), u(16));
      c.Rectangle(u(x0 + 8), u(20), u(x0 + 16), u(26));
      break;
    case 2:  // new chart: a wheel with its cross
      c.Ellipse(u(x0 + 4), u(10), u(x0 + 20), u(26));
      line(12, 10, 12, 26); line(4, 18, 20, 18);
      break;
    case 3:  // real time: a clock
      c.Ellipse(u(x0 + 4), u(10), u(x0 + 20), u(26));
      line(12, 18, 12, 12); line(12, 18, 16, 20);
      break;
    case 4:  // noon: the Sun
      c.Ellipse(u(x0 + 8), u(14), u(x0 + 16), u(22));
      line(12, 9, 12, 12); line(12, 24, 12, 27); line(3, 18, 6, 18); line(18, 18, 21, 18);
      line(6, 12, 8, 14); line(16, 22, 18, 24); line(18, 12, 16, 14); line(8, 22, 6, 24);
      break;
    case 5:  // forward in time
      line(4, 18, 19, 18); line(19, 18, 14, 13); line(19, 18, 14, 23);
      break;
    case 6:  // set increment: plus and minus
      line(5, 14, 11, 14); line(8, 11, 8, 17); line(13, 23, 19, 23); line(18, 11, 7, 26);
      break;
    case 7:  // backward in time
      line(5, 18, 20, 18); line(5, 18, 10, 13); line(5, 18, 10, 23);
      break;
    case 8:  // printer screen: a page of black on white
      c.Rectangle(u(x0 + 6), u(9), u(x0 + 18), u(27));
      line(8, 14, 16, 14); line(8, 18, 16, 18); line(8, 22, 14, 22);
      break;
    case 9:  // default colour screen: three colour dots
      c.SetBrush({200, 30, 30}); c.Ellipse(u(x0 + 4), u(11), u(x0 + 11), u(18));
      c.SetBrush({30, 150, 30}); c.Ellipse(u(x0 + 13), u(11), u(x0 + 20), u(18));
      c.SetBrush({30, 60, 200}); c.Ellipse(u(x0 + 8), u(19), u(x0 + 15), u(26));
      // Restores the unfilled state after the three filled dots.
      c.SetNullBrush();
      break;
    case 10:  // close all: a cross
      line(6, 12, 18, 24); line(18, 12, 6, 24);
      break;
    case 11:  // copy to clipboard: two pages
      c.Rectangle(u(x0 + 4), u(10), u(x0 + 14), u(23));
      c.Rectangle(u(x0 + 10), u(14), u(x0 + 20), u(27));
      break;
    case 12:  // print: a printer
      c.Rectangle(u(x0 + 4), u(16), u(x0 + 20), u(24));
      c.Rectangle(u(x0 + 8), u(10), u(x0 + 16), u(16));
      c.Rectangle(u(x0 + 8), u(22), u(x0 + 16), u(28));
      break;
  }
}

// A raised button face: light top-left edges, dark bottom-right edges.
void DrawButtonFace(platform::Canvas& c, int x0, bool monochrome) {
  // The face spans units 5 to 31 of the 36 in height. For the first button, at unit 10, that is x
  // 40 to 132 and y 20 to 124 in picture pixels.
  int l = x0 * kArtScale, t = 5 * kArtScale;
  int r = (x0 + kToolbarButtonWidthUnits) * kArtScale, b = 31 * kArtScale;
  c.FillRect(l, t, r, b, monochrome ? kWhite : platform::Colour{212, 212, 212});
  c.SetPen({monochrome ? kBlack : kWhite, platform::PenStyle::Solid, kArtScale / 2});
  c.Line(l, t, r, t);
  c.Line(l, t, l, b);
  c.SetPen({monochrome ? kBlack : platform::Colour{96, 96, 96}, platform::PenStyle::Solid, kArtScale / 2});
  c.Line(l, b, r, b);
  c.Line(r, t, r, b);
}

void BlitPicture(const platform::Bitmap& picture, int x, int y, int width, int height) {
  platform::Canvas& c = platform::WindowCanvas(platform::kToolbarWindow);
  c.DrawBitmap(picture, x, y, width, height);
}

// Waits while the pointer stays within the strip's height and returns the
// button it presses, or nothing when it leaves the strip. Releasing the
// mouse button between buttons also ends the wait (it would never end).
std::optional<int> ScanButtons(int x, int y, bool leftDown) {
  // Unit and height are read once, so the whole wait measures against the strip as it was at the
  // press.
  double unit = Unit();
  int height = StripHeight();
  bool mono = platform::MonochromeDisplay();
  for (;;) {
    // Only the vertical position ends the wait here; moving sideways past the buttons with the
    // mouse button held keeps it going.
    if (y < 0 || y > height) return std::nullopt;
    for (int i = 0; i < static_cast<int>(kToolbarButtonLeftUnits.size()); ++i) {
      // On a monochrome display these two buttons cannot be pressed, which matches the grey
      // symbols ToolbarArt gives them.
      if (mono && (i == 8 || i == 9)) continue;
      double left = kToolbarButtonLeftUnits[i] * unit;
      // Both edges are excluded. At one pixel a unit, the first button answers to x from 11 to 32.
      if (leftDown && x > left && x < left + kToolbarButtonWidthUnits * unit) return i;
    }
    if (!leftDown) return std::nullopt;
    // With the mouse button still down between buttons, the pointer is read afresh on each pass,
    // so sliding onto a button presses it.
    platform::ProcessHostEvents();
    platform::PointerState now = platform::Pointer(platform::kToolbarWindow);
    x = now.x;
    y = now.y;
    leftDown = now.leftDown;
  }
}

// Inverting the same rectangle twice restores the original pixels, so both calls must use
// identical coordinates.
void FlashButton(int index) {
  double unit = Unit();
  int m = Margin();
  // With a strip of 36 pixels and a margin of 7 this is 22, so the inverted rectangle runs from y
  // 7 to 29.
  int inner = StripHeight() - 2 * m;
  int left = static_cast<int>(kToolbarButtonLeftUnits[index] * unit);
  platform::Canvas& c = platform::WindowCanvas(platform::kToolbarWindow);
  int right = static_cast<int>((kToolbarButtonLeftUnits[index] + kToolbarButtonWidthUnits) * unit);
  c.InvertRect(left - 1, m, right, m + inner);
  // The inverted button has to be refreshed before the wait, or the flash would not be seen.
  platform::RefreshWindow(platform::kToolbarWindow);
  platform::WaitTicks(5);
  // The canvas is fetched again instead of relying on a reference held across the wait.
  platform::Canvas& again = platform::WindowCanvas(platform::kToolbarWindow);
  again.InvertRect(left - 1, m, right, m + inner);
  platform::RefreshWindow(platform::kToolbarWindow);
}

}  // namespace

platform::Bitmap ToolbarArt(bool monochrome) {
  // The picture is 2480 x 144 pixels, larger than a 640 pixel strip needs; CreateToolbar scales it
  // to the real size.
  auto canvas = platform::CreateImageCanvas(620 * kArtScale, kArtHeightUnits * kArtScale,
                                            monochrome ? kWhite : kStripGrey);
  for (int i = 0; i < static_cast<int>(kToolbarButtonLeftUnits.size()); ++i) {
    int x0 = kToolbarButtonLeftUnits[i];
    DrawButtonFace(*canvas, x0, monochrome);
    bool inactive = monochrome && (i == 8 || i == 9);
    DrawSymbol(*canvas, i, x0, inactive ? platform::Colour{160, 160, 160} : kBlack);
  }
  return platform::CanvasImage(*canvas);
}

platform::Bitmap ProgramIconArt() {
  constexpr int kSize = 64;
  constexpr platform::Colour kNight{20, 28, 56};
  constexpr platform::Colour kGold{214, 168, 72};
  auto canvas = platform::CreateImageCanvas(kSize, kSize, kNight);
  canvas->SetBrush(kNight);
  canvas->SetPen({kGold, platform::PenStyle::Solid, 5});
  canvas->Ellipse(4, 4, kSize - 4, kSize - 4);
  canvas->SetPen({kGold, platform::PenStyle::Solid, 2});
  canvas->Ellipse(20, 20, kSize - 20, kSize - 20);
  // Six steps of 30 degrees, each drawing two opposite spokes, give twelve. The spokes run from
  // radius 12, the inner ring, to 27, just inside the outer ring of radius 28. Step 0 draws (44,
  // 32) to (59, 32) and (20, 32) to (5, 32).
  for (int i = 0; i < 6; ++i) {
    double angle = i * 3.14159265358979 / 6;
    int dx = static_cast<int>(std::lround(std::cos(angle) * 27)), dy = static_cast<int>(std::lround(std::sin(angle) * 27));
    int ix = static_cast<int>(std::lround(std::cos(angle) * 12)), iy = static_cast<int>(std::lround(std::sin(angle) * 12));
    canvas->Line(32 + ix, 32 + iy, 32 + dx, 32 + dy);
    canvas->Line(32 - ix, 32 - iy, 32 - dx, 32 - dy);
  }
  return platform::CanvasImage(*canvas);
}

int StripHeight() {
  // Once the strip exists its real height counts, even if the main window has since changed size.
  // Before that, the result is the height CreateToolbar would use, such as 36 for a client height
  // of 480.
  if (platform::WindowExists(platform::kToolbarWindow))
    return platform::ClientSize(platform::kToolbarWindow).height;
  return static_cast<int>(std::lround(36.0 * platform::MainClientSize().height / 480.0));
}

void CreateToolbar() {
  platform::Size client = platform::MainClientSize();
  int height = static_cast<int>(std::lround(36.0 * client.height / 480.0));
  platform::CreateStripWindow(platform::kToolbarWindow, 1, 1, client.width, height);
  platform::Canvas& c = platform::WindowCanvas(platform::kToolbarWindow);
  // The picture covers only 620 of the 640 units, so this fill supplies the background of the last
  // 20.
  c.FillRect(0, 0, c.Width(), c.Height(), platform::MonochromeDisplay() ? kWhite : kStripGrey);
  double unit = client.width / 640.0;
  BlitPicture(ToolbarArt(platform::MonochromeDisplay()), 0, 0, static_cast<int>(620 * unit), height);
  // Both kept pictures are taken after the buttons are drawn and before UpdateChartPanel writes
  // any names, so neither contains old text.
  stripPicture = platform::WindowImage(platform::kToolbarWindow);
  int panelLeft = static_cast<int>(kPanelLeftUnits * unit);
  panelPicture = c.CopyArea(panelLeft, 2, static_cast<int>(kPanelRightUnits * unit), height);
  // OpenWindow places new windows just below this height, so a hidden strip must count as 0.
  ToolbarHeight = ToolbarShown ? height : 0;
  platform::RefreshWindow(platform::kToolbarWindow);
}

void RepaintToolbar() {
  if (!platform::WindowExists(platform::kToolbarWindow)) return;
  // The kept picture covers the whole strip without names, so the panel has to be drawn after it.
  BlitPicture(stripPicture, 0, 0, 0, 0);
  UpdateChartPanel();
}

std::optional<int> ToolbarClick(int x, int y, bool leftDown) {
  // A press left of the first button is turned away before ScanButtons can start waiting.
  if (x < kToolbarButtonLeftUnits[0] * Unit()) return std::nullopt;
  std::optional<int> hit = ScanButtons(x, y, leftDown);
  if (!hit) return std::nullopt;
  FlashButton(*hit);
  // Turns the zero-based index into the button number, 0 becoming 1.
  return *hit + 1;
}

void UpdateChartPanel() {
  if (!ToolbarShown || !platform::WindowExists(platform::kToolbarWindow)) return;
  platform::Size strip = platform::ClientSize(platform::kToolbarWindow);
  platform::Size client = platform::MainClientSize();
  double unit = strip.width / 640.0;
  // Text heights in the panel are given in 1/480 of the strip height, not of the main window. In a
  // strip of 36 pixels, 140 becomes y 10 and 275 becomes y 20.
  double sy = strip.height / 480.0;
  platform::Canvas& c = platform::WindowCanvas(platform::kToolbarWindow);
  // Wipes the previous names and capture indicator before the new ones are drawn.
  c.DrawBitmap(panelPicture, static_cast<int>(kPanelLeftUnits * unit), 2, 0, 0);
  // The cell follows the main client area: 6 x 10 pixels at 640 x 480.
  display::SelectChartFont(c, 6.0 * client.width / 640.0, 10.0 * client.height / 480.0);
  if (CaptureIndicator) {
    int m = Margin();
    // The indicator ends at unit 426, clear of the text that starts at 435.
    c.DrawBitmap(display::BackgroundBitmaps.captureIndicator, static_cast<int>(401 * unit), m,
                 static_cast<int>(25 * unit), static_cast<int>(strip.height - 2.5 * m));
  }
  c.SetTextColour(platform::MonochromeDisplay() ? kBlack : display::TextInk);
  c.SetTextBackground(platform::MonochromeDisplay() ? kWhite : display::PanelGrey, false);
  // Ten characters of label and at most 19 of name make 29. At 6 units each they end at unit 609,
  // inside the panel's right edge of 630.
  c.Text(static_cast<int>(435 * unit), static_cast<int>(140 * sy),
         "CURRENT : " + chart::ChartLabels[chart::kCurrentName].substr(0, 19));
  c.Text(static_cast<int>(435 * unit), static_cast<int>(275 * sy),
         "RESIDENT: " + chart::ChartLabels[chart::kResidentName].substr(0, 19));
  platform::RefreshWindow(platform::kToolbarWindow);
  // Points output back at the newest window after drawing in the strip; SnapshotWindow takes a
  // picture only when the two are equal.
  OutputWindow = NewestWindow;
  // The limit of 40 includes the six characters of the prefix, which leaves 34 for the name. This
  // line is not reached while the strip is hidden.
  platform::SetMenuItemText(117, ("&Cur :" + chart::ChartLabels[chart::kCurrentName]).substr(0, 40));
}

void RelabelSlotItems() {
  platform::SetMenuItemText(118, "&Res :" + chart::ChartLabels[chart::kResidentName].substr(0, 25));
  platform::SetMenuItemText(119, "&User:" + chart::ChartLabels[chart::kUserName].substr(0, 25));
}

}  // namespace services
