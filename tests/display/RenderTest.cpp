// RenderTest.cpp: a chart window drawn on a real picture, and the
// `orrery render` verb that writes such pictures.
//
// The picture checks read pixels where the wheel geometry puts a band and
// nothing else: the hub centre (Main SCREEN), the flash band at 0.915 S and
// the zodiac band at 0.87 S, two degrees past a sign boundary (WHEEL Fill).
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <memory>

#include "DisplayTestSupport.h"
#include "cli/RenderCommand.h"
#include "display/ChartWindow.h"
#include "platform/Windows.h"

namespace {

using namespace display_test;
namespace fs = std::filesystem;

class RenderPictureTest : public DisplayTest {};

TEST_F(RenderPictureTest, BandsAndGlyphsShowInTheDefaultScheme) {
  // Both sizes run the same checks, so positions are taken as fractions of S rather than as fixed
  // pixels; id names the size in a failure message.
  for (platform::Size size : {platform::Size{1024, 768}, platform::Size{400, 300}}) {
    std::unique_ptr<platform::Canvas> canvas = platform::CreateImageCanvas(size.width, size.height, {0, 0, 0});
    display::DrawChartWindow(*canvas);
    platform::Bitmap picture = platform::CanvasImage(*canvas);
    // g refers to the shared Wheel and is not a copy, so it has to be read after DrawChartWindow
    // has drawn this size; PolarToScreen and the checks below then agree with the picture.
    const display::ChartGeometry& g = display::Wheel;
    std::string id = std::to_string(size.width) + "x" + std::to_string(size.height);
    // Takes a zodiac longitude in degrees and a radius as a fraction of S. With S = 384, at(32,
    // 0.915) samples 351.36 pixels from the wheel's centre.
    auto at = [&](double lambda, double r) {
      display::PixelPoint p = display::PolarToScreen(display::WheelChart::kCurrent, lambda, r * g.S);
      return picture.Pixel(p.x, p.y);
    };
    EXPECT_EQ(picture.Pixel(display::ToPixel(g.CX) + 3, display::ToPixel(g.CY) + 3),
              display::ItemColour(display::kMainScreen)) << id;
    EXPECT_EQ(at(32, 0.915), display::ItemColour(display::kOuterWheelFlash)) << id;
    EXPECT_EQ(at(62, 0.87), display::ItemColour(display::kWheelFill)) << id;
    // The bottom left corner lies outside the wheel, so the background must show there too; at 768
    // high this is row 766, still inside the picture.
    EXPECT_EQ(picture.Pixel(2, size.height - 2), display::ItemColour(display::kMainScreen)) << id;
    // Aries' glyph: ink of the glyph colour within its box about 15 degrees.
    display::PixelPoint aries = display::PolarToScreen(display::WheelChart::kCurrent, 15, 0.82 * g.S);
    // The box scales with the wheel: S = 384 gives half = 15 and a box of 31 x 31 pixels.
    int ink = 0, half = static_cast<int>(0.04 * g.S);
    // Each comparison adds 0 or 1. Only pixels of exactly the glyph colour count, so blended edge
    // pixels add nothing.
    for (int y = aries.y - half; y <= aries.y + half; ++y)
      for (int x = aries.x - half; x <= aries.x + half; ++x)
        ink += picture.Pixel(x, y) == display::ItemColour(display::kZodiacGlyphs);
    EXPECT_GT(ink, 8) << id << ": the Aries glyph";
  }
}

// Every test gets an empty folder of its own and loses it afterwards, so a picture from one test
// cannot satisfy or upset a file check in another.
class RenderCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders.
    out = fs::temp_directory_path() / ("kestrel-render-" + std::to_string(::getpid()));
    fs::create_directories(out);
  }
  void TearDown() override { fs::remove_all(out); }

  // Calls the command in this process and returns its status. The chart given here is complete, so
  // a row names only what it varies: a row's "--lat 91 00N" replaces "51 32N".
  int Run(std::vector<std::string> args) {
    std::vector<std::string> chart = {"--date", "15 10 1990", "--time", "14 30", "--lat", "51 32N",
                                      "--lon", "000 05W", "--zone", "0W", "--program-dir", KESTREL_STAGE_DIR};
    // The test's own options come last, so they win over the chart's.
    chart.insert(chart.end(), args.begin(), args.end());
    return cli::RunRenderCommand(chart);
  }
  // A file that cannot be read yields an empty string, so the comparison with the expected
  // signature fails instead of the read crashing.
  static std::string Head(const fs::path& file, std::size_t n) {
    std::string bytes = platform::ReadFileBytes(file.string()).value_or("");
    return bytes.substr(0, n);
  }
  fs::path out;
};

