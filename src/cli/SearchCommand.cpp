// SearchCommand.cpp: the `orrery search` command-line verb.
//
// Sections: the kinds; options; the verb.
#include "cli/SearchCommand.h"

#include <array>
#include <iostream>
#include <optional>

#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "cli/ReportOutput.h"
#include "model/ChartSlots.h"
#include "model/CommandIds.h"
#include "output/ReportFile.h"
#include "platform/FileLines.h"
#include "platform/Files.h"
#include "search/SearchDialog.h"
#include "search/SearchKinds.h"

namespace cli {

namespace {

// Printed by Usage after every usage error. The search names here repeat those of kKindNames, so a
// new kind belongs in both.
constexpr char kSearchUsage[] =
    "usage: orrery search transit|progressed|solararc|lunar|tertiary|midpoint|arabic|aspectarian\n"
    "                     --from TEXT --to TEXT <the chart options of orrery chart>\n"
    "                     [--user-settings] [--houses-ingress] [--text] [--filter 0|1|2]\n"
    "                     [--progressed-to-progressed]\n";

// ---- The kinds ------------------------------------------------------------------

struct KindName {
  const char* name;
  int command;   // the search command it runs
};
// RunSearchCommand compares its first argument with these names exactly, case included. Each
// command must be one that FindSearchKind knows, because its result is dereferenced without a
// test.
constexpr std::array<KindName, 8> kKindNames{{
    {"transit", model::Id(model::Command::TransitSearch)},
    {"progressed", model::Id(model::Command::SecondaryProgressionSearch)},
    {"solararc", model::Id(model::Command::SolarArcSearch)},
    {"lunar", model::Id(model::Command::LunarSearch)},
    {"tertiary", model::Id(model::Command::TertiarySearch)},
    {"midpoint", model::Id(model::Command::MidpointSearch)},
    {"arabic", model::Id(model::Command::ArabicPartSearch)},
    {"aspectarian", model::Id(model::Command::Aspectarian)},
}};

int Usage(const std::string& why) {
  std::cerr << "orrery search: " << why << "\n" << kSearchUsage;
  return kUsageError;
}

// ---- Options --------------------------------------------------------------------

struct SearchArgs {
  // Both dates stay as typed here. ReadPeriod turns them into a period later, once the chart
  // options have been applied.
  std::string from, to;
  // A set of search:: flags joined with |=, so the order of the options and repeats of them make
  // no difference.
  int options = 0;
  int filter = search::kNoFilter;
  std::vector<std::string> chartArgs;
};

// Returns the usage message, or nothing when all is well. Words it does not know go on to the
// chart options in their order.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, SearchArgs& o) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--from" || arg == "--to") {
      if (!hasValue) return arg + " needs a date";
      (arg == "--from" ? o.from : o.to) = args[++i];
    } else if (arg == "--filter") {
      // A missing value becomes an empty string, which fails the same test as a wrong one.
      const std::string value = hasValue ? args[++i] : "";
      if (value != "0" && value != "1" && value != "2") return "--filter takes 0 (harmonious), 1 (adverse) or 2 (all)";
      // The test above leaves one digit, so the subtraction gives the number: '2' - '0' is 2.
      o.filter = value[0] - '0';
    } else if (arg == "--user-settings") {
      o.options |= search::kUserSettings;
    } else if (arg == "--houses-ingress") {
      o.options |= search::kIncludeHouses;
    } else if (arg == "--text") {
      o.options |= search::kIncludeText;
    } else if (arg == "--progressed-to-progressed") {
      o.options |= search::kProgressedToProgressed;
    } else {
      o.chartArgs.push_back(arg);
    }
  }
  // Also catches a date given as an empty text, such as --from "".
  if (o.from.empty() || o.to.empty()) return "--from and --to are required";
  return std::nullopt;
}

}  // namespace

// ---- The verb -------------------------------------------------------------------

int RunSearchCommand(const std::vector<std::string>& args) {
  if (args.empty()) return Usage("the search to run is missing");
  const KindName* kindName = nullptr;
  for (const KindName& k : kKindNames)
    if (args[0] == k.name) kindName = &k;
  if (kindName == nullptr) return Usage("unknown search " + args[0]);
  SearchArgs o;
  if (std::optional<std::string> why = ParseOptions(args, o)) return Usage(*why);
  // The cast comes before ReadPeriod because the chart options include --date-format, which sets
  // the order in which the two dates are read.
  if (const int status = CastChartFromOptions(o.chartArgs, model::kAspectsVerb, "search"); status != 0) return status;
  const std::optional<search::SearchRequest> request = search::ReadPeriod(o.from, o.to);
  if (!request) {
    std::cerr << "Date Error?\norrery search: the --from or --to text was refused\n";
    return kUsageError;
  }
  // The search works from the Resident chart, so the chart just cast is made Resident before
  // RunSearch. The options and the filter are shared state as well and must be in place by then.
  chart::MakeCurrentResident();
  search::Search.SearchOptions = o.options;
  search::Search.AspectFilter = o.filter;
  search::RunSearch(*search::FindSearchKind(kindName->command), *request);
  // Asks for plain line feeds, where RunReportCommand's reports go out as written.
  return PrintReportFile("search", ReportLineEnds::kLineFeed);
}

}  // namespace cli
