// TextFiles.cpp: names, section lookup and the reachable set of the
// interpretation text files.
//
// Sections: text order; file names; text sources; section lookup; the
// reachable set (profile texts, then the aspect texts of the listings and
// searches).
#include "texts/TextFiles.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "platform/FileLines.h"
#include "platform/Files.h"

namespace texts {

namespace {

constexpr int kSigns = 12;
constexpr int kHouses = 12;
constexpr int kLastPlanet = 10;
constexpr int kMoon = 2;
constexpr int kAscendant = 12;  // chart index; the profile's point 0 copies it

// The conventional angle of each aspect in degrees (AspectIndex 1..16), as
// the aspects' names fix them.
constexpr std::array<double, 17> kAspectAngleDeg = {
    0,   0,   180, 120, 90, 60, 150, 30,
    45,  135, 72,  36,  144, 108, 360.0 / 7, 40, 18};
static_assert(kAspectAngleDeg.size() == kLastAspect + 1);

// The widest orb the orb settings accept, degrees.
constexpr double kWidestOrbDeg = 15;

// The greatest separation in one chart of the pairs that cannot reach the
// full circle: Mercury and Venus never stray more than about 28 and 48
// degrees from the Sun (greatest elongations), so never more than 76 from
// each other; the profile's point 0 is the Ascendant itself.
struct SeparationBound {
  int a;
  int b;
  double maxDeg;
};
constexpr std::array<SeparationBound, 4> kSeparationBounds = {{
    {1, 3, 28}, {1, 4, 48}, {3, 4, 76}, {0, kAscendant, 0}}};

bool IsAdverse(int aspect) {
  return aspect == 2 || aspect == 4 || aspect == 6 || aspect == 8 ||
         aspect == 9;
}

std::string TrimSpaces(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// A line "^" ends the sections of a text file; nothing after it is read.
bool IsEndMark(std::string_view trimmedLine) { return trimmedLine == "^"; }

std::string_view NameAt(std::span<const std::string> names, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return {};
  return names[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- Text order ----------------------------------------------------------

int TextIndex(int chartIndex) {
  static constexpr std::array<int, 15> kTextOrder = {
      0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11, 12, 14};
  if (chartIndex < kFirstTextPoint || chartIndex > kLastTextPoint) return 0;
  return kTextOrder[static_cast<std::size_t>(chartIndex)];
}

// ---- File names ----------------------------------------------------------

std::string AscendantTextPath() { return "\\text\\ascendan.t"; }

std::string SignTextPath(std::string_view planetName) {
  return "\\text\\signs\\" + std::string(planetName) + ".SGN";
}

std::string HouseTextPath(std::string_view planetName) {
  return "\\text\\houses\\" + std::string(planetName) + ".HS";
}

std::string ProfileAspectTextPath(std::string_view pointName, int aspect,
                                  std::span<const std::string> aspectNames) {
  if (aspect < 1 || aspect > kLastAspect) return {};
  std::string_view key = NameAt(aspectNames, aspect);
  std::string_view extension = key.substr(0, std::min<std::size_t>(3, key.size()));
  std::string directory = aspect == kOppositionAspect
                              ? std::string("oppositi.on")
                              : std::string(key.substr(extension.size()));
  return "\\text\\" + directory + "\\" + std::string(pointName) + "." +
         std::string(extension);
}

std::string PredictionTextPath(std::string_view pointName, bool adverse) {
  return "\\aspects\\" + std::string(pointName.substr(0, 3)) +
         (adverse ? "_B." : "_G.");
}

// ---- Text sources --------------------------------------------------------

TextSource ProfileAspectSource(int p, int q, bool lowerPointFile) {
  int t = TextIndex(q);
  if (p == 0) return {t, kAscendantTextIndex};
  if (lowerPointFile && p > t) return {t, p};
  return {p, t};
}

TextSource PredictionSource(int a, int b) {
  return {std::min(a, b), TextIndex(std::max(a, b))};
}

// ---- Section lookup ------------------------------------------------------

std::optional<TextSection> FindTextSection(std::string_view fileText, int n) {
  if (n < 1) return std::nullopt;
  std::vector<std::string_view> lines = platform::SplitFileLines(fileText);
  int count = 0;
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    std::string trimmed = TrimSpaces(lines[i]);
    if (IsEndMark(trimmed)) return std::nullopt;
    if (trimmed.starts_with('*') && ++count == n) break;
  }
  if (i == lines.size()) return std::nullopt;
  TextSection section{TrimSpaces(TrimSpaces(lines[i]).substr(1)), "    "};
  for (++i; i < lines.size(); ++i) {
    std::string trimmed = TrimSpaces(lines[i]);
    if (trimmed.starts_with('*') || IsEndMark(trimmed)) break;
    section.paragraph += " " + trimmed;
  }
  return section;
}

std::optional<TextSection> FindAspectTextSection(std::string_view fileText,
                                                 int n) {
  if (n < 1) return std::nullopt;
  std::vector<std::string_view> lines = platform::SplitFileLines(fileText);
  int count = 0;
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    if (IsEndMark(TrimSpaces(lines[i]))) return std::nullopt;
    if (lines[i].starts_with('*') && ++count == n) break;
  }
  if (i == lines.size()) return std::nullopt;
  TextSection section{TrimSpaces(lines[i].substr(1)), "    "};
  for (++i; i < lines.size() && !lines[i].starts_with('*') && !IsEndMark(TrimSpaces(lines[i])); ++i) {
    if (lines[i].size() > 3) section.paragraph += " " + TrimSpaces(lines[i]);
  }
  return section;
}

std::optional<std::string> ReadProgramTextFile(const std::string& programPath) {
  std::string hostPath = platform::ProgramPath(programPath);
  if (!platform::FileExists(hostPath)) return std::nullopt;
  return platform::ReadFileBytes(hostPath);
}

// ---- The reachable set ---------------------------------------------------

namespace {

// Whether aspect can join chart points a and b of one chart (0 standing
// for the Ascendant's copy) at any orb the settings allow.
bool SameChartAspectPossible(int a, int b, int aspect) {
  for (const SeparationBound& bound : kSeparationBounds) {
    bool match = (a == bound.a && b == bound.b) || (a == bound.b && b == bound.a);
    if (match) {
      return kAspectAngleDeg[static_cast<std::size_t>(aspect)] - kWidestOrbDeg <=
             bound.maxDeg;
    }
  }
  return true;
}

// A report that writes aspect texts: its first and second points, whether
// the second points start after the first (listings of one chart), whether
// both come from one chart, and the last aspect number that gets a text.
struct AspectAsker {
  const char* name;
  int firstLow;
  int firstHigh;
  int firstSkipped;  // a first point the report never moves, or 0
  int secondLow;
  int secondHigh;
  bool secondAfterFirst;
  bool sameChart;
  int lastAspect;
};

// The aspect listings in text mode (only the two 1-degree listings are
// offered there, and they give texts to the major aspects alone; first
// points 11..14 get none) and the searches with "Include Text".
constexpr std::array<AspectAsker, 6> kPredictionAskers = {{
    {"the aspect listing to 1 degree", 1, kLastPlanet, 0, 1, kLastTextPoint,
     true, true, kLastMajorAspect},
    {"the compared charts listing to 1 degree", 1, kLastPlanet, 0, 1,
     kLastTextPoint, false, false, kLastMajorAspect},
    {"the transit search", 1, kLastPlanet, kMoon, 1, kLastTextPoint, false,
     false, kLastAspect},
    {"the lunar search", kMoon, kMoon, 0, 1, kLastTextPoint, false, false,
     kLastAspect},
    {"the progressed, solar arc and tertiary searches", 1, kLastTextPoint, 0,
     1, kLastTextPoint, false, false, kLastAspect},
    {"the aspectarian", 1, kLastPlanet, 0, 1, kLastPlanet, false, true,
     kLastAspect},
}};

// Collects requests in order, each (path, section) once.
class RequestList {
 public:
  void Add(TextKind kind, std::string path, int section, std::string reason) {
    if (!seen_.emplace(path, section).second) return;
    list_.push_back({kind, std::move(path), section, std::move(reason)});
  }
  std::vector<TextRequest> Take() { return std::move(list_); }

 private:
  std::set<std::pair<std::string, int>> seen_;
  std::vector<TextRequest> list_;
};

std::string AspectWord(std::span<const std::string> aspectNames, int aspect) {
  std::string_view key = NameAt(aspectNames, aspect);
  return std::string(key.substr(std::min<std::size_t>(3, key.size())));
}

void AddSignAndHouseTexts(RequestList& list,
                          std::span<const std::string> planetNames) {
  for (int sign = 1; sign <= kSigns; ++sign) {
    list.Add(TextKind::Ascendant, AscendantTextPath(), sign,
             "profile: Ascendant in sign " + std::to_string(sign));
  }
  for (int p = 1; p <= kLastPlanet; ++p) {
    std::string name(NameAt(planetNames, p));
    for (int sign = 1; sign <= kSigns; ++sign) {
      list.Add(TextKind::Sign, SignTextPath(name), sign,
               "profile: " + name + " in sign " + std::to_string(sign));
    }
  }
  for (int p = 1; p <= kLastPlanet; ++p) {
    std::string name(NameAt(planetNames, p));
    for (int house = 1; house <= kHouses; ++house) {
      list.Add(TextKind::House, HouseTextPath(name), house,
               "profile: " + name + " in house " + std::to_string(house));
    }
  }
}

// The profile lists the aspects of the Ascendant (point 0) and of each
// planet with chart points 1..14, major aspects only, in every scope.
void AddProfileAspectTexts(RequestList& list,
                           std::span<const std::string> planetNames,
                           std::span<const std::string> aspectNames) {
  for (int p = 0; p <= kLastPlanet; ++p) {
    for (int q = 1; q <= kLastTextPoint; ++q) {
      if (q == p) continue;  // the grid holds no aspect of a point with itself
      for (int aspect = 1; aspect <= kLastMajorAspect; ++aspect) {
        if (!SameChartAspectPossible(p, q, aspect)) continue;
        std::string reason = "profile: " +
                             std::string(p == 0 ? "ASCENDANT" : NameAt(planetNames, p)) +
                             " " + AspectWord(aspectNames, aspect) + " " +
                             std::string(NameAt(planetNames, q));
        for (bool lowerPointFile : {false, true}) {
          TextSource source = ProfileAspectSource(p, q, lowerPointFile);
          list.Add(TextKind::ProfileAspect,
                   ProfileAspectTextPath(NameAt(planetNames, source.filePoint),
                                         aspect, aspectNames),
                   source.section, reason);
        }
      }
    }
  }
}

void AddAskerPair(RequestList& list, const AspectAsker& asker, int i, int j,
                  std::span<const std::string> planetNames,
                  std::span<const std::string> aspectNames) {
  TextSource source = PredictionSource(i, j);
  std::string_view fileName = NameAt(planetNames, source.filePoint);
  for (int aspect = 1; aspect <= asker.lastAspect; ++aspect) {
    if (asker.sameChart && !SameChartAspectPossible(i, j, aspect)) continue;
    std::string reason = std::string(NameAt(planetNames, i)) + " " +
                         AspectWord(aspectNames, aspect) + " " +
                         std::string(NameAt(planetNames, j)) + " in " + asker.name;
    // A conjunction's quality comes from the per-pair table and may be
    // harmonious, adverse or mixed (which reads both files).
    if (aspect == 1 || !IsAdverse(aspect)) {
      list.Add(TextKind::Prediction, PredictionTextPath(fileName, false),
               source.section, reason + " (harmonious)");
    }
    if (aspect == 1 || IsAdverse(aspect)) {
      list.Add(TextKind::Prediction, PredictionTextPath(fileName, true),
               source.section, reason + " (adverse)");
    }
  }
}

void AddPredictionTexts(RequestList& list,
                        std::span<const std::string> planetNames,
                        std::span<const std::string> aspectNames) {
  for (const AspectAsker& asker : kPredictionAskers) {
    for (int i = asker.firstLow; i <= asker.firstHigh; ++i) {
      if (i == asker.firstSkipped) continue;
      int secondLow = asker.secondAfterFirst ? i + 1 : asker.secondLow;
      for (int j = secondLow; j <= asker.secondHigh; ++j) {
        if (asker.sameChart && j == i) continue;
        AddAskerPair(list, asker, i, j, planetNames, aspectNames);
      }
    }
  }
}

}  // namespace

std::vector<TextRequest> ReachableTexts(
    std::span<const std::string> planetNames,
    std::span<const std::string> aspectNames) {
  RequestList list;
  AddSignAndHouseTexts(list, planetNames);
  AddProfileAspectTexts(list, planetNames, aspectNames);
  AddPredictionTexts(list, planetNames, aspectNames);
  return list.Take();
}

}  // namespace texts
