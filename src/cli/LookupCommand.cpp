// LookupCommand.cpp: the place, zone, daylight-saving and IANA zone verbs.
//
// Each verb calls the same functions the Data Entry dialog's help buttons
// call (chart/Places.h, chart/TimeZones.h, chart/Dst.h, model/ZoneFields.h)
// and prints what the dialog would show or write.
#include "cli/LookupCommand.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>

#include "cli/CommandSupport.h"
#include "chart/Dst.h"
#include "chart/Places.h"
#include "model/TimeZones.h"
#include "model/TypedText.h"
#include "engine/ChartDate.h"
#include "model/PlaceZones.h"
#include "model/ProgramData.h"
#include "model/ZoneFields.h"

namespace cli {

namespace {

// Options of the form --name VALUE, plain flags and one positional text.
struct Arguments {
  // A repeated option keeps its last value, because each one assigns to the same key.
  std::map<std::string, std::string> values;
  std::map<std::string, bool> flags;
  std::vector<std::string> positional;
};

// Reads the arguments; valued names take the next argument. False for an
// option outside both lists.
std::optional<Arguments> ReadArguments(const std::vector<std::string>& args,
                                       const std::vector<std::string>& valued,
                                       const std::vector<std::string>& flags) {
  Arguments a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Two dashes mark an option, so a text with a single dash, such as "-5", counts as positional.
    if (!arg.starts_with("--")) {
      a.positional.push_back(arg);
    } else if (std::find(valued.begin(), valued.end(), arg) != valued.end() && i + 1 < args.size()) {
      // The next argument is consumed unexamined, even if it begins with "--". A valued option at
      // the very end fails the length test, is not a flag either, and so makes the whole reading
      // fail.
      a.values[arg] = args[++i];
    } else if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
      a.flags[arg] = true;
    } else {
      return std::nullopt;
    }
  }
  return a;
}

// The options of each lookup verb, printed when they are not understood.
const std::map<std::string, std::string> kUsages = {
    {"place", "orrery place TEXT [--program-dir DIR]"},
    {"zone", "orrery zone (--country TEXT | --longitude TEXT [--solar]) [--program-dir DIR]"},
    {"dst", "orrery dst --region TEXT --date TEXT --time TEXT [--date-format dmy|mdy] [--program-dir DIR]"},
    {"tz", "orrery tz --place TEXT --date TEXT --time TEXT [--date-format dmy|mdy] [--program-dir DIR]"},
};

int Usage(const std::string& verb) {
  // at() throws for a verb without an entry, so a new verb that calls this needs its line in
  // kUsages.
  std::cerr << "orrery " << verb << ": unknown or incomplete options\nusage: " << kUsages.at(verb) << "\n";
  return kUsageError;
}

// The program folder and its tables; false after the message.
bool Prepare(const Arguments& a, const std::string& verb) {
  // Without the option an empty text is passed, which stands for the folder of the program.
  auto dir = a.values.find("--program-dir");
  return StartVerb(dir == a.values.end() ? "" : dir->second, model::kLookupVerb, verb);
}

int PrintLines(const std::vector<std::string>& lines, const std::string& verb, const std::string& what) {
  // An empty list is the sign that nothing was found: the caller's explanation goes to standard
  // error, and standard output stays empty.
  if (lines.empty()) {
    std::cerr << "orrery " << verb << ": " << what << "\n";
    return kDataError;
  }
  for (const std::string& line : lines) std::cout << line << "\n";
  return 0;
}

// The country as the dialog searches it ("u.s.a." is "USA").
int ZoneByCountry(const std::string& country) {
  std::vector<std::string> lines = chart::ZoneListLines(chart::CountryKeyText(country));
  // The list is known to be empty here, so PrintLines only writes the message and supplies the
  // data error status.
  if (lines.empty()) return PrintLines(lines, "zone", "the time-zone file is missing");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The title and the blank line after it, and the "Sorry" line, give no zone.
    bool zoneLine = i >= 2 && lines[i].find("Sorry no Data") == std::string::npos;
    std::cout << lines[i];
    // The zone text derived from the line is printed after the line itself, so the listing shows
    // both the choice and what choosing it would give.
    if (zoneLine) std::cout << "  ->  " << chart::ZoneTextFromChoice(lines[i]);
    std::cout << "\n";
  }
  return 0;
}

