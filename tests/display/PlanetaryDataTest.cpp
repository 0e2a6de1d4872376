// PlanetaryDataTest.cpp: the Planetary Data listing, its counts and its
// window.
//
// The chart of the fixture puts point i at 20 i + 3 degrees with equal
// houses from 0 Aries: Sun 23 Aries, Moon 43 Taurus, Mercury 63 and Venus
// 83 Gemini, Mars 103 Cancer, Jupiter 123 and Saturn 143 Leo, Uranus 163
// Virgo, Neptune 183 and Pluto 203 Libra. Counted by hand from the signs'
// polarity, quality and element: positive 7, negative 3; cardinal 4, fixed
// 3, mutable 3; fire 3, earth 2, air 4, water 1.
#include "DisplayTestSupport.h"
#include "display/PlanetaryData.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"

namespace {

using namespace display_test;
using display::ListingLines;

class PlanetaryDataTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    model::Cast.HouseSystem = engine::kEqualHouse;
    model::Cast.DateFormat = engine::kDayFirst;
    chart::Current.BirthFields = {0, 14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, -1, 0, 0, 0};
    chart::ChartLabels[chart::kCurrentName] = "Ada Example";
    chart::ChartLabels[chart::kCurrentPlace] = "London";
    chart::Current.Declination[1] = -12.5;
    display::ZoneText = "LT.GMT";
  }

  // The text at 1-based column col of a line, n characters.
  static std::string At(int line, int col, std::size_t n) {
    const std::string& text = ListingLines[line];
    return text.size() >= static_cast<std::size_t>(col) ? text.substr(col - 1, n) : "";
  }
};

TEST_F(PlanetaryDataTest, CountsOfAllTenPlanetsSumToTen) {
  display::BuildPlanetaryData();
  EXPECT_EQ(display::PositiveCount, 7);
  EXPECT_EQ(display::NegativeCount, 3);
  std::array<int, 8> expected{0, 4, 3, 3, 3, 2, 4, 1};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(display::TraitCounts[k], expected[k]) << "trait " << k;
  EXPECT_EQ(display::PositiveCount + display::NegativeCount, 10);
}

TEST_F(PlanetaryDataTest, SummariesGoIntoTheNodeToFortunaLines) {
  display::BuildPlanetaryData();
  struct Row { int line, col; const char* text; } rows[] = {
      {19, 32, ":  Fire  3  "},  {20, 32, ":  Earth 2  "},  {21, 32, ":  Air   4  "}, {22, 32, ":  Water 1  "},
      {19, 47, "Cardinal 4   "}, {20, 47, "Fixed    3   "}, {21, 47, "Mutable  3   "},
      {20, 60, "Positive 7"},    {21, 60, "Negative 3"},
  };
  for (const Row& r : rows) EXPECT_EQ(At(r.line, r.col, std::string(r.text).size()), r.text) << "line " << r.line;
}

// The position's three trailing blanks run one column into the sign's,
// which is written after it.
TEST_F(PlanetaryDataTest, APlanetRowHoldsEveryColumn) {
  display::BuildPlanetaryData();
  struct Row { int col; const char* text; } rows[] = {
      {1, "Sun     "}, {9, " "},      {11, "23'00'00  "}, {21, "Aries      "}, {32, "+"},
      {34, "Exa"},      {38, " 1"},   {41, "Exa"},        {47, "12'30'00 S"},  {60, "Cardinal  "}, {70, "Fire"},
  };
  for (const Row& r : rows) EXPECT_EQ(At(8, r.col, std::string(r.text).size()), r.text) << "column " << r.col;
  EXPECT_EQ(ListingLines[8].size(), 79u);
  EXPECT_EQ(At(12, 1, 4), "Mars");
  EXPECT_EQ(At(12, 21, 6), "Cancer");
  EXPECT_EQ(At(12, 34, 3), "Fal") << "Mars has its fall in Cancer";
  EXPECT_EQ(At(11, 34, 4), "    ") << "Venus has no dignity in Gemini";
  EXPECT_EQ(At(10, 34, 3), "Rul") << "Mercury rules Gemini";
}

