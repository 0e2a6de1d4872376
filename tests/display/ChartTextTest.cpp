// ChartTextTest.cpp: SplitLongitude, the shadowed texts, the chart font, the
// chart header, the position column and the counts and cusps panel.
//
// Positions are virtual units (640 x 480) turned into pixels by the scales
// of the geometry in force; the tests draw on an 800 x 600 recording canvas
// (SX = 1.25, SY = 1.25) so each expected pixel is trunc(1.25 v).
#include <cmath>

#include "DisplayTestSupport.h"
#include "model/TimeZones.h"
#include "display/ChartText.h"
#include "display/WheelPlanets.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "model/Modes.h"

namespace {

using namespace display_test;

// Expected values: degrees, minutes and seconds of arc worked out by hand,
// truncated (never rounded).
TEST(SplitLongitudeTest, TruncatesDegreesMinutesAndSeconds) {
  // The values just below a whole degree catch rounding: 359.9999 leaves 29.9999 degrees in sign
  // 12, then 59.994 minutes, then 59.64 seconds, so 29 59 59. The exact 13.0 guards the other side
  // and must not slip to 12 59 59.
  struct Row { double L; int sign; const char* deg; const char* min; const char* sec; } rows[] = {
      {0, 1, "00", "00", "00"},          {29.99999, 1, "29", "59", "59"},  {12.99999, 1, "12", "59", "59"},
      {13.0, 1, "13", "00", "00"},       {45.5, 2, "15", "30", "00"},      {30, 2, "00", "00", "00"},
      {359.9999, 12, "29", "59", "59"},  {212.75, 8, "02", "45", "00"},  {8.5, 1, "08", "30", "00"},
  };
  for (const Row& r : rows) {
    display::SplitAngle s = display::SplitLongitude(r.L);
    EXPECT_EQ(s.sign, r.sign) << r.L;
    EXPECT_EQ(s.degree, r.deg) << r.L;
    EXPECT_EQ(s.minute, r.min) << r.L;
    EXPECT_EQ(s.second, r.sec) << r.L;
  }
}

// Longitudes outside 0..360 still name one of the twelve signs.
TEST(SplitLongitudeTest, OutOfRangeLongitudesStillNameASign) {
  // Without wrapping, trunc(L / 30) + 1 would give 13 for 360 and -5 for -200, outside any table
  // of twelve signs.
  for (double L : {360.0, 375.0, 390.0, 719.9, -0.5, -200.0, 1e6}) {
    int sign = display::SplitLongitude(L).sign;
    EXPECT_GE(sign, 1) << L;
    EXPECT_LE(sign, 12) << L;
  }
  // 375 is one full turn plus 15 degrees, which lies in the first sign.
  EXPECT_EQ(display::SplitLongitude(375).sign, 1);
}

// Gives the header and panel tests a fixed chart and an 800 x 600 geometry. The canvas has the
// same size as the geometry, so an expected pixel is the virtual position times 1.25, truncated.
class ChartTextTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    display::ComputeGeometry(800, 600, false, false);
    auto& b = chart::Current.BirthFields;
    // The two tables disagree on purpose-visible values: 14:30 here against 13:05 below, and
    // longitude 0.05 against 7.05. The header test can thus tell which table a text was taken
    // from; its "Long 007.05W" comes from UtFields.
    b = {0, 14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, -1, 0, 0, 0};
    auto& u = chart::Current.UtFields;
    u = {0, 13, 5, 15, 10, 1990, 51, 32, 1, 7, 5, -1, 0, 0, 0};
    chart::ChartLabels[chart::kCurrentName] = "Ada Example";
    chart::ChartLabels[chart::kCurrentPlace] = "London";
    chart::ChartLabels[chart::kCurrentDate] = "15/10/1990";
    model::Cast.TimeText = "14:30";
    // The trailing blanks matter: the header draws the name with its padding, and the test looks
    // for exactly that text.
    model::TraitNames[8] = "Monday   ";
    // These flags are globals, so they are cleared here in case an earlier test left them set.
    chart::SolarTimeFlag = false;
    display::EclipseFlag = false;
  }
  platform::RecordingCanvas canvas{800, 600};
};

