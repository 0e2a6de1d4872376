// SynastryTextsTest.cpp: the installed synastry texts, walked over every
// (file, section) pair the compatibility profile can ask for
// (texts::ReachableSynastryTexts, the report's own rule), under the names
// of the staged "\data\kes8.dat". A failure names the file, the section
// and what is wrong: a missing file or section, a body too short to be
// written, a body that names neither person by placeholder, a female
// pronoun (which the woman's replacement could not tell from the first
// person's), a line not ending in CR LF, or two sections with the same text.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "platform/Files.h"
#include "texts/CompatibilityProfile.h"
#include "texts/TextFiles.h"

namespace {

constexpr std::size_t kShortestWrittenBody = 10;
constexpr std::size_t kSynastryFiles = 13 * 5;
constexpr std::size_t kSectionsPerFile = 13;

const std::vector<std::string> kFemaleWords = {"she", "her", "hers", "herself"};
const std::vector<std::string> kMaleWords = {"he", "him", "his", "himself"};

// Whether the text holds one of the words (lower case) as a whole word, in
// any letter case of its first letter.
bool HasWholeWord(const std::string& text, const std::vector<std::string>& words) {
  std::string word;
  auto matches = [&] {
    if (word.empty()) return false;
    std::string lower = word;
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    for (const std::string& w : words)
      if (lower == w) return true;
    return false;
  };
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += c;
      continue;
    }
    if (matches()) return true;
    word.clear();
  }
  return matches();
}

TEST(SynastryTextsTest, EveryReachableSectionIsInstalledAndSpeaksOfBothPeople) {
  model::ResetProgramState();
  platform::ProgramDirectory = KESTREL_STAGE_DIR;
  ASSERT_FALSE(model::LoadProgramData());
  const std::vector<texts::TextRequest> requests = texts::ReachableSynastryTexts(model::PlanetNames, model::AspectNames);
  std::map<std::string, std::optional<std::string>> files;
  for (const texts::TextRequest& r : requests)
    if (!files.contains(r.path)) files[r.path] = texts::ReadProgramTextFile(r.path);
  EXPECT_EQ(files.size(), kSynastryFiles);
  EXPECT_EQ(requests.size(), kSynastryFiles * kSectionsPerFile);
  const texts::SynastryPeople woman{"Ann", "Bob", true};
  std::set<std::string> paragraphs;
  for (const texts::TextRequest& r : requests) {
    const std::string where = r.path + " section " + std::to_string(r.section) + " (" + r.reason + ")";
    const std::optional<std::string>& contents = files[r.path];
    if (!contents) {
      ADD_FAILURE() << where << ": the file is not installed";
      continue;
    }
    std::optional<texts::TextSection> section = texts::FindTextSection(*contents, r.section);
    if (!section) {
      ADD_FAILURE() << where << ": no such section";
      continue;
    }
    const std::string& body = section->paragraph;
    EXPECT_GT(body.size(), kShortestWrittenBody) << where;
    EXPECT_NE(body.find(texts::kFirstPlaceholder), std::string::npos) << where << ": " << body;
    EXPECT_NE(body.find(texts::kSecondPlaceholder), std::string::npos) << where << ": " << body;
    EXPECT_FALSE(HasWholeWord(body, kFemaleWords)) << where << ": " << body;
    const std::string hers = texts::Personalise(body, woman);
    EXPECT_FALSE(HasWholeWord(hers, kMaleWords)) << where << ": " << hers;
    EXPECT_TRUE(paragraphs.insert(body).second) << where << ": the same text as another section";
  }
  for (const auto& [path, contents] : files) {
    if (!contents) continue;
    for (std::size_t at = contents->find('\n'); at != std::string::npos; at = contents->find('\n', at + 1))
      if (at == 0 || (*contents)[at - 1] != '\r') {
        ADD_FAILURE() << path << ": a line not ending in CR LF";
        break;
      }
  }
}

}  // namespace
