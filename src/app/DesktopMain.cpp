// DesktopMain.cpp: main() of orrery-desktop, the astrology program with its
// windows.
//
// With no verb it is the desktop program (the only option: --program-dir
// DIR). With a verb it works without windows through the same code: the
// text verbs (VerbTable.h) and the picture verbs, render and print, which
// draw with the GUI toolkit. orrery starts this program for everything but
// the text verbs, which it runs itself.
#include <iostream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "cli/PrintCommand.h"
#include "cli/RenderCommand.h"
#include "cli/VerbTable.h"
#include "platform/Windows.h"

namespace {

const std::vector<cli::Verb>& AllVerbs() {
  static const std::vector<cli::Verb> verbs = [] {
    std::vector<cli::Verb> all = cli::TextVerbs();
    all.push_back({"render", cli::RunRenderCommand});
    all.push_back({"print", cli::RunPrintCommand});
    return all;
  }();
  return verbs;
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
    if (const cli::Verb* verb = cli::FindVerb(AllVerbs(), argv[1])) return cli::RunVerb(*verb, argc, argv);
    std::cerr << "orrery: unknown command " << argv[1] << "\n";
    return 2;
  }
  return RunDesktop(argc, argv);
}
