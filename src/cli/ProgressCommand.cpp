// ProgressCommand.cpp: the `orrery progress` command-line verb.
//
// Sections: options; the JSON object; the progression; the verb.
#include "cli/ProgressCommand.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <ostream>

#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "derived/Progressions.h"
#include "model/BirthDataReader.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/Modes.h"

namespace cli {

namespace {

// Casts a natal chart, progresses it to a target date and prints the derived chart as a listing or
// as JSON. The progression options are first taken out of the argument list, and what remains goes
// to the chart verb's reader. The cast and the progression work on shared state in the chart,
// model and derived namespaces, so the steps must run in order: cast, read the target, make the
// natal chart Resident, set the flags, progress, print. Option taking, casting and JSON output are
// separate functions outside the unnamed namespace, so other verbs can use them with their own
// verb name in the messages.
constexpr char kProgressUsage[] =
    "usage: orrery progress --kind P|V|Z|T|M|W|D --target TEXT [--converse] [--daily-angles]\n"
    "                       <the chart options of orrery chart> [--json]\n";

// ---- Options ------------------------------------------------------------------

bool Refuse(const std::string& verb, const std::string& why) {
  std::cerr << "orrery " << verb << ": " << why << "\n";
  return false;
}

// The kind letter of a --kind value, either case; 0 for anything else.
int KindOf(const std::string& text) {
  if (text.size() != 1) return 0;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  // The letter doubles as the int code: "p" gives 'P', while "PV" or an empty text gives 0.
  return std::string("PVZTMWD").find(letter) == std::string::npos ? 0 : letter;
}

}  // namespace

// ---- The JSON object ----------------------------------------------------------

void PrintDerivedChartJson(std::ostream& out) {
  // Reads the Current chart and the progression titles as they stand, so the derived chart must be
  // made before the call.
  const chart::ChartRecord& rec = chart::Current;
  const derived::ProgressionState& p = derived::Progression;
  out << "{\n"
      << "  \"name\": " << JsonString(chart::ChartLabels[chart::kCurrentName]) << ",\n"
      << "  \"kind_title\": " << JsonString(p.KindTitle) << ",\n"
      << "  \"second_title\": " << JsonString(p.SecondTitle) << ",\n"
      << "  \"age_text\": " << JsonString(p.AgeText) << ",\n"
      << "  \"offset\": " << JsonNumber(p.ProgressionOffset) << ",\n"
      << "  \"birth\": " << JsonArray(rec.BirthFields, 1, 14) << ",\n"
      << "  \"longitude\": " << JsonArray(rec.Longitude, 0, 20) << ",\n"
      << "  \"cusp\": " << JsonArray(rec.Cusp, 0, 12) << ",\n"
      << "  \"retrograde\": " << JsonArray(rec.Retrograde[1], 0, 17) << "\n"
      << "}\n";
}

// ---- Options ------------------------------------------------------------------

bool TakeProgressOptions(std::vector<std::string>& args, const std::string& kindOption,
                         const std::string& verb, ProgressOptions& options) {
  std::vector<std::string> rest;
  std::string kind;
  // An option given at all is tracked apart from its value, so --converse alone still demands a
  // kind, and an empty --target text counts as given and is left to the date check.
  bool asked = false, targetGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--converse" || arg == "--daily-angles") {
      (arg == "--converse" ? options.converse : options.dailyAngles) = true;
      asked = true;
    } else if (arg == kindOption || arg == "--target") {
      if (i + 1 >= args.size()) return Refuse(verb, arg + " needs a value");
      (arg == kindOption ? kind : options.target) = args[++i];
      // arg is still bound to the option word although i has moved on to its value.
      targetGiven = targetGiven || arg == "--target";
      asked = true;
    } else {
      rest.push_back(arg);
    }
  }
  // Replaced only after the whole scan, since arg refers into args during the loop; a missing
  // value therefore leaves the caller's list as it was.
  args = rest;
  // With none of the options present this succeeds and kind keeps its default 0, which callers
  // test to tell "not asked for" from a refusal.
  if (!asked) return true;
  options.kind = KindOf(kind);
  if (options.kind == 0) return Refuse(verb, kindOption + " takes one of P, V, Z, T, M, W, D");
  if (!targetGiven) return Refuse(verb, "--target is required with " + kindOption);
  return true;
}

// ---- The progression ------------------------------------------------------------

int CastProgressedChart(const std::vector<std::string>& chartArgs, const ProgressOptions& options,
                        model::StartProgram program, const std::string& verb) {
  if (const int status = CastChartFromOptions(chartArgs, program, verb); status != 0) return status;
  // Read after the cast because the date order comes from the cast settings; a bad chart option is
  // thus reported before a bad target.
  const chart::DateInput target = chart::CheckDateInput(options.target, model::Cast.DateFormat);
  if (!target.valid) {
    std::cerr << chart::kNotValidDateMessage << "\n"
              << "orrery " << verb << ": the --target text was refused\n";
    return kUsageError;
  }
  // The natal chart is made Resident before ProgressToDate runs, and the three flags are set on
  // each call so that no earlier setting carries over into the progression.
  chart::MakeCurrentResident();
  model::RealTimeProgression = false;
  model::ConverseProgression = options.converse;
  model::DailyAngles = options.dailyAngles;
  derived::ProgressToDate(options.kind, target.day, target.month, target.year);
  return 0;
}

// ---- The verb -------------------------------------------------------------------

int RunProgressCommand(const std::vector<std::string>& args) {
  std::vector<std::string> chartArgs = args;
  ProgressOptions options;
  if (!TakeProgressOptions(chartArgs, "--kind", "progress", options)) {
    std::cerr << kProgressUsage;
    return kUsageError;
  }
  // TakeProgressOptions accepts a list without any progression option, but this verb cannot do
  // without them, so that case is refused here.
  if (options.kind == 0) {
    std::cerr << "orrery progress: --kind and --target are required\n" << kProgressUsage;
    return kUsageError;
  }
  // --json is an option of the chart verb too, which ignores it here.
  const bool json = std::ranges::find(chartArgs, "--json") != chartArgs.end();
  if (const int status = CastProgressedChart(chartArgs, options, model::kChartVerb, "progress"); status != 0)
    return status;
  if (json) {
    PrintDerivedChartJson(std::cout);
  } else {
    PrintPlanetaryDataLines(std::cout);
  }
  return 0;
}

}  // namespace cli
