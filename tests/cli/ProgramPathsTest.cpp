// ProgramPathsTest.cpp: the two programs of the command line, each started
// afresh as a user starts it.
//
// orrery runs the text verbs without loading the GUI toolkit (checked with
// the dynamic loader's own record of the files it opened) and must answer
// exactly as orrery-desktop, which runs them over the windowed back end:
// same standard output, same messages, same exit status. Everything else
// orrery hands to orrery-desktop.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test sends its command through Start and judges the ProgramRun that comes back: the exit
// status and the full text of both output streams. SetUp gives every test an empty work folder,
// which holds the config folder, the captured output, the loader's records and whatever the test
// creates; TearDown deletes it. Each Start overwrites the captures of the one before, but the
// loader's records pile up until a test removes them.
struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// A file that cannot be opened reads as an empty string, so callers cannot tell a missing file
// from an empty one.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'. An empty word becomes '' and so still
// counts as an argument.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class ProgramPaths : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time apart; the removal below
    // clears what an earlier process with the same id may have left.
    work_ = fs::temp_directory_path() / ("kestrel-paths-" + std::to_string(::getpid()));
    fs::remove_all(work_);
    fs::create_directories(work_ / "config");
    // Replaces the mode with access for the owner alone, whatever the umask gave the new folder.
    fs::permissions(work_ / "config", fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(work_); }

  // Runs program with args in the staged program folder; with loaderRecord
  // the dynamic loader writes the files it opens to loaderLog().
  ProgramRun Start(const fs::path& program, const std::vector<std::string>& args, bool loaderRecord = false) {
    // The assignments stand before the program's name, so they hold for that one command and not
    // for the test process. The offscreen platform lets Qt open windows without a display.
    std::string command = "cd " + Quoted(KESTREL_STAGE_DIR) + " && XDG_CONFIG_HOME=" + Quoted((work_ / "config").string()) +
                          " QT_QPA_PLATFORM=offscreen ";
    // Sending the record to files keeps it off standard error, where it would spoil the comparison
    // of messages. The loader adds the process id to the name given here.
    if (loaderRecord) command += "LD_DEBUG=files LD_DEBUG_OUTPUT=" + Quoted((work_ / "loader").string()) + " ";
    command += Quoted(program.string());
    // Each argument is quoted by itself, so "15 10 1990" reaches the program as one argument and
    // not three.
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " > " + Quoted((work_ / "out").string()) + " 2> " + Quoted((work_ / "err").string());
    // The result is a wait status, not an exit code: on Linux an exit with 2 arrives as 512 and
    // must be unpacked. A shell that did not exit normally gives -1, which matches no expected
    // status.
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(work_ / "out"), ReadAll(work_ / "err")};
  }

  // Everything the loader wrote (one file per process).
  std::string LoaderLog() const {
    std::string log;
    // Searching backwards from position 0 tests for a prefix only. The folder's order is
    // unspecified, so the log suits searches for a name but not questions of sequence.
    for (const auto& entry : fs::directory_iterator(work_))
      if (entry.path().filename().string().rfind("loader", 0) == 0) log += ReadAll(entry.path());
    return log;
  }

  fs::path work_;
};

const fs::path kOrrery = fs::path(KESTREL_STAGE_DIR) / "orrery";
const fs::path kDesktop = fs::path(KESTREL_STAGE_DIR) / "orrery-desktop";

const std::vector<std::string> kBirth = {"--date", "15 10 1990", "--time", "14 30", "--lat", "51 32N",
                                         "--lon", "000 05W", "--dst", "1", "--zone", "0W"};
const std::vector<std::string> kResident = {"--resident-date", "03 04 1982", "--resident-time", "14 35",
                                            "--resident-lat", "55 57N", "--resident-lon", "003 12W",
                                            "--resident-dst", "1", "--resident-zone", "0W"};

// The calls nest for two charts: Args(Args(verb, kBirth), kResident) yields the verb's words, then
// the birth options, then the resident's.
std::vector<std::string> Args(std::vector<std::string> head, const std::vector<std::string>& tail = {}) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

struct VerbRow {
  const char* id;
  std::vector<std::string> args;
};

