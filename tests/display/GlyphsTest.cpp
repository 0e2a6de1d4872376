// GlyphsTest.cpp: the glyph and background bitmaps of the staged program
// folder, their reader, and glyphs drawn at any size from the masters.
//
// Pixel sizes are those the generator gives each family (tools/glyphs);
// every glyph must have ink, must not fill its box, and no two glyphs of a
// family may be the same picture.
#include <gtest/gtest.h>

#include <set>

#include "model/Glyphs.h"
#include "platform/Files.h"

namespace {

using platform::Bitmap;

// Tests the bitmaps loaded from the staged folder at their fixed sizes, the glyphs scaled from the
// masters, the background set for each colour depth, and the reader for P1 and P3 picture text.
// Glyph quality is judged by counting black pixels, which are the zero words of the pixel data.
// The fixture loads the global glyph tables before each of its tests and releases them afterwards;
// the reader tests work on strings and need no fixture.
int BlackPixels(const Bitmap& b) {
  int n = 0;
  for (std::uint32_t p : b.Pixels()) n += p == 0;
  return n;
}

class GlyphsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
    display::LoadGlyphs();
  }
  void TearDown() override { display::ReleaseGlyphs(); }
};

TEST_F(GlyphsTest, EveryFamilyHasItsSizeAndDistinctInkedGlyphs) {
  // The signs' families fill columns 0 to 3 from the largest to the smallest, and the points'
  // families do likewise with their own sizes. The aspects have the one family.
  struct Row { const char* family; int rows, width, height; } rows[] = {
      {"ZP20", 12, 21, 21}, {"ZP12", 12, 15, 15}, {"ZP8", 12, 11, 11}, {"ZP6", 12, 7, 7},
      {"P20", 14, 19, 19},  {"P12", 14, 13, 13},  {"P10", 14, 11, 11}, {"P8", 14, 9, 9},
      {"P6", 14, 7, 7},     {"a", 16, 11, 12},
  };
  for (const Row& r : rows) {
    std::set<std::vector<std::uint32_t>> seen;
    for (int k = 1; k <= r.rows; ++k) {
      // Resource names are the family followed by the row, counted from 1: row 12 of "ZP20" is
      // "ZP2012".
      std::string name = r.family + std::to_string(k);
      Bitmap b = display::LoadBitmapResource(name);
      ASSERT_FALSE(b.Empty()) << name;
      EXPECT_TRUE(b.Monochrome()) << name;
      EXPECT_EQ(b.Width(), r.width) << name;
      EXPECT_EQ(b.Height(), r.height) << name;
      int ink = BlackPixels(b);
      // For a 7 x 7 glyph the bounds mean more than 7 and fewer than 32 black pixels.
      EXPECT_GT(ink, r.width) << name << " has too little ink to be seen";
      EXPECT_LT(ink, r.width * r.height * 2 / 3) << name << " is a blot";
      // The insert reports false when the same pixels are already in the set. The set is new for
      // each family, so only glyphs of one family are compared.
      EXPECT_TRUE(seen.insert(b.Pixels()).second) << name << " repeats another glyph of " << r.family;
    }
  }
}

TEST_F(GlyphsTest, TablesHoldTheResourcesByRowAndColumn) {
  EXPECT_EQ(display::SignGlyphs[1][0].Width(), 21);
  EXPECT_EQ(display::SignGlyphs[12][3].Width(), 7);
  EXPECT_TRUE(display::SignGlyphs[13][0].Empty()) << "rows 13 and 14 have no sign";
  EXPECT_EQ(display::PlanetGlyphs[14][2].Width(), 11);
  EXPECT_EQ(display::AspectGlyphs[16][1].Height(), 12);
  // Aspects have their bitmap in column 1; column 0 stays empty.
  EXPECT_TRUE(display::AspectGlyphs[16][0].Empty());
}

// A stretched glyph is drawn down from its master at exactly the size asked
// for, keeping its strokes: a bigger glyph has more ink.
TEST_F(GlyphsTest, GlyphsAtAnySizeComeFromTheMasters) {
  struct Row { display::GlyphKind kind; int row, column, w, h; } rows[] = {
      {display::GlyphKind::kSign, 1, 0, 28, 28},   {display::GlyphKind::kSign, 12, 3, 6, 6},
      {display::GlyphKind::kPlanet, 1, 0, 40, 40}, {display::GlyphKind::kPlanet, 14, 1, 19, 19},
      {display::GlyphKind::kAspect, 5, 1, 12, 14}, {display::GlyphKind::kPlanet, 2, 0, 117, 117},
  };
  for (const Row& r : rows) {
    // The size asked for overrides the column's: column 3 of the signs is 7 pixels wide, yet 6 x 6
    // must come back as 6 x 6.
    const Bitmap& g = display::GlyphAtSize(r.kind, r.row, r.column, r.w, r.h);
    EXPECT_EQ(g.Width(), r.w) << "row " << r.row;
    EXPECT_EQ(g.Height(), r.h) << "row " << r.row;
    EXPECT_GT(BlackPixels(g), r.w / 2) << "row " << r.row;
    EXPECT_LT(BlackPixels(g), r.w * r.h * 2 / 3) << "row " << r.row;
  }
  int small = BlackPixels(display::GlyphAtSize(display::GlyphKind::kPlanet, 4, 0, 20, 20));
  int large = BlackPixels(display::GlyphAtSize(display::GlyphKind::kPlanet, 4, 0, 60, 60));
  // Three times the side is nine times the area. Strokes that grow with the glyph give about nine
  // times the ink, while strokes of fixed width would give only about three, so a factor of 4
  // tells them apart.
  EXPECT_GT(large, 4 * small);
  EXPECT_TRUE(display::GlyphAtSize(display::GlyphKind::kSign, 13, 0, 30, 30).Empty()) << "no glyph, nothing drawn";
  // A column outside the table must give an empty bitmap, just as a missing row does.
  EXPECT_EQ(display::GlyphAtSize(display::GlyphKind::kSign, 1, 7, 30, 30).Width(), 0) << "no such column";
}

