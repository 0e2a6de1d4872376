// InstallMain.cpp: main() of install, the installer of the install disk.
//
// install [/l | /L] [--unattended --target DIR]
// The script "KVXINST.INI" is read from the installer's own folder (the
// install disk, drive A:). "/l" writes the log "KVXINST.LOG" into the
// per-user folder. --unattended installs into DIR answering every question
// with its default (for scripted installs and the tests). Exit status 0 when
// the installation is complete, 1 when it failed or was aborted, 2 for a
// bad command line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "installer/InstallerFiles.h"
#include "installer/InstallerState.h"
#include "installer/InstallerWindows.h"
#include "installer/Script.h"
#include "platform/Windows.h"

int main(int argc, char** argv) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv[0], ec);
  bool unattended = false;
  std::string target;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i == 1 && (arg == "/l" || arg == "/L")) installer::Installer.logging = true;
    else if (arg == "--unattended") unattended = true;
    else if (arg == "--target" && i + 1 < argc) target = std::filesystem::absolute(argv[++i], ec).string();
    else {
      std::fprintf(stderr, "usage: install [/l] [--unattended --target DIR]\n");
      return 2;
    }
  }
  if (unattended && target.empty()) {
    std::fprintf(stderr, "usage: install [/l] [--unattended --target DIR]\n");
    return 2;
  }
  try {
    installer::SetInstallerPath(self.string());
    if (!unattended) platform::InitHost(argc, argv);
    installer::ReadScript(installer::Pass::Scan);
    return unattended ? installer::RunUnattended(target) : installer::RunInstallerWindows();
  } catch (const installer::InstallerEnd& end) {
    std::fprintf(stderr, "install: %s\n", end.what());
    return end.code;
  }
}
