// DerivedCommandsTest.cpp: the `orrery harmonic`, `orrery composite` and
// `orrery return` verbs through their Run functions, and
// `orrery render --derived`, with the staged program folder.
//
// The natal chart: 15 October 1990 14:30 with an hour of daylight saving
// in London (13:30 universal time); the partner of the composite: 3
// February 1985 9:30 in New York (zone 5 west). Expected values come from
// the definitions (N times a longitude, the midpoint on the shorter arc,
// the body back at its natal longitude) applied to the charts `orrery
// chart` casts from the same options. Angles in degrees.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VerbRuns.h"
#include "cli/ChartCommand.h"
#include "cli/DerivedCommands.h"
#include "cli/RenderCommand.h"
#include "derived/Progressions.h"
#include "derived/Returns.h"
#include "engine/AngleMath.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Runs the harmonic, composite, return and render verbs and checks their charts against values
// worked out from the source charts. The verbs leave results in shared globals such as
// chart::Current, chart::Resident and derived::Return, so the tests read those straight after a
// run, besides the printed text. A test that needs the natal longitudes afterwards fetches them
// with ChartLongitudes() before the harmonic or composite verb runs, since that verb replaces
// chart::Current.
constexpr double kExactDeg = 1e-9;
// One arc second, about 0.00028 degrees. It bounds the returns, which are found only to a
// tolerance, while kExactDeg serves plain arithmetic on longitudes.
constexpr double kArcSecondDeg = 1.0 / 3600;

using kestrel_test::London;
using kestrel_test::Verb;
using kestrel_test::VerbRun;