TEST_F(ChartTextTest, MainTextDrawsItsShadowThenItselfOneUnitUpLeft) {
  // The given position is the shadow's: (100, 40) becomes pixel (125, 50). The text itself stands
  // at (99, 39), which is 123.75 and 48.75, truncated to (123, 48). It comes second so that it
  // lies over its shadow.
  display::DrawMainText(canvas, 100, 40, "DATE");
  std::vector<Primitive> texts = OfKind(canvas, Primitive::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].x1, 125);
  EXPECT_EQ(texts[0].y1, 50);
  EXPECT_EQ(texts[0].textColour, display::ItemColour(display::kMainDataShadow));
  EXPECT_FALSE(texts[0].opaque);
  EXPECT_EQ(texts[1].x1, static_cast<int>(99 * 1.25));
  EXPECT_EQ(texts[1].y1, static_cast<int>(39 * 1.25));
  EXPECT_EQ(texts[1].textColour, display::ItemColour(display::kTextMainData));
  // A further plain text shows whether the transparent mode was left on, which would affect
  // everything drawn later.
  display::DrawTextAt(canvas, 0, 0, "after");
  EXPECT_TRUE(OfKind(canvas, Primitive::Kind::Text).back().opaque) << "opaque again afterwards";
}

TEST_F(ChartTextTest, PrinterScreenCollapsesTheShadow) {
  // The flag is global and is put back right after the drawing, before an assertion can leave the
  // test early.
  display::PrinterSchemeFlag = 1;
  display::DrawShadowedText(canvas, 100, 40, {1, 2, 3}, {4, 5, 6}, "X");
  display::PrinterSchemeFlag = 0;
  std::vector<Primitive> texts = OfKind(canvas, Primitive::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].x1, texts[1].x1);
  EXPECT_EQ(texts[0].y1, texts[1].y1);
  // The first colour passed belongs to the text, which is drawn last and so covers the shadow at
  // the same spot.
  EXPECT_EQ(texts[1].textColour, (platform::Colour{1, 2, 3}));
}

// A bold fixed-pitch font exactly as wide as the cell and, with ascent and
// descent, as high.
TEST_F(ChartTextTest, ChartFontFillsTheCharacterCell) {
  // The cell is 10.67 by 22.22 pixels. The width truncates to 10; the height is divided by 1.17 to
  // leave room for ascent and descent, 18.99, and truncates to 18.
  display::SelectChartFont(canvas, 800 / 75.0, 600 / 27.0);
  display::DrawTextAt(canvas, 0, 0, "x");
  Primitive t = OfKind(canvas, Primitive::Kind::Text).back();
  EXPECT_EQ(t.font.width, 10);
  EXPECT_EQ(t.font.height, static_cast<int>(600 / 27.0 / 1.17));
  EXPECT_EQ(t.font.weight, 700);
  EXPECT_TRUE(t.font.fixedPitch);
}

TEST_F(ChartTextTest, HeaderShowsTheBirthDataInItsPlaces) {
  display::DrawChartHeader(canvas);
  // The positions are those of the shadows, in virtual units: the name at (10, 25) is looked for
  // at pixel (12, 31). The name is set as "Ada Example" and drawn in capitals.
  struct Row { const char* text; int x, y; } rows[] = {
      {"ADA EXAMPLE", 10, 25},          {"DATE 15/10/1990", 10, 45},   {"13:05 GMT", 10, 85},
      {"Lat  51.32N", 490, 65},         {"Long 007.05W", 490, 85},     {"TIME 14:30 LT.GMT", 10, 65},
      {"Monday   ", 10, 130},           {"Kestrel Astrology", 490, 130}, {"Placidus Cusps", 505, 180},
      {"London", 480, 45},
  };
  for (const Row& r : rows) {
    const Primitive* t = TextPrimitive(canvas, r.text);
    ASSERT_NE(t, nullptr) << "\"" << r.text << "\" in " << ::testing::PrintToString(Texts(canvas));
    EXPECT_EQ(t->x1, display::ToPixel(r.x * 1.25)) << r.text << " (the shadow's position)";
    EXPECT_EQ(t->y1, display::ToPixel(r.y * 1.25)) << r.text;
  }
  EXPECT_EQ(TextPrimitive(canvas, "ADA EXAMPLE")->textColour, display::ItemColour(display::kHeaderLinesShadow));
}

// A trimmed name of 25 or more characters moves up to y = 1.
TEST_F(ChartTextTest, LongNamesMoveUp) {
  // The third name has 28 characters with its blanks but 24 once trimmed, so it stays at y = 25.
  // This shows that the length is taken after trimming.
  struct Row { std::string name; int y; } rows[] = {
      {std::string(25, 'A'), 1}, {std::string(24, 'B'), 25}, {"  " + std::string(24, 'C') + "  ", 25}};
  for (const Row& r : rows) {
    // Clearing makes the first text on the canvas this row's name; otherwise at(0) would still
    // find the name of the row before.
    canvas.Clear();
    chart::ChartLabels[chart::kCurrentName] = r.name;
    display::DrawChartHeader(canvas);
    Primitive shadow = OfKind(canvas, Primitive::Kind::Text).at(0);
    EXPECT_EQ(shadow.y1, display::ToPixel(r.y * 1.25)) << "\"" << r.name << "\"";
  }
}

