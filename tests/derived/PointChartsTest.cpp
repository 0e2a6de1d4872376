// PointChartsTest.cpp: " &Harmonic Chart" and " C&omposite Chart" on the
// real program offscreen, with the scripted user typing into "Harmonic No".
//
// Expected values come from the definitions: N times a natal longitude
// folded into 0..360, the midpoint on the shorter arc, Equal House cusps 30
// degrees apart from the Ascendant. Angles in degrees.
#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "app/Dispatch.h"
#include "chart/TimeIncrement.h"
#include "derived/Progressions.h"
#include "engine/AngleMath.h"
#include "engine/Houses.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartHeaderTexts.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/Modes.h"
#include "model/UniversalTime.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Windows.h"
#include "services/WindowTable.h"

namespace {

using namespace kestrel_test;
using chart::Current;
using chart::Resident;
using engine::NormalizeDegrees;

constexpr double kExactDeg = 1e-9;   // the same arithmetic on the same numbers
constexpr int kHarmonic = 176, kComposite = 178, kForward = 193;
constexpr int kInputEdit = 100, kInputOk = 101;   // the one-field input dialog

class PointChartsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }

  // A chart cast from birth data: London, 15 October 1990 14:30 with an
  // hour of daylight saving, or the given date and clock time.
  static void CastChartOf(const std::string& name, double hour, double day, double month, double year) {
    Current.BirthFields = {0, hour, 30, day, month, year, 51, 32, 1, 0, 5, -1, 0, 1, 0};
    for (int i = 1; i <= 14; ++i) Current.UtFields[i] = static_cast<std::int16_t>(Current.BirthFields[i]);
    chart::ChartLabels[chart::kCurrentName] = name;
    chart::LocalToUniversal();
    chart::CastChart();
  }

  // The next "Harmonic No" is answered with the text and OK.
  void TypeHarmonic(const std::string& text) {
    user.OnDialog("Harmonic No", [text](int dialog) {
      platform::SetControlText(dialog, kInputEdit, text);
      platform::PressControl(dialog, kInputOk);
    });
  }

  void ExpectEqualHouses() const {
    for (int k = 1; k <= 12; ++k)
      EXPECT_NEAR(NormalizeDegrees(Current.Cusp[k] - Current.Longitude[chart::kAscendant]), 30.0 * (k - 1), kExactDeg)
          << "cusp " << k;
  }

  ProgramFolder folder;
  ScriptedUser user;
};

// Every natal point times N; the name carries N with its ordinal suffix
// (11, 12 and 13 take "th").
TEST_F(PointChartsTest, HarmonicMultipliesEveryNatalPoint) {
  struct Row { const char* id; const char* typed; double n, sun; const char* name; } rows[] = {
      {"2nd", "2", 2, 40, "John Smith 2nd Harmonic Chart "},
      {"3rd", " 3 ", 3, 240, "John Smith 3rd Harmonic Chart "},
      {"5th", "5", 5, 280, "John Smith 5th Harmonic Chart "},
      {"11th", "11", 11, 40, "John Smith 11th Harmonic Chart "},
      {"12th", "12", 12, 240, "John Smith 12th Harmonic Chart "},
      {"13th", "13", 13, 80, "John Smith 13th Harmonic Chart "},
      {"21st", "21", 21, 240, "John Smith 21st Harmonic Chart "},
      {"2.5th", "2.5", 2.5, 140, "John Smith 2.5th Harmonic Chart "},
  };
  for (const Row& row : rows) {
    CastChartOf("John Smith", 14, 15, 10, 1990);
    chart::MakeCurrentResident();
    Resident.Longitude[chart::kSun] = 200;
    const double n = row.n;
    TypeHarmonic(row.typed);
    app::DispatchCommand(kHarmonic);
    EXPECT_NEAR(Current.Longitude[chart::kSun], row.sun, kExactDeg) << row.id;
    for (int i = 2; i <= chart::kFortuna; ++i)
      EXPECT_NEAR(Current.Longitude[i], NormalizeDegrees(Resident.Longitude[i] * n), kExactDeg) << row.id << " point " << i;
    EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], row.name) << row.id;
    EXPECT_EQ(derived::Progression.SecondTitle, std::string(row.id) + " Vibration") << row.id;
    EXPECT_EQ(derived::Progression.KindTitle, "Harmonic") << row.id;
    ExpectEqualHouses();
  }
}

TEST_F(PointChartsTest, HarmonicIsShownAsADerivedChartAndKeepsTheHouseSystem) {
  CastChartOf("John Smith", 14, 15, 10, 1990);
  chart::MakeCurrentResident();
  const chart::ResidentRecord natal = Resident;
  TypeHarmonic("4");
  app::DispatchCommand(kHarmonic);
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(services::WindowKind[2], kHarmonic);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  John Smith 4th Harmonic Chart ");
  EXPECT_EQ(model::Cast.ModeValues[derived::kProgressionMode], 1);
  EXPECT_EQ(model::LastDisplayCommand, kHarmonic);
  EXPECT_EQ(derived::Progression.ProgressionKind, 'H');
  for (int i = 1; i <= 17; ++i) EXPECT_EQ(Current.Retrograde[1][i], 0) << "point " << i;
  EXPECT_EQ(Resident, natal) << "the natal chart stays as it was";
  EXPECT_EQ(model::Cast.HouseSystem, engine::kPlacidus) << "the user's house system stays in force";
  EXPECT_EQ(display::HouseSystemLabel(), "Equal House") << "while the harmonic's own cusps stand";
}

