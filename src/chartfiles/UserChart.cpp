// UserChart.cpp: writing and reading the User chart file, and showing the
// User chart at start-up.
#include "chartfiles/UserChart.h"

#include <array>
#include <cmath>
#include <optional>

#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "chartfiles/CategoryFiles.h"
#include "model/ChartLine.h"
#include "model/CastCurrentChart.h"
#include "model/UniversalTime.h"
#include "model/ReadField.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace chartfiles {

namespace {

constexpr char kUserChartPath[] = "\\charts\\user";
constexpr int kPaintsToSkip = 2;   // the paints that follow the first drawing

// The fields of the file as read; a number the file did not give stays empty.
struct UserFields {
  std::string name;
  std::array<std::optional<double>, 15> birth;   // 1..14
  std::string place;
};

bool AtEnd(const model::FieldInput& in) { return in.pos >= in.bytes.size(); }

std::string NotANumber(const std::string& field) {
  return model::DamagedFileMessage("User chart file", kUserChartPath,
                                   "holds " + model::QuoteField(field) + " where a number belongs");
}

// Reads the numbers while the file lasts; the file's very last field is
// read but not stored. Returns the message of a field that is no number.
std::optional<std::string> ReadNumbers(model::FieldInput& in, UserFields& fields) {
  for (int i = 1; i <= 14 && !AtEnd(in); ++i) {
    std::string field = model::ReadField(in).value_or("");
    if (AtEnd(in)) break;
    std::optional<double> value = model::ParseNumberField(field);
    if (!value || !model::ParseInt16Field(field)) return NotANumber(field);
    fields.birth[i] = value;
  }
  return std::nullopt;
}

void StoreUserFields(const UserFields& fields) {
  for (int column : {chart::kCurrentName, chart::kUserName}) chart::ChartLabels[column] = fields.name;
  for (int i = 1; i <= 14; ++i) {
    if (!fields.birth[i]) continue;
    double value = *fields.birth[i];
    chart::Current.BirthFields[i] = chart::User.BirthFields[i] = value;
    chart::Current.UtFields[i] = static_cast<std::int16_t>(std::trunc(value));
  }
  for (int column : {chart::kCurrentPlace, chart::kResidentPlace, chart::kUserPlace})
    chart::ChartLabels[column] = fields.place;
  chart::LocalToUniversal();
}

// Opens the User chart window, draws it and keeps its picture.
void ShowUserChart() {
  int n = services::OpenWindow(" " + chart::ChartLabels[chart::kCurrentName], services::kUserChartKind);
  if (n == 0) return;
  services::RedrawWindow(n, services::kUserChartKind);
  services::SnapshotWindow();
  if (services::ResourcesOK) services::PaintSkipCount = kPaintsToSkip;
}

}  // namespace

std::string UserChartFile() { return platform::ProgramPath(kUserChartPath); }

bool SaveUserChart() {
  StoredChart stored;
  stored.name = chart::ChartLabels[chart::kCurrentName];
  stored.place = chart::ChartLabels[chart::kCurrentPlace];
  stored.birth = chart::Current.BirthFields;
  return WriteWholeFile(UserChartFile(), UserChartText(stored), "Save File :", "The User chart file");
}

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
  fields.place = AtEnd(*in) ? "" : model::ReadField(*in).value_or("");
  StoreUserFields(fields);
  return UserChartRead::Loaded;
}

void LoadUserChart() {
  if (!platform::FileExists(UserChartFile())) return;
  std::string problem;
  if (ReadUserChart(&problem) != UserChartRead::Loaded) {
    platform::AlertBox(1, problem + "| |No User chart was loaded.", 1, "&OK");
    return;
  }
  chart::CastChart();
  ShowUserChart();
  chart::MakeCurrentResident();
  services::RelabelSlotItems();
  services::UpdateChartPanel();
}

}  // namespace chartfiles