TEST_F(ChartTextTest, HouseSystemLabelTakesTheSystemsOwnForms) {
  // Equal House and Regiomentanus stand alone, while the other four take "Cusps" after the name.
  // Campanus must stay last, since the check after the rotation below relies on the system this
  // loop leaves set.
  struct Row { int system; const char* text; } rows[] = {
      {engine::kEqualHouse, "Equal House"},       {engine::kRegiomontanus, "Regiomentanus"},
      {engine::kPlacidus, "Placidus Cusps"},      {engine::kKoch, "Koch Cusps"},
      {engine::kPorphyry, "Porphry Cusps"},       {engine::kCampanus, "Campanus Cusps"}};
  for (const Row& r : rows) {
    model::Cast.HouseSystem = r.system;
    EXPECT_EQ(display::HouseSystemHeading(), r.text) << "system " << r.system;
  }
  // The rotation's name replaces the house system's only while the chart stays as it was when
  // noted. Moving the Ascendant by one degree stands for a new calculation and brings the system's
  // name back.
  display::NoteRotation("Sun");
  EXPECT_EQ(display::HouseSystemHeading(), "Sun Cusps") << "a rotated chart";
  chart::Current.Longitude[chart::kAscendant] += 1;
  EXPECT_EQ(display::HouseSystemHeading(), "Campanus Cusps") << "after a new calculation";
}

// A place of n > 19 characters starts trunc((n - 19) 8) units further left
// on the line of the name.
TEST_F(ChartTextTest, LongPlacesMoveLeftAndUp) {
  // Four characters over 19 shift the start by 4 x 8 = 32 units, from 480 to 448, which is pixel
  // 560. The line changes from y = 45 to y = 25.
  chart::ChartLabels[chart::kCurrentPlace] = std::string(23, 'P');
  display::DrawChartHeader(canvas);
  const Primitive* t = TextPrimitive(canvas, std::string(23, 'P'));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x1, display::ToPixel((480 - 32) * 1.25));
  EXPECT_EQ(t->y1, display::ToPixel(25 * 1.25));
}

TEST_F(ChartTextTest, WheelOnlyShowsTheNameAlone) {
  model::DisplayWheelOnly = true;
  display::DrawChartHeader(canvas);
  // The name appears twice because the shadow and the text are both recorded. It stands at y = 1
  // although it is far shorter than 25 characters.
  EXPECT_EQ(Texts(canvas), (std::vector<std::string>{"ADA EXAMPLE", "ADA EXAMPLE"}));
  EXPECT_EQ(OfKind(canvas, Primitive::Kind::Text)[0].y1, 1);
}

// Zone names: an exact offset of the list by the longitude's side, "LT.GMT"
// at 0, "Solar " for solar time or an offset without a name.
TEST_F(ChartTextTest, ZoneTextNamesTheZone) {
  // Side -1 is west and 1 is east, so five hours west give EST. The last row has the solar flag
  // set, which decides the name whatever the offset.
  struct Row { double zone; int side; bool solar; const char* text; } rows[] = {
      {5, -1, false, "EST"},  {1, 1, false, "CET"},   {0, -1, false, "LT.GMT"},
      {5.5, 1, false, "IST"}, {2.25, 1, false, "Solar "}, {0.5, 1, true, "Solar "}};
  for (const Row& r : rows) {
    chart::Current.BirthFields[chart::kZoneHours] = r.zone;
    chart::Current.BirthFields[chart::kLonSide] = r.side;
    chart::SolarTimeFlag = r.solar;
    EXPECT_EQ(display::FormZoneText(), r.text) << "zone " << r.zone << " side " << r.side;
    // FormZoneText uses the flag up, so it has to be set again before each call that should give
    // solar time.
    EXPECT_FALSE(chart::SolarTimeFlag) << "cleared";
  }
}

TEST_F(ChartTextTest, EclipseNoteIsRedAndNamesTheKind) {
  // A sunMoon reading of 1 selects the solar note and 2 the lunar one; the trailing blank is part
  // of the text drawn.
  struct Row { int sunMoon; const char* text; } rows[] = {{1, "SOLAR ECLIPSE "}, {2, "LUNAR ECLIPSE "}};
  for (const Row& r : rows) {
    canvas.Clear();
    display::AspectReadings readings;
    readings.sunMoon = r.sunMoon;
    display::SetAspectReadings(readings);
    display::EclipseFlag = true;
    // The beep count runs on between rows, so the test compares it with the value just before the
    // drawing and expects exactly one more.
    int beeps = platform::BeepCount();
    display::DrawChartHeader(canvas);
    // Reset before the assertions, as a failing ASSERT_NE returns at once and would leave the
    // global flag set.
    display::EclipseFlag = false;
    const Primitive* t = TextPrimitive(canvas, r.text);
    ASSERT_NE(t, nullptr) << r.text;
    EXPECT_EQ(t->textColour, display::kRed);
    EXPECT_EQ(t->x1, display::ToPixel(495 * 1.25));
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
  }
}