// A harmonic of 10^21 folds its whole turns at once (turn by turn the fold
// would never end: 360 is below the spacing of doubles there); a number
// whose multiple of 360 overflows is no answer.
TEST_F(PointChartsTest, HugeHarmonicNumbersFoldOrAreRefused) {
  CastChartOf("John Smith", 14, 15, 10, 1990);
  chart::MakeCurrentResident();
  Resident.Longitude[chart::kSun] = 200;
  TypeHarmonic("1000000000000000000000");
  app::DispatchCommand(kHarmonic);
  // 200 x 10^21 in doubles is 199999999999999983222784, 64 degrees past a whole turn.
  EXPECT_NEAR(Current.Longitude[chart::kSun], 64, kExactDeg);
  for (int i = 1; i <= chart::kFortuna; ++i) {
    EXPECT_GE(Current.Longitude[i], 0) << "point " << i;
    EXPECT_LE(Current.Longitude[i], 360) << "point " << i;
  }
  services::CloseWindow(2);
  const chart::ChartRecord before = Current;
  TypeHarmonic("1" + std::string(308, '0'));
  app::DispatchCommand(kHarmonic);
  EXPECT_EQ(Current, before);
  EXPECT_EQ(services::InUse[2], 0);
}

TEST_F(PointChartsTest, HarmonicBoxClosedOrLeftEmptyChangesNothing) {
  CastChartOf("John Smith", 14, 15, 10, 1990);
  chart::MakeCurrentResident();
  const model::ProgramState before = model::Program;
  user.OnDialog("Harmonic No", [](int dialog) {
    platform::Event close;
    close.kind = platform::EventKind::CloseRequest;
    close.dialog = dialog;
    platform::PostEvent(close);
  });
  app::DispatchCommand(kHarmonic);
  TypeHarmonic("  ");
  app::DispatchCommand(kHarmonic);
  EXPECT_EQ(Current, before.chart.Current);
  EXPECT_EQ(chart::ChartLabels, before.chart.ChartLabels);
  EXPECT_EQ(derived::Progression, before.derived.Progression);
  EXPECT_EQ(services::InUse[2], 0) << "no window";
}

// Each point at the midpoint of the two charts on the shorter arc: 350 and
// 10 degrees give 0, not 180.
TEST_F(PointChartsTest, CompositeTakesTheMidpointsOfTheTwoCharts) {
  CastChartOf("Mary Jones", 9, 3, 2, 1985);
  chart::MakeCurrentResident();
  const chart::ResidentRecord partner = Resident;
  CastChartOf("John Smith", 14, 15, 10, 1990);
  Current.Longitude[chart::kSun] = 350;
  Resident.Longitude[chart::kSun] = 10;
  const chart::ChartRecord own = Current;
  app::DispatchCommand(kComposite);
  EXPECT_NEAR(Current.Longitude[chart::kSun], 0, kExactDeg);
  for (int i = 2; i <= chart::kFortuna; ++i)
    EXPECT_NEAR(Current.Longitude[i], engine::Midpoint(own.Longitude[i], Resident.Longitude[i]), kExactDeg) << "point " << i;
  ExpectEqualHouses();
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "Composite Chart John Smith and Mary Jones");
  EXPECT_EQ(derived::Progression.SecondTitle, "John Smith");
  EXPECT_EQ(derived::Progression.KindTitle, "COMPOSITE");
  EXPECT_EQ(Resident.BirthFields, partner.BirthFields) << "the partner's birth data are not overwritten";
  EXPECT_EQ(chart::ChartLabels[chart::kResidentName], "Mary Jones");
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  Composite Chart John Smith and Mary Jones");
}

// A step in time repeats the composite for the Current chart a day later,
// under the Current chart's own name.
TEST_F(PointChartsTest, ForwardInTimeRepeatsTheCompositeForTheSteppedChart) {
  CastChartOf("Mary Jones", 9, 3, 2, 1985);
  chart::MakeCurrentResident();
  CastChartOf("John Smith", 14, 16, 10, 1990);
  const chart::ChartRecord nextDay = Current;
  CastChartOf("John Smith", 14, 15, 10, 1990);
  app::DispatchCommand(kComposite);
  chart::TimeIncrement = {"", "", "", "1", "", ""};
  app::DispatchCommand(kForward);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "Composite Chart John Smith and Mary Jones");
  EXPECT_EQ(Current.BirthFields[chart::kDay], 16);
  for (int i = 1; i <= chart::kFortuna; ++i)
    EXPECT_NEAR(Current.Longitude[i], engine::Midpoint(nextDay.Longitude[i], Resident.Longitude[i]), kExactDeg)
        << "point " << i;
  EXPECT_EQ(model::Cast.ModeValues[derived::kProgressionMode], 1);
}

}  // namespace