// The partner's data goes in under the --resident- prefix and the extra options follow it. No
// daylight saving is given for the partner.
std::vector<std::string> WithPartner(std::vector<std::string> more) {
  std::vector<std::string> args =
      London({"--resident-name", "Mary Jones", "--resident-date", "03 02 1985", "--resident-time", "9 30",
              "--resident-lat", "40 45N", "--resident-lon", "073 59W", "--resident-zone", "5W"});
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The longitudes `orrery chart` casts from the options.
chart::LongitudeTable ChartLongitudes(const std::vector<std::string>& args) {
  const VerbRun r = Verb(RunChartCommand, args);
  EXPECT_EQ(r.status, 0) << r.err;
  // The table is returned by value, so the caller still has it when the next verb writes
  // chart::Current.
  return chart::Current.Longitude;
}

TEST(DerivedCommands, HarmonicJsonHoldsTheNatalPointsTimesN) {
  const chart::LongitudeTable natal = ChartLongitudes(London({}));
  const VerbRun r = Verb(RunHarmonicCommand, London({"--number", "12", "--json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  // Points are numbered from 1. With the Sun at 201.93 degrees, 12 times that is about 2423.2, and
  // taking off six full circles leaves 263.2.
  for (int i = 1; i <= chart::kFortuna; ++i)
    EXPECT_NEAR(chart::Current.Longitude[i], engine::NormalizeDegrees(12 * natal[i]), kExactDeg) << "point " << i;
  EXPECT_NE(r.out.find("\"name\": \"John Smith 12th Harmonic Chart \""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"kind_title\": \"Harmonic\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"second_title\": \"12th Vibration\""), std::string::npos) << r.out;
  for (const char* key : {"\"age_text\": ", "\"offset\": ", "\"birth\": [", "\"longitude\": [", "\"cusp\": [",
                          "\"retrograde\": ["})
    EXPECT_NE(r.out.find(key), std::string::npos) << key;
}

TEST(DerivedCommands, CompositeTakesTheMidpointsOfTheChartAndTheResident) {
  const chart::LongitudeTable own = ChartLongitudes(London({}));
  const VerbRun r = Verb(RunCompositeCommand, WithPartner({}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(chart::ChartLabels[chart::kResidentName], "Mary Jones");
  EXPECT_EQ(chart::Resident.BirthFields[chart::kYear], 1985);
  EXPECT_EQ(chart::Resident.BirthFields[chart::kZoneHours], -5) << "west of Greenwich";
  // The partner's chart is still in chart::Resident after the run, so the expected value comes
  // from the two source charts. The shorter arc matters: 350 and 20 degrees meet at 5, not at 185.
  for (int i = 1; i <= chart::kFortuna; ++i)
    EXPECT_NEAR(chart::Current.Longitude[i], engine::Midpoint(own[i], chart::Resident.Longitude[i]), kExactDeg)
        << "point " << i;
  // The searched text ends inside the surname, so it matches whether or not the listing prints the
  // rest. The render test below checks the whole name in the label.
  EXPECT_NE(r.out.find("NAME: Composite Chart John Smith and Mary Jo"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("HOUSES: Equal House"), std::string::npos) << r.out;
}

TEST(DerivedCommands, ReturnFindsTheBodyBackAtItsNatalLongitude) {
  // The Moon moves about half an arc second in each second of time and the Sun about 0.04, so the
  // same error in time shows far more in the lunar row, which has the wider limit.
  struct Row { const char* id; std::vector<std::string> more; int body; double arcDeg; const char* name; } rows[] = {
      {"solar", {"--body", "sun", "--year", "2021", "--json"}, chart::kSun, kArcSecondDeg,
       "\"name\": \"Solar Return 15/10/2021 John Smith\""},
      {"lunar", {"--body", "moon", "--target", "15 10 2021", "--json"}, chart::kMoon, 1.5 * kArcSecondDeg,
       "\"name\": \"Lunar Return "},
  };
  for (const Row& row : rows) {
    const VerbRun r = Verb(RunReturnCommand, London(row.more));
    ASSERT_EQ(r.status, 0) << row.id << ": " << r.err;
    EXPECT_TRUE(derived::Return.ToleranceReached) << row.id;
    // After a return chart::Current holds the new chart and chart::Resident the natal one. The
    // difference is folded into one circle and the smaller way round is taken: a body 0.0001
    // degrees short gives 359.9999, which counts as 0.0001.
    const double d = engine::NormalizeDegrees(chart::Current.Longitude[row.body] - chart::Resident.Longitude[row.body]);
    EXPECT_LT(std::min(d, 360 - d), row.arcDeg) << row.id;
    EXPECT_NE(r.out.find(row.name), std::string::npos) << row.id << "\n" << r.out;
    EXPECT_NE(r.out.find("\"cusp\": ["), std::string::npos) << row.id;
  }
}

TEST(DerivedCommands, RefusalsExitWithStatusTwo) {
  struct Row {
    const char* id;
    // A pointer to the verb lets one table cover three commands, which share this signature.
    int (*verb)(const std::vector<std::string>&);
    // The overflowing number is a 1 with 308 zeros. A double can still hold it, but multiplied by
    // a longitude of 2 degrees it would leave the range.
    std::vector<std::string> args;
    // Matched anywhere in the error text. The row with the refused resident latitude looks only
    // for the words naming the resident, which tell the partner's chart from the main one.
    const char* message;
  } rows[] = {
      {"harmonic without a number", RunHarmonicCommand, London({}), "--number is required"},
      {"harmonic with a blank number", RunHarmonicCommand, London({"--number", " "}), "--number needs a number"},
      {"harmonic with an overflowing number", RunHarmonicCommand, London({"--number", "1" + std::string(308, '0')}),
       "--number needs a number"},
      {"composite without the resident's date", RunCompositeCommand,
       London({"--resident-time", "9 30", "--resident-lat", "40 45N", "--resident-lon", "073 59W",
               "--resident-zone", "5W"}),
       "--resident-date is required"},
      {"composite with a refused resident latitude", RunCompositeCommand,
       London({"--resident-date", "03 02 1985", "--resident-time", "9 30", "--resident-lat", "91 00N",
               "--resident-lon", "073 59W", "--resident-zone", "5W"}),
       "the resident "},
      {"return of Mars", RunReturnCommand, London({"--body", "mars", "--year", "2021"}), "--body takes sun or moon"},
      {"solar return from a date", RunReturnCommand, London({"--body", "sun", "--target", "15 10 2021"}),
       "--body sun takes --year YYYY"},
      {"lunar return for a year", RunReturnCommand, London({"--body", "moon", "--year", "2021"}),
       "--body moon takes --target TEXT"},
      {"a two-digit year", RunReturnCommand, London({"--body", "sun", "--year", "21"}),
       "--year takes a year of four digits"},
      {"a refused lunar start", RunReturnCommand, London({"--body", "moon", "--target", "31 13 2021"}),
       " Not a Valid Date!"},
  };
  for (const Row& row : rows) {
    const VerbRun r = Verb(row.verb, row.args);
    EXPECT_EQ(r.status, 2) << row.id;
    EXPECT_NE(r.err.find(row.message), std::string::npos) << row.id << ": " << r.err;
  }
}

TEST(DerivedCommands, RenderDrawsTheDerivedChart) {
  // The process id in the name keeps test processes running side by side from sharing one picture
  // file.
  const fs::path out = fs::temp_directory_path() / ("kestrel-derived-" + std::to_string(::getpid()) + ".png");
  const VerbRun r =
      Verb(RunRenderCommand, WithPartner({"--out", out.string(), "--size", "800x600", "--derived", "composite"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(out));
  // This check and the next read what the render run left in the globals, so they have to come
  // before the second run below.
  EXPECT_EQ(model::Cast.ModeValues[derived::kProgressionMode], 1) << "a derived chart";
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "Composite Chart John Smith and Mary Jones");
  fs::remove(out);
  // Each of the two options asks for a chart of its own, and it is their combination that must be
  // refused.
  const VerbRun both = Verb(RunRenderCommand, London({"--out", out.string(), "--size", "800x600", "--derived",
                                                      "harmonic", "--number", "2", "--progress-kind", "P",
                                                      "--target", "15 10 2020"}));
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("--derived and --progress-kind name two charts"), std::string::npos) << both.err;
}

}  // namespace
}  // namespace cli
