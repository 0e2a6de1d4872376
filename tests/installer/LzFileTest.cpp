// LzFileTest.cpp: the classic LZ format: hand-built files decoded, round
// trips through the compressor, corrupt files reported, and the block
// reader passing uncompressed files through byte for byte.
#include <gtest/gtest.h>

#include <random>

#include "InstallerTestSupport.h"
#include "platform/LzFile.h"

namespace {

using namespace installer_test;

std::string Header(std::uint32_t size) {
  std::string h = "SZDD\x88\xF0\x27\x33";
  h += 'A';
  h += '_';
  for (int i = 0; i < 4; ++i) h += static_cast<char>((size >> (8 * i)) & 0xFF);
  return h;
}

// Rows decoded by hand from the format: literals, a match into the blank
// ring start, a match overlapping its own output.
TEST(LzFormat, HandBuiltFilesExpandAsTheFormatSays) {
  struct Row {
    const char* id;
    std::string file;
    std::string expected;
  } rows[] = {
      {"literals", Header(3) + std::string("\x07" "abc", 4), "abc"},
      // Flag 0: a match at ring position 0x000 of length 3 (still blanks).
      {"ring-blanks", Header(3) + std::string("\x00\x00\x00", 3), "   "},
      // "ab", then a match at 0xFF0 (where "a" went) of length 6: "ababab".
      {"overlap", Header(8) + std::string("\x03" "ab" "\xF0\xF3", 5), "abababab"},
  };
  for (const Row& row : rows) {
    std::string error;
    auto out = platform::LzExpand(row.file, &error);
    ASSERT_TRUE(out) << row.id << ": " << error;
    EXPECT_EQ(*out, row.expected) << row.id;
  }
}

TEST(LzFormat, RoundTripsThroughTheCompressor) {
  std::mt19937 random(23);
  std::string noise(70000, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xFF);
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "Sun conjunct Moon in house " + std::to_string(i % 12) + "\r\n";
  struct Row {
    const char* id;
    std::string data;
  } rows[] = {
      {"empty", ""}, {"one", "x"}, {"blanks", std::string(10000, ' ')}, {"run", std::string(9000, 'a')},
      {"text", text}, {"noise", noise}, {"far", noise.substr(0, 4000) + "tail" + noise.substr(0, 4000)},
  };
  for (const Row& row : rows) {
    std::string packed = platform::LzCompress(row.data, 't');
    EXPECT_TRUE(platform::LzIsCompressed(packed)) << row.id;
    std::string error;
    auto out = platform::LzExpand(packed, &error);
    ASSERT_TRUE(out) << row.id << ": " << error;
    EXPECT_EQ(*out, row.data) << row.id;
  }
  EXPECT_LT(platform::LzCompress(text).size(), text.size() / 4) << "repeated text compresses";
}

TEST(LzFormat, CorruptFilesAreReportedNotExpanded) {
  std::string good = platform::LzCompress(std::string(2000, 'q') + "xyz");
  struct Row {
    const char* id;
    std::string file;
  } rows[] = {
      {"cut-header", good.substr(0, 10)},
      {"cut-data", good.substr(0, good.size() - 2)},
      {"too-long", good + "\xFF" "abcdefgh"},
      {"size-too-big", Header(1u << 30) + good.substr(14)},
      {"mode", good.substr(0, 8) + "B" + good.substr(9)},
  };
  for (const Row& row : rows) {
    std::string error;
    EXPECT_FALSE(platform::LzExpand(row.file, &error)) << row.id;
    EXPECT_NE(error.find("corrupt compressed file"), std::string::npos) << row.id;
  }
}

TEST(LzReader, UncompressedFileIsPassedThroughByteForByte) {
  InstallerFolders folders;
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 7);
  WriteAll(folders.Root() / "plain.bin", bytes);
  WriteAll(folders.Root() / "packed.bin", platform::LzCompress(bytes));
  for (const char* name : {"plain.bin", "packed.bin"}) {
    platform::LzReader reader;
    ASSERT_TRUE(reader.Open((folders.Root() / name).string())) << name;
    EXPECT_EQ(reader.Compressed(), std::string(name) == "packed.bin");
    std::string read;
    char block[1024];
    int blocks = 0;
    while (std::size_t n = reader.Read(block, sizeof block)) {
      read.append(block, n);
      ++blocks;
    }
    EXPECT_EQ(read, bytes) << name;
    EXPECT_EQ(blocks, 5) << name;
  }
}

}  // namespace
