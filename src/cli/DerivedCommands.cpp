// DerivedCommands.cpp: the `orrery harmonic`, `orrery composite` and
// `orrery return` command-line verbs.
//
// Sections: options; the Resident chart of the composite; the derived
// charts; the verbs.
#include "cli/DerivedCommands.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "cli/ProgressCommand.h"
#include "derived/PointCharts.h"
#include "derived/Progressions.h"
#include "derived/Returns.h"
#include "model/BirthEntryCommit.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/TypedText.h"

namespace cli {

namespace {

constexpr char kHarmonicUsage[] =
    "usage: orrery harmonic --number N <the chart options of orrery chart> [--json]\n";
constexpr char kCompositeUsage[] =
    "usage: orrery composite <the chart options of orrery chart> [--resident-name TEXT]\n"
    "                        --resident-date TEXT --resident-time TEXT --resident-lat TEXT\n"
    "                        --resident-lon TEXT [--resident-dst TEXT] --resident-zone TEXT [--json]\n";
constexpr char kReturnUsage[] =
    "usage: orrery return --body sun|moon (--year YYYY | --target TEXT)\n"
    "                     <the chart options of orrery chart> [--json]\n";

// ---- Options ------------------------------------------------------------------

bool Refuse(const std::string& verb, const std::string& why) {
  // The constant false lets a caller report and fail in one return statement.
  std::cerr << "orrery " << verb << ": " << why << "\n";
  return false;
}

// The options of a kind, each with the text it fills.
std::map<std::string, std::string*> OptionsOfKind(int kind, DerivedOptions& o, std::string& body) {
  // The map holds pointers into the caller's options and body, so it may be used only while both
  // are alive. The body stays plain text here, until CheckReturnOptions turns it into a body
  // number.
  switch (kind) {
    case 'H': return {{"--number", &o.number}};
    case 'X':
      return {{"--resident-name", &o.resident.name}, {"--resident-date", &o.resident.date},
              {"--resident-time", &o.resident.time}, {"--resident-lat", &o.resident.latitude},
              {"--resident-lon", &o.resident.longitude}, {"--resident-dst", &o.resident.daylightSaving},
              {"--resident-zone", &o.resident.timeZone}};
    default: return {{"--body", &body}, {"--year", &o.year}, {"--target", &o.target}};
  }
}

// Only unconditional options are listed. The resident name and daylight saving have defaults, and
// whether a return needs --year or --target depends on the body, which CheckReturnOptions settles.
std::vector<std::string> RequiredOfKind(int kind) {
  switch (kind) {
    case 'H': return {"--number"};
    case 'X': return {"--resident-date", "--resident-time", "--resident-lat", "--resident-lon", "--resident-zone"};
    default: return {"--body"};
  }
}

// The body, and its start option: --year for the Sun, --target for the Moon.
bool CheckReturnOptions(const std::string& body, DerivedOptions& o, const std::string& verb) {
  if (body != "sun" && body != "moon") return Refuse(verb, "--body takes sun or moon");
  o.body = body == "sun" ? chart::kSun : chart::kMoon;
  // Each body takes one start option and refuses the other: sun with both --year and --target
  // fails, as does sun with neither. An empty text counts as not given.
  if (o.body == chart::kSun && (o.year.empty() || !o.target.empty()))
    return Refuse(verb, "--body sun takes --year YYYY");
  if (o.body == chart::kMoon && (o.target.empty() || !o.year.empty()))
    return Refuse(verb, "--body moon takes --target TEXT");
  return true;
}

// ---- The Resident chart of the composite ---------------------------------------

// The --resident-* chart, read as the Data Entry dialog reads it, becomes
// the Resident chart; the Current chart is cast again as it was.
int CastResidentChart(const chart::BirthEntryTexts& texts, const std::string& verb) {
  // The resident chart is built in the Current slot, so the chart already there is copied first,
  // with its two labels, which are stored apart from the record.
  const chart::ChartRecord own = chart::Current;
  const std::string ownName = chart::ChartLabels[chart::kCurrentName];
  const std::string ownPlace = chart::ChartLabels[chart::kCurrentPlace];
  const chart::BirthEntry entry = chart::ReadBirthEntry(texts, model::Cast.DateFormat, chart::Current.BirthFields);
  // This test comes before the commit, so a refused text returns without the Resident slot having
  // been replaced.
  if (!entry.accepted) {
    std::cerr << entry.message << "\n"
              << "orrery " << verb << ": the resident " << chart::EntryFieldLabel(entry.failedField)
              << " text was refused\n";
    return kUsageError;
  }
  chart::CommitBirthEntry(entry);
  chart::MakeCurrentResident();
  // The chart may go back into the Current slot only after MakeCurrentResident has taken the
  // resident one from it. Record and labels are both restored before the cast below, which works
  // on the Current chart.
  chart::Current = own;
  chart::ChartLabels[chart::kCurrentName] = ownName;
  chart::ChartLabels[chart::kCurrentPlace] = ownPlace;
  chart::CastChart();
  return 0;
}

// ---- The derived charts ----------------------------------------------------------

int HarmonicOfChart(const DerivedOptions& o) {
  chart::MakeCurrentResident();
  // The dereference relies on TakeDerivedOptions having already refused a text that
  // ReadHarmonicNumber cannot read. Options filled in by other means must pass the same test
  // before they get here.
  derived::DerivePointChart('H', *derived::ReadHarmonicNumber(o.number));
  return 0;
}

int CompositeOfCharts(const DerivedOptions& o, const std::string& verb) {
  // After this succeeds both slots are filled, Resident from the --resident-* texts and Current
  // from the chart options, and the composite is taken from the two.
  if (const int status = CastResidentChart(o.resident, verb); status != 0) return status;
  derived::DerivePointChart('X');
  return 0;
}

// The start moment of the search; false after the message of the box or
// dialog that would refuse the text.
bool StartReturn(const DerivedOptions& o, const std::string& verb) {
  if (o.body == chart::kSun) {
    const std::string typed = chart::TrimBlanks(o.year);
    // Blanks around the year are allowed, but the rest must be four digits: " 1999 " passes, while
    // "99" and "19x9" are refused.
    if (typed.size() != 4 || typed.find_first_not_of("0123456789") != std::string::npos)
      return Refuse(verb, "--year takes a year of four digits");
    derived::StartSolarReturn(static_cast<int>(chart::ReadTypedNumber(typed)));
    return true;
  }
  // The day and month order comes from model::Cast, so the text is read only after the natal chart
  // has been cast and that setting is in force.
  const chart::DateInput start = chart::CheckDateInput(o.target, model::Cast.DateFormat);
  if (!start.valid) {
    std::cerr << chart::kNotValidDateMessage << "\n";
    return Refuse(verb, "the --target text was refused");
  }
  derived::StartLunarReturn(start.day, start.month, start.year);
  return true;
}

int ReturnOfChart(const DerivedOptions& o, const std::string& verb) {
  chart::MakeCurrentResident();
  if (!StartReturn(o, verb)) return kUsageError;
  derived::SearchReturn(o.body, o.body == chart::kSun ? "Solar " : "Lunar ");
  // A search that runs out of passes still leaves a chart. The status returned below is therefore
  // a warning, and RunDerivedVerb prints the chart before passing it on.
  if (derived::Return.ToleranceReached) return 0;
  std::cerr << "orrery " << verb << ": the return was not found to the second in " << derived::kMaxReturnPasses
            << " passes; the moment reached is given\n";
  return kSearchUnfinished;
}

// ---- The verbs --------------------------------------------------------------------

// The verb of derived chart `kind`: its options, the chart, the listing or
// the JSON object.
int RunDerivedVerb(const std::vector<std::string>& args, int kind, const std::string& verb, const char* usage) {
  // TakeDerivedOptions removes what it recognises, so it works on a copy. From "--number 5 --date
  // D --json" the copy keeps "--date D --json" for the chart cast.
  std::vector<std::string> chartArgs = args;
  DerivedOptions options;
  if (!TakeDerivedOptions(chartArgs, kind, verb, options)) {
    std::cerr << usage;
    return kUsageError;
  }
  // --json is an option of the chart verb too, which ignores it here.
  const bool json = std::ranges::find(chartArgs, "--json") != chartArgs.end();
  const int status = CastDerivedChart(chartArgs, options, model::kChartVerb, verb);
  // Only kSearchUnfinished goes on to the output, because it comes with a chart to show; other
  // failures have already written their message.
  if (status != 0 && status != kSearchUnfinished) return status;
  if (json) {
    PrintDerivedChartJson(std::cout);
  } else {
    PrintPlanetaryDataLines(std::cout);
  }
  return status;
}

}  // namespace

bool TakeDerivedOptions(std::vector<std::string>& args, int kind, const std::string& verb,
                        DerivedOptions& options) {
  // Resetting first drops whatever the caller's struct held. The defaults are set before parsing,
  // so a given option overwrites them; the resident place has no option and stays "Unknown".
  options = DerivedOptions{};
  options.kind = kind;
  options.resident.name = "Chart";
  options.resident.place = "Unknown";
  options.resident.daylightSaving = "0";
  std::string body;
  const std::map<std::string, std::string*> known = OptionsOfKind(kind, options, body);
  std::vector<std::string> rest, given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto it = known.find(args[i]);
    if (it == known.end()) {
      rest.push_back(args[i]);
      continue;
    }
    // The argument after a known option is taken as its value whatever it looks like, even if it
    // begins with "--". When an option is repeated, the last value wins.
    if (i + 1 >= args.size()) return Refuse(verb, args[i] + " needs a value");
    *it->second = args[++i];
    given.push_back(it->first);
  }
  // args is replaced only once every option has found its value, so a missing value leaves the
  // caller's list as it was.
  args = rest;
  // This checks that the option was present, not that its text is usable; the tests that follow
  // and the later readers judge the text.
  for (const std::string& required : RequiredOfKind(kind))
    if (std::ranges::find(given, required) == given.end()) return Refuse(verb, required + " is required");
  if (kind == 'H' && !derived::ReadHarmonicNumber(options.number))
    return Refuse(verb, "--number needs a number a longitude can be multiplied by");
  // The body is checked for a return only; for the other kinds the first half is already true.
  return kind != 'R' || CheckReturnOptions(body, options, verb);
}

int CastDerivedChart(const std::vector<std::string>& chartArgs, const DerivedOptions& options,
                     model::StartProgram program, const std::string& verb) {
  // This cast must come first: it puts every table back at its start value, so a Resident chart
  // made earlier would be lost.
  if (const int status = CastChartFromOptions(chartArgs, program, verb); status != 0) return status;
  switch (options.kind) {
    case 'H': return HarmonicOfChart(options);
    case 'X': return CompositeOfCharts(options, verb);
    default: return ReturnOfChart(options, verb);
  }
}

int RunHarmonicCommand(const std::vector<std::string>& args) {
  return RunDerivedVerb(args, 'H', "harmonic", kHarmonicUsage);
}

int RunCompositeCommand(const std::vector<std::string>& args) {
  return RunDerivedVerb(args, 'X', "composite", kCompositeUsage);
}

int RunReturnCommand(const std::vector<std::string>& args) { return RunDerivedVerb(args, 'R', "return", kReturnUsage); }

}  // namespace cli