// One line per active point at (518, 16 i + 197); the North Node always
// carries the retrograde mark.
TEST_F(ChartTextTest, PositionColumnListsActivePoints) {
  OnlyPoints({chart::kSun, chart::kSaturn, chart::kNorthNode, chart::kEastPoint});
  // 212.2525 is 2.2525 degrees into the eighth sign, and 0.2525 x 60 = 15.15 minutes, hence "02
  // Sco 15".
  chart::Current.Longitude[chart::kSun] = 212.2525;
  chart::Current.Longitude[chart::kSaturn] = 289.5;
  // Saturn is the one point marked retrograde here, so the "R" expected for the North Node does
  // not come from this table.
  chart::Current.Retrograde[1][chart::kSaturn] = 1;
  chart::Current.Longitude[chart::kNorthNode] = 303.25;
  chart::Current.Longitude[chart::kEastPoint] = 5;
  display::DrawPositionColumn(canvas);
  struct Row { int point; const char* text; } rows[] = {
      {1, "Sun  02 Sco 15"}, {7, "Sat R19 Cap 30"}, {11, "N.N R03 Aqu 15"}, {16, "Eas  05 Ari 00"}};
  std::vector<Primitive> texts = OfKind(canvas, Primitive::Kind::Text);
  // Four texts for four points: unlike the header, this column is drawn without shadows.
  ASSERT_EQ(texts.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(texts[k].text, rows[k].text) << "point " << rows[k].point;
    EXPECT_EQ(texts[k].x1, display::ToPixel(518 * 1.25));
    // The line follows from the point's index and not from its place among the active ones, so
    // points switched off leave gaps: the Sun is at 213 and point 16 at 453.
    EXPECT_EQ(texts[k].y1, display::ToPixel((16 * rows[k].point + 197) * 1.25)) << "point " << rows[k].point;
    EXPECT_EQ(texts[k].textColour, display::ItemColour(display::kTextGeneral));
  }
}

TEST_F(ChartTextTest, PositionColumnTurnsTheLightsRedInAnEclipse) {
  // Mars is included as the control: it must keep the general text colour while the Sun and the
  // Moon turn red.
  OnlyPoints({chart::kSun, chart::kMoon, chart::kMars});
  display::EclipseFlag = true;
  display::DrawPositionColumn(canvas);
  display::EclipseFlag = false;
  std::vector<Primitive> texts = OfKind(canvas, Primitive::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].textColour, display::kRed);
  EXPECT_EQ(texts[1].textColour, display::kRed);
  EXPECT_EQ(texts[2].textColour, display::ItemColour(display::kTextGeneral));
}

TEST_F(ChartTextTest, CountsAndCuspsPanel) {
  display::AspectReadings readings;
  // Entries 1 to 5 are the conjunction, opposition, trine, square and sextile counts in the order
  // the panel lists them; entry 0 is not shown. The 12 checks that a count of two digits is drawn
  // whole.
  readings.counts = {0, 2, 0, 3, 1, 12};
  display::SetAspectReadings(readings);
  // The extra 0.001 degree, 3.6 seconds of arc, keeps truncation from turning 34 minutes into 33
  // when the fraction is not exact in binary.
  PlaceEqualCusps(12 + 34 / 60.0 + 0.001);
  display::DrawCountsAndCusps(canvas);
  std::vector<std::string> texts = Texts(canvas);
  // The headings appear twice, as shadow and text, and the other lines once. The panel lists cusps
  // 1 to 3 and 10 to 12, each 30 degrees after the one before, so the 12 degrees 34 repeat from
  // sign to sign.
  std::vector<std::string> expected = {"Aspects", "Aspects", "Con..2", "Opp..0", "Tri..3", "Squ..1", "Sex..12",
                                       "Cusps", "Cusps", "House 1 12Ari34", "House 2 12Tau34", "House 3 12Gem34",
                                       "House10 12Cap34", "House11 12Aqu34", "House12 12Pis34"};
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(TextPrimitive(canvas, "House12 12Pis34")->y1, display::ToPixel(454 * 1.25));
  EXPECT_EQ(TextPrimitive(canvas, "Sex..12")->y1, display::ToPixel(296 * 1.25));
  // The counts never paint over the wheel's "As" label, which on 4:3
  // windows reaches into their lines; the cusps keep their opaque ground.
  EXPECT_FALSE(TextPrimitive(canvas, "Opp..0")->opaque);
  EXPECT_TRUE(TextPrimitive(canvas, "House 1 12Ari34")->opaque);
}

}  // namespace
