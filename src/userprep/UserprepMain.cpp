// UserprepMain.cpp: main() of userprep, the first-run user set-up.
//
// Shows "Configuring Files For New User Set-up", lets the window be drawn,
// unpacks the text archives into the program directory and deletes them and
// this program (PrepareUserFiles), then closes the window.
//
// The program directory is the current directory at start, as
// orrery leaves it when it starts "userprep.exe" from its program folder;
// "--program-dir DIR" sets it instead, as for orrery. Exit status 0 when the
// run was complete, 1 when the archives were kept for another run, 2 for a
// bad command line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Files.h"
#include "platform/StatusWindow.h"
#include "userprep/Unpack.h"

namespace {

constexpr int kPumpTimes = 100;

// The program directory from the command line or the current directory;
// empty for a bad command line.
std::string ProgramDirectoryFrom(int argc, char** argv) {
  std::error_code ec;
  if (argc == 1) return std::filesystem::current_path(ec).string();
  if (argc == 3 && std::string(argv[1]) == "--program-dir") {
    return std::filesystem::absolute(argv[2], ec).string();
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  std::string programDir = ProgramDirectoryFrom(argc, argv);
  if (programDir.empty()) {
    std::fprintf(stderr, "usage: userprep [--program-dir DIR]\n");
    return 2;
  }
  platform::ProgramDirectory = programDir;
  platform::ShowStatusWindow("Configuring Files For New User Set-up",
                             "Initialising Kestrel Please Wait...");
  platform::PumpEvents(kPumpTimes);
  userprep::UnpackReport report = userprep::PrepareUserFiles(programDir);
  platform::CloseStatusWindow();
  return report.Complete() ? 0 : 1;
}
