// HelpTopicsTest.cpp: the help topics behind the Help menu, after the real
// start-up (offscreen).
//
// Each Help item that shows a topic is dispatched as the menu would; the
// scripted user records the (help file, context) request, and the topic
// file "help/kestrel/<context>.html" of the program folder must exist. Every
// link of every topic must name a topic file of the same folder, and the
// Contents topic must link to every other topic of the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "app/CommandTable.h"
#include "app/Dispatch.h"

namespace {

using namespace kestrel_test;
namespace fs = std::filesystem;

// The Help items that show a topic (224, 234 and 236 are separators), with
// the context number each one opens.
struct HelpItem {
  int id;
  const char* item;
  int context;
};
constexpr HelpItem kHelpItems[] = {
    {221, "Contents", 1013},       {222, "Introduction", 1037}, {223, "General Instructions", 1027},
    {225, "File Menu", 1026},      {226, "Options Menu", 1049}, {227, "Aspect Menu", 1004},
    {228, "Progressed Menu", 1055}, {229, "Search Menu", 1061}, {230, "Motion Menu", 1044},
    {231, "Misc Menu", 1043},      {232, "TextEdit Menu", 1024}, {233, "Windows Menu", 1072},
    {235, "Toolbar", 1067},        {237, "Additional Modules", 1047},
};
constexpr int kContentsContext = 1013;

std::string TopicName(int context) { return std::to_string(context) + ".html"; }

// The topic that describes each menu of the menu bar.
struct MenuTopic {
  app::Menu menu;
  int context;
};
constexpr MenuTopic kMenuTopics[] = {
    {app::Menu::File, 1026},   {app::Menu::Options, 1049}, {app::Menu::Aspects, 1004},
    {app::Menu::Progression, 1055}, {app::Menu::Motion, 1044}, {app::Menu::Search, 1061},
    {app::Menu::Misc, 1043},   {app::Menu::TextEdit, 1024}, {app::Menu::Windows, 1072},
    {app::Menu::Help, 1013},
};

// A text with its tags removed, "&amp;" read as "&" and every run of blanks
// and line ends made one blank, so that a label broken across source lines
// or written with aligning blanks is still found.
std::string PlainWords(const std::string& text) {
  std::string plain;
  bool inTag = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<') inTag = true;
    if (inTag) {
      if (c == '>') inTag = false;
      continue;
    }
    if (text.compare(i, 5, "&amp;") == 0) {
      plain += '&';
      i += 4;
      continue;
    }
    const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (blank && (plain.empty() || plain.back() == ' ')) continue;
    plain += blank ? ' ' : c;
  }
  return plain;
}

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The values of the href attributes of an HTML text, in order (the name in
// any letter case, blanks around "=", the value in single or double quotes).
std::vector<std::string> Links(const std::string& html) {
  std::string lower = html;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::vector<std::string> links;
  for (std::size_t at = lower.find("href"); at != std::string::npos; at = lower.find("href", at + 4)) {
    std::size_t eq = lower.find_first_not_of(" \t\r\n", at + 4);
    if (eq == std::string::npos || lower[eq] != '=') continue;
    std::size_t open = lower.find_first_not_of(" \t\r\n", eq + 1);
    if (open == std::string::npos || (lower[open] != '"' && lower[open] != '\'')) continue;
    std::size_t close = html.find(html[open], open + 1);
    if (close == std::string::npos) break;
    links.push_back(html.substr(open + 1, close - open - 1));
  }
  return links;
}

// A link between topics names a file of the help folder itself: no scheme,
// no folder; a "#part" after the name is allowed.
std::optional<std::string> LinkedTopic(const std::string& link) {
  std::string name = link.substr(0, link.find('#'));
  if (name.empty() || name.find_first_of(":/\\") != std::string::npos) return std::nullopt;
  return name;
}

class HelpTopics : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }

  fs::path HelpFolder() const { return folder.File("help/kestrel"); }

  // Dispatches every Help item and returns the contexts requested, one per
  // item in table order (0 when an item requested no topic).
  std::vector<int> RequestAllTopics() {
    std::vector<int> contexts;
    for (const HelpItem& row : kHelpItems) {
      std::size_t before = user.HelpRequests().size();
      app::DispatchCommand(row.id);
      contexts.push_back(user.HelpRequests().size() == before + 1 ? user.HelpRequests().back().second : 0);
    }
    return contexts;
  }

  ProgramFolder folder;
  ScriptedUser user;
};