int ZoneByLongitude(const std::string& longitude, bool solar) {
  chart::ZoneByLongitudeResult result = chart::ZoneByLongitude(longitude, solar, model::ZoneTable);
  // A longitude that cannot be used is the user's mistake, so it gives the usage status and not
  // the data status.
  if (!result.ok) {
    std::cerr << "Longitude Error - Retry\n";
    return kUsageError;
  }
  std::cout << result.zoneText << "\n";
  return 0;
}

// The first region line (after the title) that starts with the text.
std::optional<std::string> FindRegionLine(const std::string& text) {
  std::vector<std::string> lines = chart::DstRegionLines();
  // The key and each region line are trimmed and capitalised alike, so case and outer blanks do
  // not affect the match.
  std::string key = chart::ToCapitals(chart::TrimBlanks(text));
  // Index 0 is the title and is skipped. An empty key must stop the loop, because every line
  // starts with the empty text and the first region would otherwise be returned.
  for (std::size_t i = 1; i < lines.size() && !key.empty(); ++i)
    if (chart::ToCapitals(chart::TrimBlanks(lines[i])).starts_with(key)) return lines[i];
  return std::nullopt;
}

// The answer's "|" lines, blanks around each removed, empty ones dropped.
void PrintAnswer(const chart::DstAnswer& answer) {
  std::cout << answer.valueText << "\n";
  std::string line;
  // The added "|" closes the last piece, so no separate output is needed after the loop: "A | | B"
  // prints "A" and "B", and the blank piece between them is dropped.
  for (char c : answer.message + "|") {
    if (c != '|') {
      line += c;
      continue;
    }
    if (std::string trimmed = chart::TrimBlanks(line); !trimmed.empty()) std::cout << trimmed << "\n";
    line.clear();
  }
}

std::string SavingText(int minutes) {
  char text[16];
  // Minutes are padded to two digits: 60 gives "1:00", 90 gives "1:30" and 5 gives "0:05".
  std::snprintf(text, sizeof text, "%d:%02d", minutes / 60, minutes % 60);
  return text;
}

std::string LocalTimeText(platform::LocalTimeKind kind) {
  switch (kind) {
    case platform::LocalTimeKind::kSkipped: return "skipped hour, earlier reading";
    case platform::LocalTimeKind::kRepeated: return "repeated hour, earlier reading";
    // The unique case leaves the switch for the return below it, which also covers a value outside
    // the enumeration.
    case platform::LocalTimeKind::kUnique: break;
  }
  return "unique";
}

void PrintZoneReading(const chart::AtlasPlace& place, const chart::ZoneFieldFill& fill) {
  // An empty version means that the database did not name one, and is printed as "unknown".
  const std::string version = platform::ZoneDatabaseVersion();
  std::cout << "place: " << chart::TrimBlanks(chart::PlaceListLine(place.record)) << "\n"
            << "zone: " << place.zone << "\n"
            << "tzdata: " << (version.empty() ? "unknown" : version) << "\n"
            << "standard offset: " << chart::UtOffsetText(fill.standardMinutes) << "\n"
            << "daylight saving: " << SavingText(fill.savingMinutes) << "\n"
            << "ut offset: " << chart::UtOffsetText(fill.utOffsetMinutes) << "\n"
            << "local time: " << LocalTimeText(fill.kind) << "\n"
            << "fields: zone " << fill.zoneText << ", daylight saving " << fill.savingText << "\n";
}

}  // namespace

int RunPlaceCommand(const std::vector<std::string>& args) {
  std::optional<Arguments> a = ReadArguments(args, {"--program-dir"}, {});
  // Exactly one positional text is accepted, so a place name with blanks has to be quoted in the
  // shell to arrive as one argument.
  if (!a || a->positional.size() != 1) return Usage("place");
  if (!Prepare(*a, "place")) return kDataError;
  const std::string& text = a->positional[0];
  return PrintLines(chart::PlaceListLines(text), "place", "there is no place file for \"" + text + "\"");
}

