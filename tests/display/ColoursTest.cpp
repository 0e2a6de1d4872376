// ColoursTest.cpp: the colour table, the 84-byte scheme files and the
// program colours, and the three schemes the program installs.
//
// A colour reference keeps red in the lowest byte, then green, then blue;
// a scheme file is the 21 entries as little-endian 32-bit values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "display/AspectLink.h"
#include "model/Colours.h"
#include "model/ProgramState.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;
using display::ColourTable;

class ColoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model::ResetProgramState();
    folder = fs::temp_directory_path() / ("kestrel-colours-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    model::ResetProgramState();
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static void FillTable(std::uint32_t start) {
    for (int i = 0; i < display::kColourEntries; ++i) ColourTable[i] = (start + 0x030507u * i) & 0xffffffu;
  }
  fs::path folder;
};

TEST_F(ColoursTest, ColourReferenceKeepsRedInTheLowestByte) {
  struct Row { platform::Colour colour; std::uint32_t ref; } rows[] = {
      {{255, 0, 0}, 0x0000ff}, {{0, 255, 0}, 0x00ff00}, {{0, 0, 255}, 0xff0000}, {{0x12, 0x34, 0x56}, 0x563412}};
  for (const Row& r : rows) {
    EXPECT_EQ(display::ColourRef(r.colour), r.ref);
    EXPECT_EQ(display::FromColourRef(r.ref), r.colour);
  }
  EXPECT_EQ(display::FromColourRef(0xff563412u), (platform::Colour{0x12, 0x34, 0x56})) << "the high byte is ignored";
}

// A saved scheme is 84 bytes and loads back to the same table.
TEST_F(ColoursTest, SavedSchemeLoadsBackToTheSameItems) {
  FillTable(0x102030);
  ColourTable[1] = display::ColourRef({0x12, 0x34, 0x56});
  auto saved = ColourTable;
  std::string path = (folder / "mine.col").string();
  ASSERT_TRUE(display::SaveColourFile(path));
  EXPECT_EQ(fs::file_size(path), 84u);
  std::string bytes = *platform::ReadFileBytes(path);
  EXPECT_EQ(bytes.substr(4, 4), std::string("\x12\x34\x56\x00", 4)) << "entry 1, little-endian";
  ColourTable.fill(0);
  ASSERT_TRUE(display::LoadColourHostFile(path));
  EXPECT_EQ(ColourTable, saved);
  display::ApplyColourTable();
  for (int item = 1; item <= 19; ++item)
    EXPECT_EQ(display::ColourRef(display::ItemColour(item)), saved[item]) << "item " << item;
}

// Short files replace only the bytes they have; long ones only the first
// 84; none of them can break the table.
TEST_F(ColoursTest, DamagedSchemeFilesReplaceOnlyWhatTheyHold) {
  struct Row { const char* id; std::size_t size; int wholeEntries; } rows[] = {
      {"empty", 0, 0},      {"three bytes", 3, 0}, {"one and a half entries", 6, 1},
      {"one short", 83, 20}, {"exact", 84, 21},    {"one long", 85, 21}, {"a kilobyte", 1000, 21}};
  for (const Row& r : rows) {
    FillTable(0xa0b0c0);
    auto before = ColourTable;
    std::string bytes(r.size, '\x11');
    ASSERT_TRUE(display::LoadColourHostFile(Write("damaged.col", bytes))) << r.id;
    for (int i = 0; i < display::kColourEntries; ++i) {
      if (i < r.wholeEntries) {
        EXPECT_EQ(ColourTable[i], 0x11111111u) << r.id << ", entry " << i;
      } else if (4u * i < r.size) {
        std::size_t covered = r.size - 4u * i;
        std::uint32_t kept = ~((1u << (8 * covered)) - 1);
        EXPECT_EQ(ColourTable[i] & ~kept, 0x11111111u & ~kept) << r.id << ", the bytes the file has, entry " << i;
        EXPECT_EQ(ColourTable[i] & kept, before[i] & kept) << r.id << ", the bytes past its end";
      } else {
        EXPECT_EQ(ColourTable[i], before[i]) << r.id << ", entry " << i;
      }
    }
  }
}

TEST_F(ColoursTest, MissingSchemeLeavesTheTable) {
  FillTable(0x010101);
  auto before = ColourTable;
  EXPECT_FALSE(display::LoadColourHostFile((folder / "none.col").string()));
  EXPECT_EQ(ColourTable, before);
}