TEST_F(HelpTopics, EveryHelpItemShowsAnInstalledTopic) {
  for (const HelpItem& row : kHelpItems) {
    std::size_t before = user.HelpRequests().size();
    app::DispatchCommand(row.id);
    ASSERT_EQ(user.HelpRequests().size(), before + 1)
        << "item " << row.id << " \"" << row.item << "\" asked for no help topic (or more than one)";
    const auto& [file, context] = user.HelpRequests().back();
    EXPECT_EQ(file, "kestrel.hlp") << "item " << row.id << " \"" << row.item << "\"";
    EXPECT_EQ(context, row.context) << "item " << row.id << " \"" << row.item << "\"";

    fs::path topic = folder.File("help/kestrel/" + std::to_string(context) + ".html");
    auto html = ReadText(topic);
    ASSERT_TRUE(html.has_value()) << "item " << row.id << " \"" << row.item << "\": topic " << context
                                  << " is missing: " << topic;
    EXPECT_NE(html->find("<title>"), std::string::npos)
        << "item " << row.id << " \"" << row.item << "\": topic " << TopicName(context) << " has no title";
    EXPECT_NE(html->find(row.item), std::string::npos)
        << "item " << row.id << ": topic " << TopicName(context) << " does not name \"" << row.item << "\"";
  }
}

TEST_F(HelpTopics, EveryLinkLeadsToAnInstalledTopic) {
  // The topics the menu opens, and any other page of the help folder.
  std::set<std::string> topics;
  for (int context : RequestAllTopics())
    if (context != 0) topics.insert(TopicName(context));
  ASSERT_TRUE(fs::is_directory(HelpFolder())) << "no help folder " << HelpFolder();
  for (const auto& entry : fs::directory_iterator(HelpFolder()))
    if (entry.path().extension() == ".html") topics.insert(entry.path().filename().string());

  for (const std::string& topic : topics) {
    auto html = ReadText(HelpFolder() / topic);
    if (!html) {
      ADD_FAILURE() << "topic " << topic << " is missing";
      continue;
    }
    for (const std::string& link : Links(*html)) {
      auto target = LinkedTopic(link);
      if (!target) {
        ADD_FAILURE() << "topic " << topic << ": link \"" << link << "\" does not name a topic file";
        continue;
      }
      EXPECT_TRUE(fs::is_regular_file(HelpFolder() / *target))
          << "topic " << topic << ": link \"" << link << "\" leads to a missing topic";
    }
  }
}

// Every item and title of a menu, as the menu shows it, is named in the
// topic of that menu. The three chart items of the Options menu are left
// out: the menu shows the chart names in their place ("Cur :", "Res :",
// "User:").
TEST_F(HelpTopics, EveryMenuItemIsNamedInItsMenusTopic) {
  for (const MenuTopic& topic : kMenuTopics) {
    auto html = ReadText(HelpFolder() / TopicName(topic.context));
    ASSERT_TRUE(html.has_value()) << "topic " << TopicName(topic.context) << " is missing";
    const std::string words = PlainWords(*html);
    for (const app::CommandRow& row : app::CommandRows()) {
      if (row.menu != topic.menu || row.entry == app::Entry::Separator) continue;
      if (row.id >= 117 && row.id <= 119) continue;
      const std::string label = PlainWords(app::CommandName(row));
      if (label.empty()) continue;
      EXPECT_NE(words.find(label), std::string::npos)
          << "topic " << TopicName(topic.context) << " does not name the item \"" << label << "\" (" << row.id << ")";
    }
  }
}

TEST_F(HelpTopics, ContentsLinksToEveryOtherTopic) {
  auto html = ReadText(HelpFolder() / TopicName(kContentsContext));
  ASSERT_TRUE(html.has_value()) << "the Contents topic " << TopicName(kContentsContext) << " is missing";
  std::set<std::string> linked;
  for (const std::string& link : Links(*html))
    if (auto target = LinkedTopic(link)) linked.insert(*target);
  for (const HelpItem& row : kHelpItems) {
    if (row.context == kContentsContext) continue;
    EXPECT_TRUE(linked.count(TopicName(row.context)))
        << "Contents does not link to " << TopicName(row.context) << " \"" << row.item << "\"";
  }
}

}  // namespace
