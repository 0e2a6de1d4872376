// ChartCommand.cpp: the `orrery chart` command-line verb.
//
// Sections: options; the atlas; stored charts; the listing; the JSON
// object; the verb. With --user or --file CATEGORY --entry N the chart comes
// from the User chart file or a category file instead of typed birth data;
// with --place the atlas gives what the birth-data options leave out.
#include "cli/ChartCommand.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

#include "cli/CommandSupport.h"
#include "engine/AngleText.h"
#include "engine/ChartDate.h"
#include "engine/Houses.h"
#include "model/BirthDataReader.h"
#include "model/BirthEntryCommit.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartHeaderTexts.h"
#include "model/ChartRecord.h"
#include "model/PlaceZones.h"
#include "model/PlanetaryDataLines.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "model/StoredCharts.h"
#include "model/ZoneFields.h"
#include "platform/Files.h"

namespace cli {

namespace {

// Turns a command line into a cast Current chart and prints it in one of three forms. Options are
// parsed into a ChartOptions before anything else runs; then StartVerb runs and the house system
// and date format go into model::Cast. From there a stored chart is loaded and cast, while typed
// birth data is completed from the atlas, read and committed. The printers receive no chart: they
// read chart::Current, ChartLabels and model::Cast, so they must run only after CastFromOptions
// has returned 0.
constexpr char kUsage[] =
    "usage: orrery chart --date TEXT --time TEXT --lat TEXT --lon TEXT [--dst TEXT]\n"
    "                    --zone TEXT [--name TEXT] [--place TEXT] [--houses 0..8]\n"
    "                    [--date-format dmy|mdy] [--json | --listing] [--program-dir DIR]\n"
    "       orrery chart --place TEXT --date TEXT --time TEXT [--lat TEXT] [--lon TEXT]\n"
    "                    [--zone TEXT] [--dst TEXT] [--name TEXT] [--houses 0..8]\n"
    "                    [--date-format dmy|mdy] [--json | --listing] [--program-dir DIR]\n"
    "       orrery chart (--user | --file CATEGORY --entry N) [--houses 0..8]\n"
    "                    [--date-format dmy|mdy] [--json | --listing] [--program-dir DIR]\n";

// ---- Options ----------------------------------------------------------------

struct ChartOptions {
  chart::BirthEntryTexts texts;
  int houses = -1;  // -1: the saved default
  int dateFormat = engine::kDayFirst;
  bool json = false;
  bool listing = false;             // the Planetary Data lines instead
  std::string programDir;
  bool user = false;                // the User chart file
  std::string file, entry;          // chart `entry` of category `file`
  // Keyed by the option with its dashes, and filled only for options that take a value, so --json,
  // --listing and --user never appear as true. Looking up an absent option with [] inserts it as
  // false; test the value, not the presence of a key. That insertion is also why TakeFromAtlas
  // needs a non-const ChartOptions.
  std::map<std::string, bool> given;  // the options on the command line
  bool Stored() const { return user || !file.empty(); }
};

// Always returns false, so ParseOptions can report and fail in one statement. The result is not an
// exit status; a caller that needs one returns kUsageError itself.
bool Usage(const std::string& why) {
  std::cerr << "orrery chart: " << why << "\n" << kUsage;
  return false;
}

// The options, or false after a message on standard error.
bool ParseOptions(const std::vector<std::string>& args, ChartOptions& o) {
  // These defaults are set before the arguments are read, so an option simply overwrites them.
  // Latitude, longitude and zone get none and stay empty until typed or taken from the atlas. The
  // default place is never looked up, because TakeFromAtlas asks whether --place was given.
  o.texts.name = "Chart";
  o.texts.place = "Unknown";
  o.texts.daylightSaving = "0";
  // Maps each option that takes a value to the string that receives it. The pointers lead into o
  // and to two locals, so the map must not outlive this call. When an option is repeated, the last
  // value stays.
  std::map<std::string, std::string*> textOptions = {
      {"--date", &o.texts.date},   {"--time", &o.texts.time},
      {"--lat", &o.texts.latitude}, {"--lon", &o.texts.longitude},
      {"--dst", &o.texts.daylightSaving}, {"--zone", &o.texts.timeZone},
      {"--name", &o.texts.name},   {"--place", &o.texts.place},
      {"--program-dir", &o.programDir}};
  std::map<std::string, bool>& given = o.given;
  std::string houses, dateFormat;
  textOptions["--houses"] = &houses;
  textOptions["--date-format"] = &dateFormat;
  textOptions["--file"] = &o.file;
  textOptions["--entry"] = &o.entry;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      o.json = true;
      continue;
    }
    if (arg == "--listing") {
      o.listing = true;
      continue;
    }
    if (arg == "--user") {
      o.user = true;
      continue;
    }
    auto it = textOptions.find(arg);
    if (it == textOptions.end()) return Usage("unknown option " + arg);
    // The next argument is the value whatever it looks like: "--name --json" names the chart
    // "--json" and does not select the JSON form.
    if (i + 1 >= args.size()) return Usage(arg + " needs a value");
    *it->second = args[++i];
    given[arg] = true;
  }
  // Unequal flags mean exactly one of the pair was given; both or neither pass.
  if (given["--file"] != given["--entry"]) return Usage("--file and --entry go together");
  if (o.user && given["--file"]) return Usage("--user and --file name two charts");
  for (const char* birth : {"--date", "--time", "--lat", "--lon", "--dst", "--zone", "--name", "--place"}) {
    if (o.Stored() && given[birth]) return Usage(std::string(birth) + " does not go with a stored chart");
  }
  // With --place the atlas gives the position and the zone (TakeFromAtlas).
  for (const char* required : {"--date", "--time", "--lat", "--lon", "--zone"}) {
    // With --place only the date and time stay compulsory, since the atlas lookup itself needs
    // them for the zone. --dst is never demanded because it starts as "0".
    bool fromAtlas = given["--place"] && std::string(required) != "--date" && std::string(required) != "--time";
    if (!o.Stored() && !given[required] && !fromAtlas) return Usage(std::string(required) + " is required");
  }
  if (given["--houses"]) {
    // The length is tested first, so an empty value is refused before its first character is read,
    // and "10" is refused rather than taken as 1.
    if (houses.size() != 1 || houses[0] < '0' || houses[0] > '8') {
      return Usage("--houses takes a house system code 0..8");
    }
    o.houses = houses[0] - '0';
  }
  if (given["--date-format"]) {
    // "dmy" needs no assignment, as dateFormat already starts as kDayFirst.
    if (dateFormat == "mdy") {
      o.dateFormat = engine::kMonthFirst;
    } else if (dateFormat != "dmy") {
      return Usage("--date-format takes dmy or mdy");
    }
  }
  return true;
}

