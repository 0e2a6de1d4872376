// PointCharts.cpp: the harmonic and the composite chart.
#include "derived/PointCharts.h"

#include <cmath>

#include "derived/Progressions.h"
#include "engine/AngleMath.h"
#include "engine/Houses.h"
#include "model/CastState.h"
#include "model/ChartHeaderTexts.h"
#include "model/ChartRecord.h"
#include "model/TypedText.h"
#include "services/Dialog.h"

namespace derived {

namespace {

using chart::Current;
using chart::Resident;

// Both chart loops run from 1 to this point inclusive and leave entry 0 alone.
constexpr int kLastPoint = chart::kFortuna;
constexpr char kEqualHouseLabel[] = "Equal House";

// The houses of both charts: Equal House from the new Ascendant, without a
// cusp offset. The house system in force stays the user's; the label tells
// the header and the listing what these cusps are, while they stand.
void DivideEqualHouses() {
  // Reads the Ascendant and Midheaven from the Current chart, so the caller must have written the
  // new points first.
  const auto& lon = Current.Longitude;
  const engine::HouseCusps equal = engine::ComputeHouseCusps(
      model::Cast.Frame, lon[chart::kAscendant], lon[chart::kMidHeaven], engine::kEqualHouse, 0.0);
  Current.Cusp = equal.cusp;
  model::Cast.HouseSystemUsed = equal.systemUsed;
  display::NoteRotation(kEqualHouseLabel);
}

}  // namespace

std::optional<double> ReadHarmonicNumber(const std::string& typed) {
  const std::string text = chart::TrimBlanks(typed);
  if (text.empty()) return std::nullopt;
  const double number = chart::ReadTypedNumber(text);
  // Longitudes reach 360, so this keeps the product in HarmonicChart finite; fmod of an infinity
  // would give NaN. 1e305 passes, while 1e306 overflows and is refused.
  if (!std::isfinite(number * 360)) return std::nullopt;
  return number;
}

std::optional<double> AskHarmonicNumber() {
  // The flag is shared by the dialogs, so it is cleared first; one left over from an earlier box
  // would otherwise cancel this one.
  services::Abandon = false;
  std::string answer;
  services::InputDialog("Harmonic No", answer);
  if (services::Abandon) return std::nullopt;
  return ReadHarmonicNumber(answer);
}

std::string OrdinalSuffix(const std::string& numberText) {
  static constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
  if (numberText.empty()) return "th";
  const char last = numberText.back();
  if (last < '0' || last > '9') return "th";
  // The digit before the last decides: "21" gives "st", but "11" and "111" give "th".
  const bool teen = numberText.size() >= 2 && numberText[numberText.size() - 2] == '1';
  return teen ? "th" : kSuffixes[last - '0'];
}

void HarmonicChart(double number) {
  const std::string n = chart::NumberText(number);
  const std::string ordinal = n + OrdinalSuffix(n);
  // Natal 100 with number 5 gives 500, which folds to 140. fmod keeps the sign, so a negative
  // number leaves a negative remainder for NormalizeDegrees. Only Resident is read, so a second
  // run gives the same points.
  for (int i = 1; i <= kLastPoint; ++i)
    Current.Longitude[i] = engine::NormalizeDegrees(std::fmod(Resident.Longitude[i] * number, 360.0));
  DivideEqualHouses();
  Progression.KindTitle = "Harmonic";
  Progression.SecondTitle = ordinal + " Vibration";
  chart::ChartLabels[chart::kCurrentName] = chart::ChartLabels[chart::kResidentName] + " " + ordinal + " Harmonic Chart ";
}

void CompositeChart() {
  // Works in place on the Current chart, so a second run would take midpoints of the composite
  // itself.
  for (int i = 1; i <= kLastPoint; ++i)
    Current.Longitude[i] = engine::Midpoint(Current.Longitude[i], Resident.Longitude[i]);
  DivideEqualHouses();
  // A copy, because the label is overwritten below while the old name is still needed for both
  // titles.
  const std::string currentName = chart::ChartLabels[chart::kCurrentName];
  Progression.KindTitle = "COMPOSITE";
  Progression.SecondTitle = currentName;
  chart::ChartLabels[chart::kCurrentName] =
      "Composite Chart " + currentName + " and " + chart::ChartLabels[chart::kResidentName];
}

}  // namespace derived