TEST_F(RenderCommandTest, WritesPngAndPdfPictures) {
  const std::vector<std::string> resident = {"--resident-date", "01 01 2000", "--resident-time", "00 00",
                                             "--resident-lat", "40 45N", "--resident-lon", "074 00W",
                                             "--resident-zone", "5W"};
  struct Row {
    const char* file;
    const char* size;
    std::vector<std::string> kind;
    // The first four bytes of the file. The hex escape ends at P, which is no hex digit, so
    // "\x89PNG" is four characters.
    const char* magic;
  } rows[] = {
      {"chart.png", "1024x768", {"--kind", "chart"}, "\x89PNG"},
      {"small.png", "400x300", {"--kind", "chart"}, "\x89PNG"},
      {"data.pdf", "800x600", {"--kind", "planetary"}, "%PDF"},
      {"grid.png", "1024x768", {"--kind", "grid", "--mode", "1"}, "\x89PNG"},
      {"grid.pdf", "1024x768", {"--kind", "grid", "--mode", "5", "--printer-screen"}, "%PDF"},
      {"graphic.png", "1920x1080", {"--kind", "graphic", "--mode", "3", "--overlay-cusps"}, "\x89PNG"},
      {"compare.png", "1024x768", {"--kind", "graphic", "--mode", "4"}, "\x89PNG"},
  };
  // Index 6 is the compare.png row, the one given a second chart; a row inserted before it would
  // shift this index.
  rows[6].kind.insert(rows[6].kind.end(), resident.begin(), resident.end());
  for (const Row& r : rows) {
    fs::path file = out / r.file;
    std::vector<std::string> args = {"--out", file.string(), "--size", r.size};
    args.insert(args.end(), r.kind.begin(), r.kind.end());
    EXPECT_EQ(Run(args), 0) << r.file;
    EXPECT_EQ(Head(file, 4), r.magic) << r.file;
    // The signature shows only the format; the size floor also asks for real content behind it.
    EXPECT_GT(fs::file_size(file), 2000u) << r.file;
  }
}

TEST_F(RenderCommandTest, RefusesBadOptionsWithStatusTwo) {
  // Apart from its one defect a row is meant to be complete, so the status can be traced to the
  // option its id names. The resident latitude row therefore supplies all the other resident
  // options.
  struct Row { const char* id; std::vector<std::string> args; } rows[] = {
      {"no --out", {"--size", "800x600"}},
      {"other format", {"--out", (out / "c.gif").string(), "--size", "800x600"}},
      {"no size", {"--out", (out / "c.png").string()}},
      {"bad size", {"--out", (out / "c.png").string(), "--size", "800"}},
      {"too small", {"--out", (out / "c.png").string(), "--size", "99x600"}},
      {"too large", {"--out", (out / "c.png").string(), "--size", "9000x600"}},
      {"bad kind", {"--out", (out / "c.png").string(), "--size", "800x600", "--kind", "wheel"}},
      {"grid without a mode", {"--out", (out / "c.png").string(), "--size", "800x600", "--kind", "grid"}},
      {"mode 6", {"--out", (out / "c.png").string(), "--size", "800x600", "--kind", "graphic", "--mode", "6"}},
      {"mode for the chart", {"--out", (out / "c.png").string(), "--size", "800x600", "--mode", "1"}},
      {"resident for the chart", {"--out", (out / "c.png").string(), "--size", "800x600", "--resident-user", "x"}},
      {"refused resident latitude", {"--out", (out / "c.png").string(), "--size", "800x600", "--kind", "grid",
                                     "--mode", "2", "--resident-date", "01 01 2000", "--resident-time", "00 00",
                                     "--resident-lat", "91 00N", "--resident-lon", "074 00W", "--resident-zone", "5W"}},
      {"refused latitude", {"--out", (out / "c.png").string(), "--size", "800x600", "--lat", "91 00N"}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Run(r.args), 2) << r.id;
    // Nothing clears the folder between rows, so a c.png written by one row would make the later
    // rows fail as well.
    EXPECT_FALSE(fs::exists(out / "c.png")) << r.id;
  }
}

TEST_F(RenderCommandTest, UnwritableTargetFailsWithStatusOne) {
  // The options themselves are valid and only the target folder is absent, which separates a
  // failed write, status 1, from refused options, status 2.
  EXPECT_EQ(Run({"--out", (out / "no-such-folder" / "c.png").string(), "--size", "800x600"}), 1);
}

}  // namespace