// ---- The atlas -------------------------------------------------------------------

// With --place, the atlas gives what --lat, --lon, --zone and --dst leave
// out: the record named by the place text, and the zone's reading at the
// date and time, which is noted on standard error with its source. 0, or
// the exit status after the message.
int TakeFromAtlas(ChartOptions& o, const std::string& verb) {
  if (o.Stored() || !o.given["--place"]) return 0;
  // With all four values typed there is no lookup, so --place is then just a label and may name a
  // place the atlas lacks.
  if (o.given["--lat"] && o.given["--lon"] && o.given["--zone"] && o.given["--dst"]) return 0;
  const chart::AtlasPlace place = chart::PlaceNamed(o.texts.place);
  if (!place.found) {
    std::cerr << "orrery " << verb << ": no atlas place is named \"" << o.texts.place << "\"\n";
    return kDataError;
  }
  if (!o.given["--lat"]) o.texts.latitude = chart::PlaceLatitudeText(chart::PlaceLatitude(place.record));
  if (!o.given["--lon"]) o.texts.longitude = chart::PlaceLongitudeText(chart::PlaceLongitude(place.record));
  if (o.given["--zone"] && o.given["--dst"]) return 0;
  // Judged from the final longitude text, so a typed --lon decides the side even when it differs
  // from the atlas record. This must therefore follow the filling of the longitude. Only the last
  // character counts.
  const bool west = !o.texts.longitude.empty() && (o.texts.longitude.back() == 'W' || o.texts.longitude.back() == 'w');
  const chart::ZoneFieldFill fill = chart::FillZoneFields(place.zone, o.texts.date, o.texts.time,
                                                          o.dateFormat == engine::kMonthFirst, west);
  // Printed before the result is tested, so the note appears for a failed reading too.
  std::cerr << "orrery " << verb << ":" << fill.prompt << "\n";
  // If the zone was typed, a failed reading is tolerable: only --dst was missing, and it keeps its
  // "0". Without a typed zone there is nothing to cast with, so the verb ends.
  if (!fill.filled) return o.given["--zone"] ? 0 : kDataError;
  if (!o.given["--zone"]) o.texts.timeZone = fill.zoneText;
  if (!o.given["--dst"]) o.texts.daylightSaving = fill.savingText;
  return 0;
}