TEST_F(GlyphsTest, BackgroundBitmapsFollowTheDisplay) {
  // Full colour alone brings the background picture; 16 colours keep the same banner without it,
  // and 2 colours take a larger banner in black and white.
  struct Row { int colours; int bannerWidth, bannerHeight; bool banerMono; bool background; } rows[] = {
      {1 << 24, 253, 31, false, true}, {16, 253, 31, false, false}, {2, 270, 42, true, false}};
  for (const Row& r : rows) {
    display::LoadBackgroundBitmaps(r.colours);
    const display::BackgroundBitmapSet& b = display::BackgroundBitmaps;
    EXPECT_FALSE(b.captureIndicator.Empty()) << r.colours << " colours";
    EXPECT_EQ(b.captureBanner.Width(), r.bannerWidth) << r.colours << " colours";
    EXPECT_EQ(b.captureBanner.Height(), r.bannerHeight) << r.colours << " colours";
    EXPECT_EQ(b.captureBanner.Monochrome(), r.banerMono) << r.colours << " colours";
    EXPECT_EQ(!b.background.Empty(), r.background) << r.colours << " colours";
  }
  // The loop ended with the 2-colour set in the global, so the full-colour one is loaded again
  // before its red is checked.
  display::LoadBackgroundBitmaps(1 << 24);
  EXPECT_EQ(display::BackgroundBitmaps.captureBanner.Pixel(120, 2), (platform::Colour{196, 28, 36}))
      << "the banner is red";
}

TEST(ReadBitmapFileTest, ReadsPlainPictures) {
  Bitmap mono = display::ReadBitmapFile("P1\n# a comment\n3 2\n1 0 1\n0 1 0\n");
  ASSERT_EQ(mono.Width(), 3);
  EXPECT_TRUE(mono.Monochrome());
  EXPECT_EQ(mono.Pixel(0, 0), (platform::Colour{0, 0, 0}));
  EXPECT_EQ(mono.Pixel(1, 0), (platform::Colour{255, 255, 255}));
  EXPECT_EQ(mono.Pixel(1, 1), (platform::Colour{0, 0, 0}));
  // The bits of a P1 picture may stand together without spaces; the last of the four is a 1, which
  // is black.
  Bitmap packed = display::ReadBitmapFile("P1 4 1 1001");
  EXPECT_EQ(packed.Pixel(3, 0), (platform::Colour{0, 0, 0}));
  // Without comments and white space the raster reads 1 0 0 0 1 1, the same six bits as the packed
  // form below. A comment may begin straight after a digit.
  Bitmap commented = display::ReadBitmapFile("P1 3 2\n1 # one\n0\t0#\n\n 0 1 1");
  EXPECT_EQ(commented, display::ReadBitmapFile("P1 3 2 100011")) << "comments and spaces between bits";
  // The fourth number is the maximum, and values are scaled from it to 255: 15 of 15 becomes 255.
  Bitmap colour = display::ReadBitmapFile("P3 2 1 15 15 0 0 0 15 0");
  ASSERT_EQ(colour.Width(), 2);
  EXPECT_FALSE(colour.Monochrome());
  EXPECT_EQ(colour.Pixel(0, 0), (platform::Colour{255, 0, 0}));
  EXPECT_EQ(colour.Pixel(1, 0), (platform::Colour{0, 255, 0}));
}

// Damaged resource files give an empty bitmap (the glyph is not drawn),
// never a crash or a picture of the wrong size.
TEST(ReadBitmapFileTest, DamagedFilesGiveNothing) {
  // Each text breaks one rule of the reader. The binary row gives its length of 9, since its zero
  // byte would otherwise end the string early. In the last row the final 0 belongs to the comment,
  // which leaves one bit where two are needed.
  struct Row { const char* id; std::string text; } rows[] = {
      {"empty", ""},                        {"magic alone", "P"},
      {"other format", "P2 1 1 255 0"},     {"no size", "P1"},
      {"zero width", "P1 0 5"},             {"too large", "P1 5000 5000 1"},
      {"negative", "P1 -1 2 1 1"},          {"huge number", "P1 99999999999 1 1"},
      {"short raster", "P1 2 2 1 0 1"},     {"bad digit", "P1 2 1 1 2"},
      {"no maximum", "P3 1 1"},             {"zero maximum", "P3 1 1 0 1 1 1"},
      {"value over maximum", "P3 1 1 255 300 0 0"}, {"short colours", "P3 2 1 255 1 2 3 4"},
      {"binary bytes", std::string("P1 2 1 \0\xff", 9)}, {"raster in a comment", "P1 2 1 1 # 0"},
  };
  for (const Row& r : rows) EXPECT_TRUE(display::ReadBitmapFile(r.text).Empty()) << r.id;
}

}  // namespace