TEST_F(PlanetaryDataTest, FrameLinesAndTheBirthData) {
  display::BuildPlanetaryData();
  for (int line : {1, 7, 18, 24}) EXPECT_EQ(ListingLines[line], std::string(78, '=')) << "line " << line;
  EXPECT_EQ(ListingLines[5], std::string(78, '-'));
  EXPECT_EQ(ListingLines[6], " Planet   Position  Sign      Md Dig Hs Dig   Declination  Quality   Element");
  EXPECT_EQ(At(2, 1, 17), "NAME: Ada Example");
  EXPECT_EQ(At(2, 45, 16), "BORN     :London");
  EXPECT_EQ(At(3, 1, 22), "TIME: 14:30 Hrs LT.GMT");
  EXPECT_EQ(At(3, 25, 17), "DAY   : Monday   ");
  EXPECT_EQ(At(3, 45, 30), "LATITUDE : 51 Deg 32 Min NORTH");
  EXPECT_EQ(At(4, 1, 16), "DATE: 15/10/1990");
  EXPECT_EQ(At(4, 25, 19), "HOUSES: Equal House");
  EXPECT_EQ(At(4, 45, 27), "LONGITUDE: 0 Deg 5 Min WEST");
  for (int line = 1; line <= display::kLastListingLine; ++line)
    EXPECT_LE(ListingLines[line].size(), 79u) << "line " << line;
}

// The row of an inactive point stays empty, and a summary meant for it is
// lost with it.
TEST_F(PlanetaryDataTest, InactivePointsLeaveTheirLinesEmpty) {
  aspects::ActivePlanets[chart::kMars] = 0;
  aspects::ActivePlanets[chart::kNorthNode] = 0;
  aspects::ActivePlanets[chart::kVertex] = 0;
  display::BuildPlanetaryData();
  EXPECT_EQ(ListingLines[12], "");
  EXPECT_EQ(ListingLines[19], "");
  EXPECT_EQ(ListingLines[23], "");
  EXPECT_EQ(display::PositiveCount + display::NegativeCount, 9);
  EXPECT_EQ(At(20, 32, 12), ":  Earth 2  ");
}

TEST_F(PlanetaryDataTest, NodeIsAlwaysRetrogradeAndTheVertexHasItsRow) {
  display::BuildPlanetaryData();
  EXPECT_EQ(At(19, 1, 9), "N.Node  R");
  EXPECT_EQ(At(20, 9, 1), " ");
  EXPECT_EQ(At(23, 1, 6), "Vertex");
  EXPECT_EQ(At(23, 21, 8), "Aquarius");
  EXPECT_EQ(At(23, 32, 20), std::string(20, ' ')) << "no columns past the sign";
}

TEST_F(PlanetaryDataTest, WindowDrawsTwentyFourLinesInTheirColours) {
  platform::RecordingCanvas canvas(800, 600);
  display::DrawPlanetaryData(canvas);
  std::vector<Primitive> texts = OfKind(canvas, Primitive::Kind::Text);
  ASSERT_EQ(texts.size(), 24u);
  struct Row { int line; platform::Colour colour; } rows[] = {
      {1, display::kDarkRed},
      {2, display::ItemColour(display::kScaleLines)},
      {6, display::ItemColour(display::kTextHeaderLines)},
      {8, display::ItemColour(display::kTextGeneral)},
      {17, display::ItemColour(display::kTextGeneral)},
      {18, display::kDarkRed},
      {23, display::ItemColour(display::kTextGeneral)},
      {24, display::kDarkRed},
  };
  for (const Row& r : rows) {
    const Primitive& t = texts[r.line - 1];
    EXPECT_EQ(t.textColour, r.colour) << "line " << r.line << " " << Describe(t.textColour);
    EXPECT_EQ(t.x1, 6) << "line " << r.line;
    EXPECT_EQ(t.y1, r.line * 24) << "line " << r.line;
  }
  Primitive clear = OfKind(canvas, Primitive::Kind::FillRect).at(0);
  EXPECT_EQ(clear.fill, display::ItemColour(display::kMainScreen));
}

}  // namespace
