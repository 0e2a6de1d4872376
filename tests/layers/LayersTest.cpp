// LayersTest.cpp: the include graph of src/ against the layer order.
//
// Reads every source file below src/ (KESTREL_SOURCE_DIR) and checks each
// `#include "folder/File.h"` of ours:
//   - it points down the layers, or into its own folder; subsystem folders
//     may use each other, but the folder graph has no cycle;
//   - the engine includes nothing of ours outside src/engine;
//   - the model includes only the platform's core (no window, menu,
//     dialog or event header), so it links without Qt;
//   - Qt headers appear only in src/platform/qt.
// A failure names the file, the include and the rule it breaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers, bottom to top. Folders of one layer number may include each
// other only where the folder graph stays acyclic (the subsystems).
const std::map<std::string, int> kLayer = {
    {"platform", 0}, {"engine", 1}, {"model", 2}, {"services", 3},
    {"chart", 4}, {"output", 4}, {"texts", 4}, {"aspects", 4}, {"display", 4}, {"chartfiles", 4},
    {"derived", 4}, {"search", 4}, {"points", 4}, {"printing", 4}, {"installer", 4}, {"userprep", 4},
    {"cli", 5}, {"app", 6},
};

// The headers of the platform's core: plain C++, no Qt behind them.
const std::set<std::string> kPlatformCore = {"platform/Files.h",  "platform/FileLines.h", "platform/Bitmap.h",
                                             "platform/Canvas.h", "platform/Prompts.h",   "platform/Extent.h",
                                             "platform/LzFile.h", "platform/Profile.h",   "platform/Drives.h",
                                             "platform/MenuGroups.h", "platform/StrokePath.h",
                                             "platform/ZoneClock.h", "platform/PrinterDevice.h"};

struct Include {
  std::string file;    // path below src/
  std::string folder;  // the including file's folder
  std::string target;  // "folder/File.h"
};

std::string FolderOf(const std::string& relative) { return relative.substr(0, relative.find('/')); }

// The text after `#include` on a preprocessor line, blanks skipped; empty
// for any other line.
std::string IncludeOperand(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return "";
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
  at = line.find_first_not_of(" \t", at + 7);
  return at == std::string::npos ? "" : line.substr(at);
}

// "folder/File.h" of `#include "folder/File.h"`, or empty.
std::string OurInclude(const std::string& line) {
  const std::string operand = IncludeOperand(line);
  if (operand.size() < 2 || operand[0] != '"') return "";
  const std::size_t end = operand.find('"', 1);
  if (end == std::string::npos) return "";
  const std::string target = operand.substr(1, end - 1);
  const std::size_t slash = target.find('/');
  if (slash == std::string::npos || slash == 0) return "";
  for (std::size_t i = 0; i < slash; ++i)
    if (target[i] < 'a' || target[i] > 'z') return "";
  return target;
}

std::vector<Include> ReadIncludes() {
  const fs::path src = fs::path(KESTREL_SOURCE_DIR) / "src";
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string relative = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::string target = OurInclude(line);
      if (!target.empty()) out.push_back({relative, FolderOf(relative), target});
    }
  }
  return out;
}

TEST(Layers, EveryFolderHasALayer) {
  const fs::path src = fs::path(KESTREL_SOURCE_DIR) / "src";
  for (const auto& entry : fs::directory_iterator(src)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(kLayer.count(entry.path().filename().string())) << entry.path() << " has no place in the layers";
  }
}

TEST(Layers, IncludesPointDownTheLayers) {
  for (const Include& inc : ReadIncludes()) {
    const std::string target = FolderOf(inc.target);
    if (target == inc.folder || !kLayer.count(inc.folder) || !kLayer.count(target)) continue;
    EXPECT_LE(kLayer.at(target), kLayer.at(inc.folder))
        << inc.file << " includes " << inc.target << ": " << inc.folder << " may not use " << target;
  }
}

TEST(Layers, TheEngineIsPureAndTheModelNeedsNoWindows) {
  for (const Include& inc : ReadIncludes()) {
    const std::string target = FolderOf(inc.target);
    if (inc.folder == "engine") {
      EXPECT_EQ(target, "engine") << inc.file << " includes " << inc.target << ": the engine uses nothing of ours";
    }
    if (inc.folder == "model" && target == "platform") {
      EXPECT_TRUE(kPlatformCore.count(inc.target))
          << inc.file << " includes " << inc.target << ": the model uses only the platform's core";
    }
  }
}

TEST(Layers, QtOnlyInThePlatformsQtFolder) {
  const fs::path src = fs::path(KESTREL_SOURCE_DIR) / "src";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), src).generic_string();
    if (relative.starts_with("platform/qt/")) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);)
      EXPECT_FALSE(IncludeOperand(line).starts_with("<Q")) << relative << ": " << line;
  }
}

// Depth-first search for a cycle in the folder graph; returns it as
// "a -> b -> a", or empty.
std::string FindCycle(const std::map<std::string, std::set<std::string>>& uses) {
  std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
  std::vector<std::string> path;
  std::string cycle;
  std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    if (auto it = uses.find(folder); it != uses.end())
      for (const std::string& next : it->second) {
        if (state[next] == 1) {
          for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p) cycle += *p + " -> ";
          cycle += next;
          return true;
        }
        if (state[next] == 0 && visit(next)) return true;
      }
    path.pop_back();
    state[folder] = 2;
    return false;
  };
  for (const auto& [folder, _] : uses)
    if (state[folder] == 0 && visit(folder)) break;
  return cycle;
}

TEST(Layers, NoCycleBetweenFolders) {
  std::map<std::string, std::set<std::string>> uses;
  for (const Include& inc : ReadIncludes()) {
    const std::string target = FolderOf(inc.target);
    if (target == inc.folder) continue;
    uses[inc.folder].insert(target);
  }
  const std::string cycle = FindCycle(uses);
  EXPECT_TRUE(cycle.empty()) << "folders use each other in a cycle: " << cycle;
}

// The readers themselves, on lines as they stand in the sources.
TEST(Layers, IncludeLinesAreReadAsTheCompilerReadsThem) {
  struct Row {
    const char* line;
    const char* ours;
  } rows[] = {
      {"#include \"model/ChartRecord.h\"", "model/ChartRecord.h"},
      {"  #  include   \"app/Dispatch.h\"  // why", "app/Dispatch.h"},
      {"#include <QWidget>", ""},
      {"#include \"Harness.h\"", ""},
      {"// #include \"app/Dispatch.h\"", ""},
      {"#pragma once", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(OurInclude(row.line), row.ours) << row.line;
  EXPECT_TRUE(IncludeOperand("#include <QPainter>").starts_with("<Q"));
}

// The check itself: a made-up graph with a cycle is found.
TEST(Layers, TheCycleSearchFindsACycle) {
  EXPECT_EQ(FindCycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "a -> b -> c -> a");
  EXPECT_EQ(FindCycle({{"a", {"b", "c"}}, {"b", {"c"}}}), "");
}

}  // namespace