int RunZoneCommand(const std::vector<std::string>& args) {
  std::optional<Arguments> a = ReadArguments(args, {"--country", "--longitude", "--program-dir"}, {"--solar"});
  // A map counts a key as 0 or 1, so equal counts mean that neither or both were given. The zone
  // is looked up by country or by longitude, never by both.
  if (!a || !a->positional.empty() || a->values.count("--country") == a->values.count("--longitude"))
    return Usage("zone");
  if (!Prepare(*a, "zone")) return kDataError;
  if (a->values.count("--country")) return ZoneByCountry(a->values["--country"]);
  // Indexing the flags with a missing "--solar" inserts false, so the absent option reads as off.
  return ZoneByLongitude(a->values["--longitude"], a->flags["--solar"]);
}

int RunDstCommand(const std::vector<std::string>& args) {
  std::optional<Arguments> a =
      ReadArguments(args, {"--region", "--date", "--time", "--date-format", "--program-dir"}, {});
  // The test of a comes first because the others dereference it; an unknown option has left it
  // empty.
  if (!a || !a->positional.empty() || !a->values.count("--region") || !a->values.count("--date") ||
      !a->values.count("--time"))
    return Usage("dst");
  std::string format = a->values.count("--date-format") ? a->values["--date-format"] : "dmy";
  // The date order is checked before Prepare, so a wrong word is refused without starting the
  // tables.
  if (format != "dmy" && format != "mdy") return Usage("dst");
  if (!Prepare(*a, "dst")) return kDataError;
  chart::DstHelpCheck check = chart::CheckDstHelpTexts(a->values["--date"], a->values["--time"]);
  // The date and time are judged before the region is searched, so when both are wrong it is the
  // date or time prompt that appears.
  if (check.failing != chart::DstHelpField::kNone) {
    std::cerr << chart::TrimBlanks(check.prompt) << "\n";
    return kUsageError;
  }
  std::optional<std::string> region = FindRegionLine(a->values["--region"]);
  if (!region) {
    std::cerr << "orrery dst: no daylight-saving region starts with \"" << a->values["--region"] << "\"\n";
    return kDataError;
  }
  // The lookup gets the full region line from the list, not the beginning of it that the user
  // typed.
  const chart::DstAnswer answer = chart::DstLookup(*region, a->values["--date"], a->values["--time"], format == "mdy");
  if (answer.unreadable) {
    // Only the part after the last "|" is shown. Without a "|" rfind gives npos, npos + 1 wraps to
    // 0, and the whole message is used.
    std::cerr << "orrery dst: " << chart::TrimBlanks(answer.message.substr(answer.message.rfind('|') + 1)) << "\n";
    return kDataError;
  }
  PrintAnswer(answer);
  return 0;
}

int RunTzCommand(const std::vector<std::string>& args) {
  std::optional<Arguments> a =
      ReadArguments(args, {"--place", "--date", "--time", "--date-format", "--program-dir"}, {});
  if (!a || !a->positional.empty() || !a->values.count("--place") || !a->values.count("--date") ||
      !a->values.count("--time"))
    return Usage("tz");
  std::string format = a->values.count("--date-format") ? a->values["--date-format"] : "dmy";
  if (format != "dmy" && format != "mdy") return Usage("tz");
  if (!Prepare(*a, "tz")) return kDataError;
  const chart::AtlasPlace place = chart::PlaceNamed(a->values["--place"]);
  // An unknown place ends the verb here, before its record and zone are used below.
  if (!place.found) {
    std::cerr << "orrery tz: no atlas place is named \"" << a->values["--place"] << "\"\n";
    return kDataError;
  }
  const std::string longitude = chart::PlaceLongitudeText(chart::PlaceLongitude(place.record));
  // The last letter of the longitude text tells the side of Greenwich, and a closing 'W' sets the
  // west argument.
  const chart::ZoneFieldFill fill = chart::FillZoneFields(place.zone, a->values["--date"], a->values["--time"],
                                                          format == "mdy", longitude.back() == 'W');
  if (!fill.filled) {
    std::cerr << "orrery tz:" << fill.prompt << "\n";
    // The cause decides the status: a place without a zone name is a gap in the data and gives 1,
    // while other refusals are put down to the typed texts and give 2.
    return place.zone.empty() ? kDataError : kUsageError;
  }
  PrintZoneReading(place, fill);
  return 0;
}

}  // namespace cli
