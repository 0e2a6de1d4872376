// ProgramDataOrbsTest.cpp: the orb settings file "\data\kestrel.dat":
// loading, damaged files, saving, a failed save, the one-degree orbs.
//
// Expected values come from the file's layout: 17 lines of whole numbers,
// line 1 the date-format flag, lines 2..17 the orbs of aspects 1..16.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ProgramDataTestFolder.h"
#include "model/AspectSet.h"
#include "model/OrbSettings.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "platform/Files.h"

namespace {

using programdata_test::ProgramDataTestFolder;

// Runs aspects::LoadOrbs and aspects::SaveOrbs on real files in a temporary program folder and
// compares the outcome with the global orb tables and switch sets in the aspects namespace. A
// fixture test starts from reset program state, puts a file in place or fills the tables, makes
// the call, then looks at the tables or the file's bytes. The last test works without the fixture:
// it points the program directory at the staged installation and checks the orbs found there
// against the aspect angles.
constexpr char kOrbFile[] = "\\data\\kestrel.dat";

// Ends the last value with CR LF too, so 17 values give 17 line ends, and an empty string gives an
// empty line.
std::string Lines(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += value + "\r\n";
  return text;
}

const std::vector<std::string> kSample{"1", "8", "8", "7", "7", "6", "3", "2", "2",
                                       "2", "2", "1", "2", "1", "1", "1", "1"};
// The same values as kSample, parsed. Change both together, since the load tests compare one with
// the other.
const aspects::OrbTable kSampleOrbs{1, 8, 8, 7, 7, 6, 3, 2, 2, 2, 2, 1, 2, 1, 1, 1, 1};

int colourReloads = 0;
void CountColourReload() { ++colourReloads; }

class OrbFile : public ProgramDataTestFolder {
 protected:
  void SetUp() override {
    ProgramDataTestFolder::SetUp();
    colourReloads = 0;
    // The hook is global and outlives the fixture, so TearDown has to disconnect it again.
    aspects::ConnectDefaultColourReload(&CountColourReload);
  }
  void TearDown() override {
    aspects::ConnectDefaultColourReload(nullptr);
    ProgramDataTestFolder::TearDown();
  }
};

TEST_F(OrbFile, LoadPutsTheOrbsInForceAndSwitchesEverythingOn) {
  Write(kOrbFile, Lines(kSample));
  // Moves each table away from what the load must leave, so leftover values cannot pass: aspect 4
  // is set to 12 and has to come back as 7.
  aspects::ActivePlanets[15] = 0;
  aspects::AspectedPlanets[3] = 0;
  aspects::ActiveAspects[9] = 0;
  aspects::CurrentOrbs[4] = 12;
  model::DataFileError error = aspects::LoadOrbs();
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(aspects::DefaultOrbs, kSampleOrbs);
  // Starts at 1 because slot 0 holds the date-format flag, not an orb.
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(aspects::CurrentOrbs[k], kSampleOrbs[k]) << k;
  aspects::SwitchSet allOn;
  allOn.fill(1);
  EXPECT_EQ(aspects::ActivePlanets, allOn);
  EXPECT_EQ(aspects::AspectedPlanets, allOn);
  EXPECT_EQ(aspects::ActiveAspects, allOn);
  EXPECT_EQ(colourReloads, 1);
}

struct LenientRow {
  const char* id;
  std::string text;
  int line;        // 1..17
  double expected;
};

TEST_F(OrbFile, ValuesAreReadAsWholeNumbers) {
  std::vector<std::string> fraction = kSample, large = kSample, negative = kSample;
  fraction[4] = "7.9";
  large[2] = "40";
  negative[16] = "-3";
  std::string oneLine;
  // Commas follow the first 16 values and CR LF the last, so the whole table stands on one line.
  for (std::size_t k = 0; k < kSample.size(); ++k) oneLine += kSample[k] + (k < 16 ? "," : "\r\n");
  // 7.9 has to give 7, not 8. The last row ends in 5 where the sample ends in 1, which shows that
  // a file with bare LF is read through to its final line.
  const LenientRow rows[] = {
      {"O1 fraction truncated", Lines(fraction), 5, 7},
      {"O2 orb above 15 used as it is", Lines(large), 3, 40},
      {"O3 negative used as it is", Lines(negative), 17, -3},
      {"O4 an 18th line ignored", Lines(kSample) + "99\r\n", 17, 1},
      {"O5 all on one line", oneLine, 2, 8},
      {"O6 LF line ends", "0\n8\n8\n7\n7\n6\n3\n2\n2\n2\n2\n1\n2\n1\n1\n1\n5\n", 17, 5},
  };
  for (const LenientRow& row : rows) {
    Write(kOrbFile, row.text);
    model::DataFileError error = aspects::LoadOrbs();
    ASSERT_FALSE(error) << row.id << ": " << *error;
    EXPECT_EQ(aspects::DefaultOrbs[row.line - 1], row.expected) << row.id;
  }
}

// A missing file needs its own flag because an empty text means an existing file of 0 bytes, which
// gets a different message.
struct DamagedRow {
  const char* id;
  bool missing;
  std::string text;
  const char* expected;  // part of the message
};

TEST_F(OrbFile, DamagedFileGivesAMessageAndChangesNothing) {
  std::vector<std::string> letters = kSample, huge = kSample, blank = kSample;
  letters[3] = "seven";
  // The bad value stands on the last line, after sixteen good ones. The unchanged tables below
  // therefore show that nothing is stored until the whole file has been accepted. 40000 is above
  // 32767, the signed 16-bit limit.
  huge[16] = "40000";
  blank[1] = "";
  const DamagedRow rows[] = {
      {"X1 missing", true, "", "is missing or cannot be read"},
      {"X2 empty", false, "", "is too short: it ends after 0 of its 17 lines"},
      {"X3 sixteen lines", false, Lines({kSample.begin(), kSample.end() - 1}),
       "is too short: it ends after 16 of its 17 lines"},
      {"X4 a word", false, Lines(letters), "is damaged: line 4 (\"seven\") is not a whole number"},
      {"X5 beyond 16 bits", false, Lines(huge), "is damaged: line 17 (\"40000\") is not a whole number"},
      {"X6 an empty line", false, Lines(blank), "is damaged: line 2 (\"\") is not a whole number"},
      {"X7 binary junk", false, std::string("\x01\x02\xff\r\n", 5), "is damaged: line 1"},
  };
  for (const DamagedRow& row : rows) {
    Write(kOrbFile, Lines(kSample));
    ASSERT_FALSE(aspects::LoadOrbs());
    // Sets values that differ from a fresh load, so a failed load that still reset the current
    // orbs or the switches would be noticed.
    aspects::CurrentOrbs[1] = 3;
    aspects::ActiveAspects[2] = 0;
    // The good load just above has already counted one reload.
    colourReloads = 0;
    if (row.missing) Remove(kOrbFile); else Write(kOrbFile, row.text);
    model::DataFileError error = aspects::LoadOrbs();
    ASSERT_TRUE(error) << row.id;
    EXPECT_NE(error->find("The orb settings file \"\\data\\kestrel.dat\" "), std::string::npos)
        << row.id << ": " << *error;
    EXPECT_NE(error->find(row.expected), std::string::npos) << row.id << ": " << *error;
    EXPECT_EQ(aspects::DefaultOrbs, kSampleOrbs) << row.id;
    EXPECT_EQ(aspects::CurrentOrbs[1], 3) << row.id;
    EXPECT_EQ(aspects::ActiveAspects[2], 0) << row.id;
    EXPECT_EQ(colourReloads, 0) << row.id;
  }
}

TEST_F(OrbFile, SaveWritesSeventeenLinesWithTheFlagFirst) {
  // Unequal neighbours make a swapped or shifted line visible in the byte comparison.
  aspects::DefaultOrbs = {1, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 15, 14, 13, 12, 11, 10};
  ASSERT_FALSE(aspects::SaveOrbs());
  EXPECT_EQ(Read(kOrbFile),
            "1\r\n10\r\n9\r\n8\r\n7\r\n6\r\n5\r\n4\r\n3\r\n2\r\n1\r\n15\r\n14\r\n13\r\n"
            "12\r\n11\r\n10\r\n");
}

TEST_F(OrbFile, SaveThenLoadGivesTheSameOrbs) {
  const aspects::OrbTable saved{0, 9, 9, 8, 8, 5, 3, 2, 2, 2, 2, 1, 2, 1, 1, 1, -1};
  aspects::DefaultOrbs = saved;
  ASSERT_FALSE(aspects::SaveOrbs());
  // Clears the table so that the comparison can only succeed through the file.
  aspects::DefaultOrbs = {};
  ASSERT_FALSE(aspects::LoadOrbs());
  EXPECT_EQ(aspects::DefaultOrbs, saved);
}

TEST_F(OrbFile, FailedSaveKeepsTheOldFile) {
  const std::string old = Lines(kSample);
  Write(kOrbFile, old);
  aspects::DefaultOrbs.fill(4);
  // Matching on part of the path works wherever the temporary folder lies.
  platform::SetWriteFault(platform::FailWrites(
      {.matches = [](const std::string& path) { return path.find("kestrel.dat") != std::string::npos; }}));
  model::DataFileError error = aspects::SaveOrbs();
  platform::SetWriteFault(nullptr);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("\"\\data\\kestrel.dat\" could not be saved"), std::string::npos) << *error;
  EXPECT_EQ(Read(kOrbFile), old);
  // The old file must be the only entry, so no partly written file may stay beside it.
  EXPECT_EQ(Listing("data"), std::vector<std::string>{"kestrel.dat"});
}