// Every text verb, a few of them refusing their input.
const std::vector<VerbRow>& TextVerbRows() {
  static const std::vector<VerbRow> rows = {
      {"chart-user-listing", {"chart", "--user", "--listing"}},
      {"chart-json", Args({"chart", "--json"}, kBirth)},
      {"chart-latitude-91", {"chart", "--date", "15 10 1990", "--time", "14 30", "--lat", "91 00N", "--lon",
                             "000 05W", "--zone", "0W"}},
      {"aspects", Args({"aspects", "--mode", "3", "--text"}, kBirth)},
      {"aspects-two-charts", Args(Args({"aspects", "--mode", "4"}, kBirth), kResident)},
      {"progress", Args({"progress", "--kind", "P", "--target", "15 10 2020", "--json"}, kBirth)},
      {"harmonic", Args({"harmonic", "--number", "5", "--json"}, kBirth)},
      {"composite", Args(Args({"composite", "--json"}, kBirth), kResident)},
      {"return", Args({"return", "--body", "sun", "--year", "2021", "--json"}, kBirth)},
      {"place", {"place", "london"}},
      {"zone", {"zone", "--country", "france"}},
      {"dst", {"dst", "--region", "united k", "--date", "01 07 1990", "--time", "12 00"}},
      {"tz", {"tz", "--place", "LONDON ENG GB", "--date", "15 10 1990", "--time", "14 30"}},
      {"tz-no-options", {"tz"}},
      {"report-profile", Args({"report", "profile"}, kBirth)},
      {"report-midpoints", Args({"report", "midpoints", "--json"}, kBirth)},
      {"report-compatibility", Args(Args({"report", "compatibility"}, kBirth), kResident)},
      {"ephemeris", {"ephemeris", "--from", "01 01 2027", "--to", "01 03 2027"}},
      {"search-transit", Args({"search", "transit", "--from", "01 01 2027", "--to", "01 01 2028"}, kBirth)},
      {"search-lunar", Args({"search", "lunar", "--from", "01 01 2027", "--to", "01 02 2027"}, kBirth)},
      {"search-bad-date", Args({"search", "lunar", "--from", "32 01 2027", "--to", "01 01 2028"}, kBirth)},
  };
  return rows;
}

TEST_F(ProgramPaths, TextVerbsAnswerAsTheDesktopProgramDoesWithoutLoadingTheToolkit) {
  for (const VerbRow& row : TextVerbRows()) {
    SCOPED_TRACE(row.id);
    // Only the orrery run is recorded, because LoaderLog joins every record in the work folder and
    // the desktop program's libraries would be mixed in.
    const ProgramRun desktop = Start(kDesktop, row.args);
    const ProgramRun text = Start(kOrrery, row.args, true);
    // Two silent programs would pass the comparisons below, so a row must print something to prove
    // anything.
    EXPECT_FALSE(desktop.out.empty() && desktop.err.empty()) << "the verb said nothing";
    EXPECT_EQ(text.status, desktop.status);
    EXPECT_EQ(text.out, desktop.out);
    EXPECT_EQ(text.err, desktop.err);
    const std::string log = LoaderLog();
    // An empty log would also lack libQt6; finding the C library shows that the record was really
    // made.
    EXPECT_NE(log.find("libc.so"), std::string::npos) << "the loader kept no record";
    EXPECT_EQ(log.find("libQt6"), std::string::npos) << "orrery " << row.id << " loaded the GUI toolkit";
    // Without this a libQt6 entry from one row would fail every later row, and an old libc.so
    // entry would hide a record that was not made.
    for (const auto& entry : fs::directory_iterator(work_))
      if (entry.path().filename().string().rfind("loader", 0) == 0) fs::remove(entry.path());
  }
}

TEST_F(ProgramPaths, TheDesktopAndThePictureVerbsGoToTheDesktopProgram) {
  // The desktop's own option check answers: orrery handed its arguments on.
  const ProgramRun desktop = Start(kOrrery, {"--no-such-option"}, true);
  EXPECT_EQ(desktop.status, 2);
  EXPECT_EQ(desktop.err, "orrery: unknown option --no-such-option\n");
  // The loader's settings travel in the environment, so the record also covers a program that
  // orrery starts.
  EXPECT_NE(LoaderLog().find("libQt6Widgets"), std::string::npos);

  const fs::path picture = work_ / "wheel.png";
  const ProgramRun render = Start(kOrrery, Args({"render", "--size", "320x240", "--out", picture.string()}, kBirth));
  EXPECT_EQ(render.status, 0) << render.err;
  // A PNG file opens with one non-text byte followed by the letters PNG, hence the three bytes
  // from position 1.
  EXPECT_EQ(ReadAll(picture).substr(1, 3), "PNG");

  const ProgramRun unknown = Start(kOrrery, {"nosuch"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "orrery: unknown command nosuch\n");
}

TEST_F(ProgramPaths, WithoutTheDesktopProgramBesideItOrrerySaysSo) {
  const fs::path alone = work_ / "alone";
  fs::create_directories(alone);
  fs::copy_file(kOrrery, alone / "orrery");
  // Start still changes to the staged folder, where orrery-desktop does exist. The failure
  // therefore shows that orrery looks beside its own file and not in the current folder.
  const ProgramRun run = Start(alone / "orrery", {});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "orrery: cannot start " + (alone / "orrery-desktop").string() + ": No such file or directory\n");
  // The text verbs still work on their own.
  const ProgramRun chart = Start(alone / "orrery", {"chart", "--user", "--listing", "--program-dir", KESTREL_STAGE_DIR});
  EXPECT_EQ(chart.status, 0) << chart.err;
  EXPECT_NE(chart.out.find("Alex Morgan"), std::string::npos);
}

}  // namespace
