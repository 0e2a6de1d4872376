// InstalledTextsTest.cpp: the interpretation texts as staged in the program
// folder, checked against every (file, section) pair that the character
// profile, the aspect listings in text mode and the searches can ask for.
//
// The point and aspect names come from the staged "\data\kes8.dat", as
// the program loads them. A failure names the file, the section, who asks for it and what is wrong:
// a missing file or section, a body too short to be written (10 characters
// or fewer), a sentence shared by two sections of one kind, a line not
// ending in CR LF, or a paragraph mark that a wide line could print as "#".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "platform/Files.h"
#include "texts/TextFiles.h"

namespace {

using texts::TextKind;
using texts::TextRequest;

// The report writes a section only when its collected paragraph is longer.
constexpr std::size_t kShortestWrittenBody = 10;
// The widest line the reports wrap to (characters per line, 30..250).
constexpr std::size_t kWidestLineChars = 250;
// The profile treats an Ascendant file this short as not installed.
constexpr std::size_t kShortestAscendantFileBytes = 300;

const char* KindName(TextKind kind) {
  switch (kind) {
    case TextKind::Ascendant: return "Ascendant";
    case TextKind::Sign: return "sign";
    case TextKind::House: return "house";
    case TextKind::ProfileAspect: return "profile aspect";
    case TextKind::Prediction: return "prediction";
  }
  return "?";
}

bool IsProfileKind(TextKind kind) { return kind != TextKind::Prediction; }

std::optional<texts::TextSection> Lookup(const TextRequest& r,
                                         const std::string& contents) {
  return r.kind == TextKind::Prediction
             ? texts::FindAspectTextSection(contents, r.section)
             : texts::FindTextSection(contents, r.section);
}

// One installed file and the requests that read it.
struct AskedFile {
  TextKind kind;
  std::string path;
  std::optional<std::string> contents;
  std::vector<const TextRequest*> requests;
};

class InstalledTextsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
    model::ResetProgramState();
    loadError_ = model::LoadProgramData();
    requests_ = new std::vector<TextRequest>(
        texts::ReachableTexts(model::PlanetNames, model::AspectNames));
    files_ = new std::vector<AskedFile>();
    std::map<std::string, std::size_t> byPath;
    for (const TextRequest& r : *requests_) {
      auto [it, added] = byPath.emplace(r.path, files_->size());
      if (added) {
        files_->push_back({r.kind, r.path, texts::ReadProgramTextFile(r.path), {}});
      }
      (*files_)[it->second].requests.push_back(&r);
    }
  }
  static void TearDownTestSuite() {
    delete files_;
    delete requests_;
  }

  void SetUp() override {
    ASSERT_FALSE(loadError_) << "the names of the text files: " << *loadError_;
  }

  // Checks every file of the given kinds: present, every asked section
  // present and long enough to be written.
  static void ExpectPresent(bool (*wanted)(TextKind)) {
    for (const AskedFile& file : *files_) {
      if (!wanted(file.kind)) continue;
      if (!file.contents) {
        ADD_FAILURE() << file.path << ": " << KindName(file.kind)
                      << " text file missing (asked for "
                      << file.requests.size() << " sections, first for "
                      << file.requests.front()->reason << ")";
        continue;
      }
      for (const TextRequest* r : file.requests) ExpectSection(*r, *file.contents);
    }
  }

  static void ExpectSection(const TextRequest& r, const std::string& contents) {
    auto section = Lookup(r, contents);
    if (!section) {
      ADD_FAILURE() << r.path << " section " << r.section
                    << ": missing (asked for " << r.reason << ")";
    } else if (section->paragraph.size() <= kShortestWrittenBody) {
      ADD_FAILURE() << r.path << " section " << r.section << " (\""
                    << section->header << "\"): body of "
                    << section->paragraph.size()
                    << " characters is never written (asked for " << r.reason << ")";
    }
  }

  static model::DataFileError loadError_;
  static std::vector<TextRequest>* requests_;
  static std::vector<AskedFile>* files_;
};
model::DataFileError InstalledTextsTest::loadError_;
std::vector<TextRequest>* InstalledTextsTest::requests_ = nullptr;
std::vector<AskedFile>* InstalledTextsTest::files_ = nullptr;

TEST_F(InstalledTextsTest, EveryAskedSectionIsInstalled) {
  ExpectPresent([](TextKind kind) { return kind != TextKind::ProfileAspect; });
}

// The profile's own aspect texts come with a later set of texts; until any
// of them is installed there is nothing to walk.
TEST_F(InstalledTextsTest, EveryAskedProfileAspectSectionIsInstalled) {
  bool any = std::any_of(files_->begin(), files_->end(), [](const AskedFile& f) {
    return f.kind == TextKind::ProfileAspect && f.contents;
  });
  if (!any) GTEST_SKIP() << "no profile aspect texts installed yet";
  ExpectPresent([](TextKind kind) { return kind == TextKind::ProfileAspect; });
}

TEST_F(InstalledTextsTest, AscendantFileIsLongEnoughToBeRead) {
  auto bytes = texts::ReadProgramTextFile(texts::AscendantTextPath());
  ASSERT_TRUE(bytes) << texts::AscendantTextPath() << ": missing";
  EXPECT_GT(bytes->size(), kShortestAscendantFileBytes) << texts::AscendantTextPath();
}

void ExpectCrLf(const std::string& path, const std::string& text) {
  int line = 1;
  for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
    if (i == 0 || text[i - 1] != '\r') {
      ADD_FAILURE() << path << " line " << line << ": ends in LF without CR";
      return;
    }
    ++line;
  }
  EXPECT_TRUE(text.ends_with("\r\n")) << path << ": last line has no CR LF";
}

