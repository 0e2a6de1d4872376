// ReportCommand.cpp: the `orrery report` command-line verb.
//
// Sections: the options; the character profile; the midpoints and Arabic
// points; the compatibility profile; the verb. Every report goes through
// the report file, exactly as the desktop writes it, and is then copied to
// standard output and deleted.
#include "cli/ReportCommand.h"

#include <iostream>
#include <optional>
#include <sstream>

#include "aspects/FindAspect.h"
#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "cli/ReportOutput.h"
#include "model/ChartRecord.h"
#include "model/Modes.h"
#include "model/ProgramData.h"
#include "output/ReportFile.h"
#include "platform/Files.h"
#include "points/PointReports.h"
#include "points/PointTables.h"
#include "texts/CharacterProfile.h"
#include "texts/CompatibilityProfile.h"

namespace cli {

namespace {

// These bounds feed NumberIn. The usage text and the --scope message spell the same numbers out as
// literals, so a changed bound has to be changed there too.
constexpr int kLastScopeIndex = 12;
constexpr int kLowestCpl = 30;
constexpr int kHighestCpl = 250;

// Writes to standard error, so that standard output carries nothing but a report, and hands back
// the status so that a caller can end with "return Usage(...)".
int Usage(const std::string& why) {
  std::cerr << "orrery report: " << why << "\n"
            << "usage: orrery report profile <chart options> [--scope 0..12]"
               " [--exclude houses,angles,moon,headers] [--cpl 30..250]\n"
               "       orrery report midpoints|arabic <chart options> [--json]\n"
               "       orrery report compatibility <chart options> --resident-<chart option> TEXT ..."
               " [--strong-only] [--default-orbs] [--cpl 30..250]\n";
  return kUsageError;
}

// One set of options serves all four reports. ParseOptions does not check that an option suits the
// report: "report profile --json" is accepted, and PrintProfile simply never reads json.
struct ReportOptions {
  texts::ProfileOptions profile;
  // Empty means that --cpl was not given, and model::CPL then keeps the value it has.
  std::optional<int> cpl;
  bool json = false;
  bool strongOnly = false;
  bool defaultOrbs = false;
  std::vector<std::string> chartArgs;
};

// A whole number in low..high, or nothing.
std::optional<int> NumberIn(const std::string& text, int low, int high) {
  // Digits only and at most four of them, so std::stoi below cannot throw or overflow (9999 at
  // most). Signs and blanks are refused; "0012" reads as 12, but "00012" is too long.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  int value = std::stoi(text);
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Ticks the boxes named in a comma-separated list; false on an unknown name.
bool ReadExclusions(const std::string& list, texts::ProfileOptions& options) {
  // An empty list ticks nothing and succeeds. "houses," is accepted because getline finds no name
  // after the last comma, while "houses,,moon" fails on the empty name in the middle.
  std::stringstream names(list);
  for (std::string name; std::getline(names, name, ',');) {
    // Boxes are only ever ticked, so repeated --exclude options add up. Names before an unknown
    // one stay ticked, which does not matter as the caller then gives up the run.
    if (name == "houses") options.excludeHouses = true;
    else if (name == "angles") options.excludeAngles = true;
    else if (name == "moon") options.excludeMoon = true;
    else if (name == "headers") options.excludeHeaderLines = true;
    else return false;
  }
  return true;
}

// Parses the report's own options; the rest are chart options. Returns the
// usage message on a bad option.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, ReportOptions& o) {
  // Starts at 1 because args[0] is the report's name.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool hasValue = i + 1 < args.size();
    if (arg == "--scope") {
      // The index moves on to the value only when there is one. A missing value and one out of
      // range both end as an empty scope and share the message below.
      std::optional<int> scope = hasValue ? NumberIn(args[++i], 0, kLastScopeIndex) : std::nullopt;
      if (!scope) return "--scope takes a scope list index 0..12";
      texts::SetScopeFromIndex(o.profile, *scope);
    } else if (arg == "--exclude") {
      // The order of the test matters: args[++i] is evaluated only once hasValue is known to be
      // true.
      if (!hasValue || !ReadExclusions(args[++i], o.profile))
        return "--exclude takes a comma-separated list of houses, angles, moon and headers";
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--strong-only") {
      o.strongOnly = true;
    } else if (arg == "--default-orbs") {
      o.defaultOrbs = true;
    } else if (arg == "--cpl") {
      o.cpl = hasValue ? NumberIn(args[++i], kLowestCpl, kHighestCpl) : std::nullopt;
      if (!o.cpl) return " 30 to 250 CPL";
    } else {
      // Words not known here keep their order, so each chart option still stands before its value.
      // A misspelt report option also lands here and is left to the chart option code.
      o.chartArgs.push_back(arg);
    }
  }
  return std::nullopt;
}

// Fits FindAspect to the callback that both profile writers take, passing on just the aspect and
// its orb distance.
texts::ProfileAspectHit ProfileAspectTest(double lon1, double lon2) {
  aspects::AspectResult r = aspects::FindAspect(lon1, lon2);
  return {r.aspect, r.orbDistance};
}

// ---- The character profile ---------------------------------------------------

int PrintProfile(const ReportOptions& o) {
  // Has to be set before the profile is written. The cast to 16 bits loses nothing, since
  // ParseOptions let through only 30..250.
  if (o.cpl) model::CPL = static_cast<std::int16_t>(*o.cpl);
  // A failed load ends the verb before any report is written, so PrintReportFile is not reached.
  if (model::DataFileError error = model::LoadHeaderLines()) {
    std::cerr << "orrery report: " << *error << "\n";
    return kDataError;
  }
  texts::WriteCharacterProfile(o.profile, ProfileAspectTest);
  return PrintReportFile("report");
}

// ---- The midpoints and Arabic points -----------------------------------------------

// The table as one JSON list of [label, longitude] pairs in table order.
void PrintPointTableJson(points::PointKind kind) {
  std::cout << "[";
  // The separator goes before every pair but the first, so the list never ends in a comma: [["a",
  // 1], then a new line and ["b", 2]].
  auto pair = [](bool first, const std::string& label, double longitude) {
    std::cout << (first ? "" : ",\n ") << "[" << JsonString(label) << ", " << JsonNumber(longitude) << "]";
  };
  if (kind == points::PointKind::Midpoints) {
    points::CurrentMidpoints();
    // The table is read from slot 1 up to and including the count; slot 0 is not printed.
    for (int k = 1; k <= points::kMidpointCount; ++k) {
      const points::MidpointEntry& e = points::Midpoints[static_cast<std::size_t>(k)];
      pair(k == 1, e.label, e.longitude);
    }
  } else {
    points::CurrentArabicPoints();
    for (int k = 1; k <= points::kArabicPointCount; ++k) {
      const points::ArabicEntry& e = points::ArabicPoints[static_cast<std::size_t>(k)];
      pair(k == 1, e.name, e.longitude);
    }
  }
  std::cout << "]\n";
}

// Both point reports need the chart cast first. With --json the table goes straight to standard
// output and no report file is involved, hence the plain return of 0.
int PrintPointReport(points::PointKind kind, const ReportOptions& o) {
  if (const int status = CastChartFromOptions(o.chartArgs, model::kAspectsVerb, "report"); status != 0)
    return status;
  if (o.json) {
    PrintPointTableJson(kind);
    return 0;
  }
  points::MidpointReport(kind, points::kListReport, false);
  return PrintReportFile("report");
}

// ---- The compatibility profile -----------------------------------------------------

void ReportMissingFile(const std::string& fullName) {
  std::cerr << "orrery report: File " << fullName << " Does Not Exist!\n";
}

int PrintCompatibility(const ReportOptions& o) {
  // The check for a second person comes before any casting, so leaving out the --resident- options
  // gives the usage message whatever the first chart's options hold.
  TwoChartArgs charts = SplitResidentArgs(o.chartArgs);
  if (charts.resident.empty()) return Usage("compatibility needs the second person's chart (--resident-...)");
  if (const int status = CastBothCharts(charts, model::kAspectsVerb, "report"); status != 0) return status;
  if (o.cpl) model::CPL = static_cast<std::int16_t>(*o.cpl);
  // --strong-only wins when --default-orbs is given as well; with neither, the user's orbs apply.
  texts::Synastry.Options[texts::kDisplayChoice] = static_cast<std::int16_t>(
      o.strongOnly ? texts::kDisplayStrongOnly : o.defaultOrbs ? texts::kDisplayDefault : texts::kDisplayUser);
  // Read after CastBothCharts, so that the names belong to the two charts just cast.
  texts::Synastry.FirstName = chart::ChartLabels[chart::kCurrentName];
  texts::Synastry.SecondName = chart::ChartLabels[chart::kResidentName];
  texts::WriteCompatibilityProfile(ProfileAspectTest, ReportMissingFile);
  return PrintReportFile("report");
}

}  // namespace

// ---- The verb -------------------------------------------------------------------

int RunReportCommand(const std::vector<std::string>& args) {
  const std::string report = args.empty() ? "" : args[0];
  // The name is checked before the options, which also lets the end of this function take whatever
  // is left as "profile".
  if (report != "profile" && report != "midpoints" && report != "arabic" && report != "compatibility")
    return Usage("the report to write is missing (profile, midpoints, arabic or compatibility)");
  ReportOptions options;
  // All the report's own options are read before a chart is cast, so a bad one stops the run with
  // no chart changed.
  if (std::optional<std::string> why = ParseOptions(args, options)) return Usage(*why);
  if (report == "midpoints") return PrintPointReport(points::PointKind::Midpoints, options);
  if (report == "arabic") return PrintPointReport(points::PointKind::ArabicPoints, options);
  if (report == "compatibility") return PrintCompatibility(options);
  if (const int status = CastChartFromOptions(options.chartArgs, model::kAspectsVerb, "report"); status != 0)
    return status;
  return PrintProfile(options);
}

}  // namespace cli