TEST_F(OrbFile, OneDegreeOrbsLeaveTheSavedOrbsAlone) {
  aspects::DefaultOrbs = kSampleOrbs;
  aspects::RestoreCurrentOrbs();
  aspects::SetOneDegreeOrbs();
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(aspects::CurrentOrbs[k], 1) << k;
  EXPECT_EQ(aspects::DefaultOrbs, kSampleOrbs);
  aspects::RestoreCurrentOrbs();
  EXPECT_EQ(aspects::CurrentOrbs[1], 8);
}

// The installed file, as the build staged it.
TEST(InstalledOrbFile, LoadsSensibleOrbsThatNeverOverlap) {
  programdata_test::ResetDataTables();
  // The directory is global. It is put back before the first ASSERT, because a failed ASSERT
  // leaves the test at once and later tests would then run on the staged folder.
  std::string saved = platform::ProgramDirectory;
  platform::ProgramDirectory = KESTREL_STAGE_DIR;
  model::DataFileError orbs = aspects::LoadOrbs();
  model::DataFileError data = model::LoadProgramData();
  std::optional<std::string> bytes =
      platform::ReadFileBytes(platform::ProgramPath(kOrbFile));
  platform::ProgramDirectory = saved;
  ASSERT_FALSE(orbs) << *orbs;
  ASSERT_FALSE(data) << *data;
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::count(bytes->begin(), bytes->end(), '\n'), 17);
  EXPECT_EQ(std::count(bytes->begin(), bytes->end(), '\r'), 17);
  EXPECT_EQ(aspects::DefaultOrbs[0], 0) << "installed day first";
  for (int a = 1; a <= 16; ++a) {
    EXPECT_TRUE(aspects::DefaultOrbs[a] >= 1 && aspects::DefaultOrbs[a] <= 15) << a;
  }
  // The aspect test takes the first aspect whose orb covers a distance; no
  // aspect may hide another.
  for (int a = 1; a <= 16; ++a) {
    for (int b = a + 1; b <= 16; ++b) {
      double gapDeg = std::abs(model::AspectAngles[a] - model::AspectAngles[b]);
      // Strictly greater, so two ranges may not even touch: orbs of 8 and 3 need angles more than
      // 11 degrees apart.
      EXPECT_GT(gapDeg, aspects::DefaultOrbs[a] + aspects::DefaultOrbs[b])
          << "aspects " << a << " and " << b;
    }
  }
  model::ResetProgramState();
}

}  // namespace