// A failed write keeps the old file whole.
TEST_F(ColoursTest, FailedSaveKeepsTheOldFile) {
  std::string path = Write("old.col", std::string(84, '\x22'));
  platform::SetWriteFault(platform::FailWrites({.matches = [](const std::string&) { return true; }}));
  FillTable(0x334455);
  EXPECT_FALSE(display::SaveColourFile(path));
  platform::SetWriteFault(nullptr);
  EXPECT_EQ(*platform::ReadFileBytes(path), std::string(84, '\x22'));
}

// Items 1, 3, 5 and 7 become the ink, the shading, the panel and the paper.
TEST_F(ColoursTest, ScreenColoursComeFromFourItems) {
  for (int item = 1; item <= 19; ++item) ColourTable[item] = 0x010101u * static_cast<std::uint32_t>(item);
  display::ApplyColourTable();
  display::SetDefaultColours();
  EXPECT_EQ(display::TextInk, (platform::Colour{0, 0, 0}));
  EXPECT_EQ(display::TextPaper, (platform::Colour{252, 252, 252}));
  EXPECT_EQ(display::PanelGrey, (platform::Colour{192, 192, 192}));
  EXPECT_EQ(display::ShadeGrey, (platform::Colour{130, 130, 130}));
  EXPECT_EQ(display::LineStylesInForce, display::LineStyleRow::kStandard);
  display::ApplyScreenColours();
  EXPECT_EQ(display::TextInk, (platform::Colour{1, 1, 1}));
  EXPECT_EQ(display::ShadeGrey, (platform::Colour{3, 3, 3}));
  EXPECT_EQ(display::PanelGrey, (platform::Colour{5, 5, 5}));
  EXPECT_EQ(display::TextPaper, (platform::Colour{7, 7, 7}));
}

// The reload of the orb settings loader changes the table but not the
// colours in force.
TEST_F(ColoursTest, DefaultReloadIsNotApplied) {
  platform::ProgramDirectory = KESTREL_STAGE_DIR;
  display::ApplyColourTable();
  display::ReloadDefaultColourTable();
  EXPECT_NE(ColourTable[display::kMainScreen], 0u);
  EXPECT_EQ(display::ItemColour(display::kMainScreen), (platform::Colour{0, 0, 0}));
}

TEST_F(ColoursTest, ItemMenuTextsAreTheSystemsOwn) {
  EXPECT_EQ(display::ColourItemTexts[1], "&Main SCREEN");
  EXPECT_EQ(display::ColourItemTexts[11], "  \"  Main Data- S&HADOW");
  EXPECT_EQ(display::ColourItemTexts[14], "Te&xt-GENERALScr&een");
  EXPECT_EQ(display::ColourItemTexts[19], "MINOR Aspects");
  EXPECT_EQ(display::ColourItemTexts[20], "SA&VE Display");
  EXPECT_EQ(display::ColourItemTexts[21], "E&XIT");
}

// The installed schemes: 84 bytes each, entries 0 and 20 empty; the printer
// screen black on white with black stressful lines; the 2-colour screen
// white on black.
TEST(InstalledSchemesTest, SchemesHaveTheirRoles) {
  struct Row { const char* file; std::uint32_t screen, glyphs, stressful; } rows[] = {
      {"default.col", 0x2b1a13, 0xc8e6f2, 0x5f5aff},
      {"mono.col", 0xffffff, 0x000000, 0x000000},
      {"mono2.col", 0x000000, 0xffffff, 0xffffff}};
  for (const Row& r : rows) {
    std::string path = std::string(KESTREL_STAGE_DIR) + "/data/" + r.file;
    ASSERT_TRUE(fs::exists(path)) << path;
    EXPECT_EQ(fs::file_size(path), 84u) << r.file;
    model::ResetProgramState();
    ASSERT_TRUE(display::LoadColourHostFile(path));
    EXPECT_EQ(ColourTable[0], 0u) << r.file;
    EXPECT_EQ(ColourTable[20], 0u) << r.file;
    EXPECT_EQ(ColourTable[display::kMainScreen], r.screen) << r.file;
    EXPECT_EQ(ColourTable[display::kZodiacGlyphs], r.glyphs) << r.file;
    EXPECT_EQ(ColourTable[display::kStressfulLines], r.stressful) << r.file;
  }
  model::ResetProgramState();
}

}  // namespace