// ---- Stored charts ---------------------------------------------------------------

// A chart position: 1, 2, ...; 0 for any other text.
int EntryNumber(const std::string& text) {
  // Nine digits at most keeps the number within a 32-bit int (999999999), so std::stoi cannot
  // throw. Signs and blanks are refused, "007" gives 7, and "000" gives 0, which the caller
  // rejects like any other bad text.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(text);
}

int LoadUserChartFile() {
  std::string problem;
  const chartfiles::UserChartRead read = chartfiles::ReadUserChart(&problem);
  if (read == chartfiles::UserChartRead::Loaded) return 0;
  if (read == chartfiles::UserChartRead::Missing)
    problem = "there is no User chart file (" + chartfiles::UserChartFile() + ")";
  std::cerr << "orrery chart: " << problem << "\n";
  return kDataError;
}

int LoadCategoryChart(const ChartOptions& o) {
  const std::optional<int> category = chartfiles::CategoryByText(o.file);
  const int position = EntryNumber(o.entry);
  // Both values are checked before any file is touched. If both are bad, the message is about the
  // category.
  if (!category || position < 1) {
    Usage(!category ? "--file takes a category 1..12 or its file name" : "--entry takes a chart position 1, 2, ...");
    return kUsageError;
  }
  const std::string path = chartfiles::CategoryFile(*category);
  // Tested separately so that a missing file gets a different message and status from a position
  // that cannot be read.
  if (!platform::FileExists(path)) {
    std::cerr << "orrery chart: the category file " << path << " does not exist\n";
    return kDataError;
  }
  const std::optional<chartfiles::StoredChart> stored = chartfiles::ReadStoredChart(path, position);
  if (!stored) {
    std::cerr << "orrery chart: " << path << " holds no readable chart at position " << position << "\n";
    return kUsageError;
  }
  chartfiles::LoadStoredChart(*stored);
  return 0;
}

// The stored chart into the Current chart, cast; 0, or the exit status.
int CastStoredChart(const ChartOptions& o) {
  const int status = o.user ? LoadUserChartFile() : LoadCategoryChart(o);
  if (status != 0) return status;
  model::Cast.PlanetMask.fill(1);
  chart::CastChart();
  return 0;
}

// ---- The listing ---------------------------------------------------------------

// Sign name, degree, minute and second of a longitude, each truncated, as
// the chart listings split it; cusps beyond 360 degrees are folded first.
std::string SignPosition(double longitude) {
  // Using floor folds in both directions: 725 becomes 725 - 2 * 360 = 5, and -10 becomes -10 + 360
  // = 350.
  const double folded = longitude - 360.0 * std::floor(longitude / 360.0);
  const engine::SplitAngle split = engine::SplitLongitude(folded);
  char buffer[64];
  // The degree arrives as text and is converted to a number so that %2d can right-align it; minute
  // and second are printed as the split gives them.
  std::snprintf(buffer, sizeof buffer, "%-12s %2d %s'%s\"",
                model::SignNames[static_cast<std::size_t>(split.sign)].c_str(), std::stoi(split.degree),
                split.minute.c_str(), split.second.c_str());
  return buffer;
}

void PrintListing(std::ostream& out) {
  const auto& rec = chart::Current;
  out << chart::ChartLabels[chart::kCurrentName] << "  " << chart::ChartLabels[chart::kCurrentDate]
      << " " << model::Cast.TimeText << "  " << chart::ChartLabels[chart::kCurrentPlace] << "\n";
  // Names HouseSystemUsed, whereas PrintJson writes HouseSystem, the field that --houses sets.
  out << "Houses: " << engine::HouseSystemName(model::Cast.HouseSystemUsed) << "\n\n";
  char line[160];
  for (int k = 1; k <= 16; ++k) {
    const bool retrograde = rec.Retrograde[1][k] == 1;
    std::snprintf(line, sizeof line, "%-12s %s %s", model::PlanetNames[static_cast<std::size_t>(k)].c_str(),
                  SignPosition(rec.Longitude[k]).c_str(), retrograde ? "R" : " ");
    out << line;
    // Declinations are listed for rows 1..10 only; rows 11..16 end after the retrograde mark. The
    // sign is always shown, so 5.25 prints as +5.250.
    if (k <= 10) {
      std::snprintf(line, sizeof line, "  dec %+8.3f", rec.Declination[k]);
      out << line;
    }
    out << "\n";
  }
  out << "\n";
  for (int k = 1; k <= 12; ++k) {
    // "Cusp ", seven columns and a blank make 13 characters, the same as the 12-column planet name
    // and its blank, so the positions line up in both tables.
    std::snprintf(line, sizeof line, "Cusp %-7d %s\n", k, SignPosition(rec.Cusp[k]).c_str());
    out << line;
  }
}

