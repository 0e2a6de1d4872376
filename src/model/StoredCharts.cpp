// StoredCharts.cpp: reading the stored charts.
#include "model/StoredCharts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/ReadField.h"
#include "model/TypedText.h"
#include "model/UniversalTime.h"
#include "platform/Files.h"

namespace chartfiles {

namespace {

// Indexed by category number; the empty entry 0 keeps the numbering 1-based. A larger
// kCategoryCount needs a name added here, or the new entry is a null pointer from which
// CategoryFile and CategoryByText would build a string.
constexpr std::array<const char*, kCategoryCount + 1> kCategoryFileNames{
    "",           "\\family",      "\\friends",     "\\colleag.ues", "\\entertai.n",
    "\\art_lit",  "\\politica.l",  "\\scientif.ic", "\\sports",      "\\religiou.s",
    "\\dates",    "\\others",      "\\specific"};

constexpr char kUserChartPath[] = "\\charts\\user";

// The fields of the file as read; a number the file did not give stays empty.
struct UserFields {
  std::string name;
  // Empty differs from 0: an empty entry leaves the charts' present value alone, while a 0
  // overwrites it.
  std::array<std::optional<double>, 15> birth;   // 1..14
  std::string place;
};

bool AtEnd(const model::FieldInput& in) { return in.pos >= in.bytes.size(); }

std::string NotANumber(const std::string& field) {
  return model::DamagedFileMessage("User chart file", kUserChartPath,
                                   "holds " + model::QuoteField(field) + " where a number belongs");
}

std::string OutOfRange(const std::string& field) {
  return model::DamagedFileMessage("User chart file", kUserChartPath,
                                   "holds " + model::QuoteField(field) + ", out of its range");
}

// Reads the numbers while the file lasts; the file's very last field is
// read but not stored. Returns the message of a field that is no number.
std::optional<std::string> ReadNumbers(model::FieldInput& in, UserFields& fields) {
  for (int i = 1; i <= 14 && !AtEnd(in); ++i) {
    std::string field = model::ReadField(in).value_or("");
    // Comes before the checks, so the field that uses up the file is neither stored nor tested.
    // With the lines Ann, 5, 6 and nothing more, birth[1] becomes 5 and birth[2] stays empty.
    if (AtEnd(in)) break;
    std::optional<double> value = model::ParseNumberField(field);
    // The 16-bit test protects the cast in StoreUserFields. A field of 40000 parses as a number
    // but is turned down here, before the range check sees it.
    if (!value || !model::ParseInt16Field(field)) return NotANumber(field);
    if (!BirthFieldInRange(i, *value)) return OutOfRange(field);
    fields.birth[i] = value;
  }
  return std::nullopt;
}

// Fills the Current and User charts together. ReadUserChart calls it only once the whole file has
// been read without damage, so a bad file leaves both charts as they were.
void StoreUserFields(const UserFields& fields) {
  for (int column : {chart::kCurrentName, chart::kUserName}) chart::ChartLabels[column] = fields.name;
  for (int i = 1; i <= 14; ++i) {
    if (!fields.birth[i]) continue;
    double value = *fields.birth[i];
    chart::Current.BirthFields[i] = chart::User.BirthFields[i] = value;
    // Drops the fraction toward zero, so 5.5 is stored as 5 and -5.5 as -5.
    chart::Current.UtFields[i] = static_cast<std::int16_t>(std::trunc(value));
  }
  for (int column : {chart::kCurrentPlace, chart::kResidentPlace, chart::kUserPlace})
    chart::ChartLabels[column] = fields.place;
  chart::LocalToUniversal();
}

// The mark must stand alone on its line apart from blanks; a record that merely contains "^" does
// not end the list.
bool IsEndMark(const std::string& line) { return chart::TrimBlanks(line) == "^"; }

}  // namespace

// ---- Category files ------------------------------------------------------------

std::string CategoryFile(int category) {
  // The category is not checked, so callers must pass 1 to kCategoryCount. Category 2 gives the
  // program path "\charts\friends".
  return platform::ProgramPath(std::string("\\charts") + kCategoryFileNames[category]);
}

// Accepts the number or the file name in either case, with or without the leading backslash: "3",
// "colleag.ues" and "\COLLEAG.UES" all give 3. A number must be written plainly, so "03" finds
// nothing.
std::optional<int> CategoryByText(const std::string& text) {
  std::string wanted = chart::ToCapitals(text);
  for (int k = 1; k <= kCategoryCount; ++k) {
    std::string file = chart::ToCapitals(kCategoryFileNames[k]);
    if (wanted == std::to_string(k) || wanted == file || "\\" + wanted == file) return k;
  }
  return std::nullopt;
}

// A file that cannot be read gives nothing, whereas an empty file gives an empty list. The end
// mark and any lines after it are included; ChartLineCount tells where the charts stop.
std::optional<std::vector<std::string>> ReadChartFileLines(const std::string& path) {
  std::optional<model::FieldInput> in = model::OpenFieldInput(path);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  while (std::optional<std::string> line = model::ReadLine(*in)) lines.push_back(*line);
  return lines;
}

std::size_t ChartLineCount(const std::vector<std::string>& lines) {
  // Without an end mark the search stops at the end of the list, and every line counts as a chart.
  auto mark = std::find_if(lines.begin(), lines.end(), IsEndMark);
  return static_cast<std::size_t>(mark - lines.begin());
}

std::optional<StoredChart> ReadStoredChart(const std::string& path, int position) {
  std::optional<std::vector<std::string>> lines = ReadChartFileLines(path);
  // Positions count from 1 and must lie before the end mark. The test for less than 1 matters:
  // position 0 would pass the count test and then wrap round as an index.
  if (!lines || position < 1 || static_cast<std::size_t>(position) > ChartLineCount(*lines))
    return std::nullopt;
  return ParseChartRecordLine((*lines)[static_cast<std::size_t>(position) - 1]);
}

// Changes the Current chart and leaves the User chart alone. The birth fields must be in place
// before CopyBirthToUt copies them, and the copy before LocalToUniversal.
void LoadStoredChart(const StoredChart& stored) {
  chart::ChartLabels[chart::kCurrentName] = stored.name;
  chart::ChartLabels[chart::kCurrentPlace] = stored.place;
  for (int i = 1; i <= 14; ++i) chart::Current.BirthFields[i] = stored.birth[i];
  chart::CopyBirthToUt(0, 14);
  chart::LocalToUniversal();
}

// ---- The User chart file ------------------------------------------------------

std::string UserChartFile() { return platform::ProgramPath(kUserChartPath); }

// Checks everything before storing anything. The problem text is written only for Damaged, and
// only when the caller passed a pointer; Missing leaves it untouched.
UserChartRead ReadUserChart(std::string* problem) {
  std::optional<model::FieldInput> in = model::OpenFieldInput(UserChartFile());
  if (!in) return UserChartRead::Missing;
  UserFields fields;
  std::optional<std::string> name = model::ReadField(*in);
  std::optional<std::string> damage =
      name ? ReadNumbers(*in, fields)
           : model::DamagedFileMessage("User chart file", kUserChartPath, "is empty");
  if (damage) {
    if (problem) *problem = *damage;
    return UserChartRead::Damaged;
  }
  fields.name = *name;
  // The place follows the 14 numbers. When the file ran out among them the place is empty, and
  // storing it clears the three place labels.
  fields.place = AtEnd(*in) ? "" : model::ReadField(*in).value_or("");
  StoreUserFields(fields);
  return UserChartRead::Loaded;
}

}  // namespace chartfiles
