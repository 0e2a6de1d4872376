// OrreryMain.cpp: main() of orrery, the astrology program.
//
// With no verb it is the desktop program (the only option: --program-dir
// DIR). With a verb ("orrery chart ...") it works without windows through
// the same code; each verb is one row of the table below.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/AspectsCommand.h"
#include "cli/ChartCommand.h"
#include "cli/DerivedCommands.h"
#include "cli/EphemerisCommand.h"
#include "cli/LookupCommand.h"
#include "cli/PrintCommand.h"
#include "cli/ProgressCommand.h"
#include "cli/RenderCommand.h"
#include "cli/ReportCommand.h"
#include "cli/SearchCommand.h"
#include "app/Startup.h"
#include "platform/Windows.h"

namespace {

struct Verb {
  const char* name;
  int (*run)(const std::vector<std::string>& args);
};

// Command-line verbs.
const std::vector<Verb> kVerbs = {
    {"chart", cli::RunChartCommand},
    {"render", cli::RunRenderCommand},
    {"aspects", cli::RunAspectsCommand},
    {"progress", cli::RunProgressCommand},
    {"harmonic", cli::RunHarmonicCommand},
    {"composite", cli::RunCompositeCommand},
    {"return", cli::RunReturnCommand},
    {"place", cli::RunPlaceCommand},
    {"zone", cli::RunZoneCommand},
    {"dst", cli::RunDstCommand},
    {"tz", cli::RunTzCommand},
    {"report", cli::RunReportCommand},
    {"ephemeris", cli::RunEphemerisCommand},
    {"print", cli::RunPrintCommand},
    {"search", cli::RunSearchCommand},
};

// A verb whose output could not be written (a full disk, a closed pipe)
// has failed, whatever it found.
int FinishVerb(const char* name, int status) {
  std::cout.flush();
  if (std::cout && std::fflush(stdout) == 0) return status;
  std::cerr << "orrery " << name << ": cannot write the standard output\n";
  return status == 0 ? 1 : status;
}

int RunDesktop(int argc, char** argv) {
  app::StartupOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--program-dir" && i + 1 < argc) {
      options.programDirectory = argv[++i];
    } else {
      std::cerr << "orrery: unknown option " << arg << "\n";
      return 2;
    }
  }
  platform::InitHost(argc, argv);
  app::Startup(options);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argv[1][0] != '-') {
    for (const Verb& verb : kVerbs)
      if (std::strcmp(argv[1], verb.name) == 0)
        return FinishVerb(verb.name, verb.run(std::vector<std::string>(argv + 2, argv + argc)));
    std::cerr << "orrery: unknown command " << argv[1] << "\n";
    return 2;
  }
  return RunDesktop(argc, argv);
}
