// TextModeListingTest.cpp: aspect listings in text mode: the header, then
// one interpretation block per listed aspect of a planet, on small
// prediction files (TextFixture.h).
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "aspects/AspectListing.h"
#include "texts/AspectText.h"
#include "model/Modes.h"

namespace {

using Lines = std::vector<std::string>;

class TextModeListingTest : public aspects_test::TextFixture {
 protected:
  void SetUp() override {
    TextFixture::SetUp();
    model::TextMode = true;
    for (const char* name : {"Sun_G.", "Sun_B.", "Moo_G.", "Moo_B.", "Asc_G."}) WriteTextFile(name, 14);
  }
  void TearDown() override {
    model::TextMode = false;
    TextFixture::TearDown();
  }
  Lines Listing(int command) {
    EXPECT_TRUE(output::OpenReportFile());
    aspects::SetAspectMode(command);
    aspects::ListAspects();
    return ReportLines();
  }
  static Lines Block(const std::string& header, const std::string& file, int section) {
    return {header, "     " + Body(file, section), " "};
  }
  static void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }
};

// Sun 10, Moon 10.5, Venus 55.5, Mars 100.25: the Conjunct (30'), two
// Squares (15' each) and three Semi-squares within 1 degree; the
// Semi-squares are minor and get no text in the one-degree listing.
TEST_F(TextModeListingTest, OneDegreeListingWritesOneBlockPerMajorAspect) {
  aspects_test::OnlyPoints({1, 2, 4, 5});
  chart::Current.Longitude[1] = 10;
  chart::Current.Longitude[2] = 10.5;
  chart::Current.Longitude[4] = 55.5;
  chart::Current.Longitude[5] = 100.25;
  Lines expected = {" Test Chart", "-----------", " ", "ASPECTS TO 1 DEG..", " "};
  Append(expected, Block("SUN CONJUNCT MOON  Orb of Influence - 30  Min's", "Sun_G.", 2));
  Append(expected, Block("SUN SQUARE MARS  Orb of Influence - 15  Min's", "Sun_B.", 5));
  Append(expected, Block("MOON SQUARE MARS  Orb of Influence - 15  Min's", "Moo_B.", 5));
  EXPECT_EQ(Listing(138), expected);
  EXPECT_EQ(aspects::AspectCounts[8], 3) << "the Semi-squares are still counted";
}

// In the compared charts listing the Ascendant's line gets no texts.
TEST_F(TextModeListingTest, FirstPointsBeyondThePlanetsGetNoText) {
  aspects_test::OnlyPoints({1, 12});
  chart::Current.Longitude[1] = 10;
  chart::Current.Longitude[12] = 200;
  chart::Resident.Longitude[1] = 10.25;
  chart::Resident.Longitude[12] = 200.5;
  Lines expected = {" Test Chart  To  Partner", "------------------------", " ", "ASPECTS TO 1 DEG..", " "};
  Append(expected, Block("SUN CONJUNCT SUN  Orb of Influence - 15  Min's", "Sun_G.", 1));
  EXPECT_EQ(Listing(141), expected);
}

}  // namespace