TEST_F(InstalledTextsTest, LinesEndInCrLf) {
  for (const AskedFile& file : *files_) {
    if (file.contents) ExpectCrLf(file.path, *file.contents);
  }
  const std::string header = "\\data\\header.txt";
  if (auto bytes = texts::ReadProgramTextFile(header)) ExpectCrLf(header, *bytes);
}

// The text that the profile's wrap leaves for its last, uncut line at a
// width of cpl characters: cut lines end at the last space within cpl
// characters, or at the first "#" in them, after which the text goes on
// with four spaces. A word longer than a line is cut at cpl.
std::string LastWrappedPiece(std::string text, std::size_t cpl) {
  while (text.size() >= cpl) {
    std::size_t n = cpl;
    while (n > 0 && text[n - 1] != ' ') --n;
    if (n == 0) n = cpl;
    std::size_t mark = text.find('#');
    bool cutAtMark = mark != std::string::npos && mark < n;
    text = (cutAtMark ? "    " : "") + text.substr(cutAtMark ? mark + 1 : n);
  }
  return text;
}

constexpr std::size_t kNarrowestLineChars = 30;

// The wrap model itself, on paragraphs worked by hand.
TEST(LastWrappedPieceTest, KeepsOnlyTheUncutTail) {
  struct Row { const char* id; std::string text; std::size_t cpl; const char* expected; };
  const Row rows[] = {
      {"W1 short text stays whole", "     one # two", 30, "     one # two"},
      {"W2 cut at the last space", "     alpha beta gamma delta", 16, "gamma delta"},
      {"W3 cut at the mark", "     alpha # beta gamma delta epsilon", 30,
       "     beta gamma delta epsilon"},
      {"W4 mark in a cut line", "     alpha beta gamma delta # eps", 30, "     eps"},
      {"W5 mark past the last cut", "     alpha beta gamma delta epsilon # z", 30,
       "epsilon # z"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(LastWrappedPiece(row.text, row.cpl), row.expected) << row.id;
  }
}

// A "#" breaks a profile paragraph only inside a line the wrap cuts off; in
// the last piece it would be printed as it stands.
TEST_F(InstalledTextsTest, ParagraphBreaksFallInsideCutLines) {
  for (const AskedFile& file : *files_) {
    if (!file.contents || !IsProfileKind(file.kind)) continue;
    for (const TextRequest* r : file.requests) {
      auto section = Lookup(*r, *file.contents);
      if (!section || section->paragraph.find('#') == std::string::npos) continue;
      for (std::size_t cpl = kNarrowestLineChars; cpl <= kWidestLineChars; ++cpl) {
        if (LastWrappedPiece(section->paragraph, cpl).find('#') == std::string::npos) continue;
        ADD_FAILURE() << r->path << " section " << r->section
                      << ": a \"#\" lands in the last line at " << cpl
                      << " characters per line and would be printed as it stands";
        break;
      }
    }
  }
}

// The sentences of a paragraph, lower case, letters, digits and single
// spaces only, so that punctuation and line breaks cannot hide a repeat.
std::vector<std::string> Sentences(const std::string& paragraph) {
  std::vector<std::string> sentences;
  std::string current;
  auto flush = [&] {
    while (!current.empty() && current.back() == ' ') current.pop_back();
    if (!current.empty()) sentences.push_back(current);
    current.clear();
  };
  for (char c : paragraph) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '.' || c == '!' || c == '?') {
      flush();
    } else if (std::isalnum(u)) {
      current += static_cast<char>(std::tolower(u));
    } else if (!current.empty() && current.back() != ' ') {
      current += ' ';
    }
  }
  flush();
  return sentences;
}

TEST_F(InstalledTextsTest, NoTwoSectionsOfOneKindShareASentence) {
  struct Place { std::string path; int section; };
  std::map<TextKind, std::map<std::string, Place>> seen;
  for (const AskedFile& file : *files_) {
    if (!file.contents) continue;
    for (const TextRequest* r : file.requests) {
      auto section = Lookup(*r, *file.contents);
      if (!section) continue;
      for (const std::string& sentence : Sentences(section->paragraph)) {
        auto [it, added] = seen[r->kind].emplace(sentence, Place{r->path, r->section});
        const Place& first = it->second;
        bool sameSection = first.path == r->path && first.section == r->section;
        EXPECT_TRUE(added || sameSection)
            << KindName(r->kind) << " texts " << first.path << " section "
            << first.section << " and " << r->path << " section " << r->section
            << " share the sentence \"" << sentence << "\"";
      }
    }
  }
}

// The profile's section titles, lead-in words and rule line, as the
// program loads them.
TEST_F(InstalledTextsTest, HeaderFileHoldsTheSectionTitles) {
  const std::string path = "\\data\\header.txt";
  auto bytes = texts::ReadProgramTextFile(path);
  ASSERT_TRUE(bytes) << path << ": missing";
  model::DataFileError error = model::LoadHeaderLines();
  ASSERT_FALSE(error) << *error;
  // Titles 0..10, the lead-in words 15 and 16 and the rule line 17 are all
  // in use: none may be empty or switched off by a "*".
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17}) {
    const std::string& line = model::ProfileHeaderLines[static_cast<std::size_t>(i)];
    EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << path << " line " << i << ": empty";
    EXPECT_EQ(line.find('*'), std::string::npos) << path << " line " << i << ": holds \"*\"";
  }
}

}  // namespace