// ---- The JSON object ------------------------------------------------------------

void PrintJson(std::ostream& out) {
  // The birth array starts at field 1 and the other arrays at index 0, so a reader of the output
  // must shift birth positions by one to get field numbers.
  const auto& rec = chart::Current;
  out << "{\n"
      << "  \"birth\": " << JsonArray(rec.BirthFields, 1, 14) << ",\n"
      << "  \"ut\": " << JsonArray(rec.UtFields, 0, 14) << ",\n"
      << "  \"T\": " << JsonNumber(model::Cast.Frame.T) << ",\n"
      << "  \"T0\": " << JsonNumber(model::Cast.Frame.T0) << ",\n"
      << "  \"d\": " << JsonNumber(model::Cast.Frame.d) << ",\n"
      << "  \"ramc\": " << JsonNumber(model::Cast.Frame.ramcDeg) << ",\n"
      << "  \"obliquity\": " << JsonNumber(model::Cast.Frame.obliquityDeg) << ",\n"
      << "  \"house_system\": " << model::Cast.HouseSystem << ",\n"
      << "  \"longitude\": " << JsonArray(rec.Longitude, 0, 20) << ",\n"
      << "  \"declination\": " << JsonArray(rec.Declination, 0, 10) << ",\n"
      << "  \"motion\": " << JsonArray(rec.Motion[1], 0, 10) << ",\n"
      << "  \"retrograde\": " << JsonArray(rec.Retrograde[1], 0, 17) << ",\n"
      << "  \"cusp\": " << JsonArray(rec.Cusp, 0, 12) << ",\n"
      << "  \"date_text\": " << JsonString(chart::ChartLabels[chart::kCurrentDate]) << ",\n"
      << "  \"time_text\": " << JsonString(model::Cast.TimeText) << "\n"
      << "}\n";
}

}  // namespace

// ---- The verb -------------------------------------------------------------------

namespace {

// Parses the options and casts the chart they name into the Current chart;
// 0, or the exit status after the message on standard error.
int CastFromOptions(const std::vector<std::string>& args, model::StartProgram program, const std::string& verb,
                    ChartOptions& options) {
  if (!ParseOptions(args, options)) return kUsageError;
  if (!StartVerb(options.programDir, program, verb)) return kDataError;
  // A value of -1 means --houses was not given, and the house system stays as it stands after
  // StartVerb.
  if (options.houses >= 0) model::Cast.HouseSystem = options.houses;
  model::Cast.DateFormat = options.dateFormat;
  if (options.Stored()) return CastStoredChart(options);
  // Must come before ReadBirthEntry, which reads the texts that the atlas fills in here.
  if (const int status = TakeFromAtlas(options, verb); status != 0) return status;
  // Reading and committing are separate steps, so a refused text ends the verb before
  // CommitBirthEntry is called.
  const chart::BirthEntry entry =
      chart::ReadBirthEntry(options.texts, options.dateFormat, chart::Current.BirthFields);
  if (!entry.accepted) {
    std::cerr << entry.message << "\n"
              << "orrery chart: the " << chart::EntryFieldLabel(entry.failedField)
              << " text was refused\n";
    return kUsageError;
  }
  chart::CommitBirthEntry(entry);
  return 0;
}

}  // namespace

// Lets another verb accept the same chart options. The parsed options are dropped on return, so
// --json and --listing are accepted here but select nothing.
int CastChartFromOptions(const std::vector<std::string>& args, model::StartProgram program, const std::string& verb) {
  ChartOptions options;
  return CastFromOptions(args, program, verb, options);
}

int RunChartCommand(const std::vector<std::string>& args) {
  ChartOptions options;
  if (const int status = CastFromOptions(args, model::kChartVerb, "chart", options); status != 0) return status;
  // JSON takes precedence when both --json and --listing are given.
  if (options.json) {
    PrintJson(std::cout);
  } else if (options.listing) {
    PrintPlanetaryDataLines(std::cout);
  } else {
    PrintListing(std::cout);
  }
  return 0;
}

}  // namespace cli
