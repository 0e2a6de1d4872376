// OrreryMain.cpp: main() of orrery, the astrology program.
//
// A text verb ("orrery chart ...", see VerbTable.h) runs here, in a program
// that does not load the GUI toolkit, so that it starts at once. Everything
// else (no verb: the desktop program; render, print, and any word that is
// not a text verb, which orrery-desktop refuses) is handed on unchanged to
// orrery-desktop in this program's own folder, which takes this process's
// place.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/VerbTable.h"

namespace {

// orrery-desktop beside the running program (never looked up on PATH): in
// the folder of the executable, or of argv[0] when the system does not say.
std::string DesktopProgramPath(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = argv0;
  return (self.parent_path() / "orrery-desktop").string();
}

int StartDesktopProgram(int argc, char** argv) {
  const std::string path = DesktopProgramPath(argv[0]);
  std::vector<char*> args(argv, argv + argc + 1);
  args[0] = const_cast<char*>(path.c_str());
  execv(path.c_str(), args.data());
  std::cerr << "orrery: cannot start " << path << ": " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argv[1][0] != '-')
    if (const cli::Verb* verb = cli::FindVerb(cli::TextVerbs(), argv[1])) return cli::RunVerb(*verb, argc, argv);
  return StartDesktopProgram(argc, argv);
}
