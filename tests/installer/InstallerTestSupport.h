// InstallerTestSupport.h: a fresh installer on temporary folders.
//
// InstallerFolders makes a temporary root with an install disk folder
// ("disk", drive A:), a target folder ("target") and private desktop data
// and config folders, resets the installer's state, and points the
// installer at the disk. WriteScript puts a script on the disk; RunPasses
// runs the scan pass and then the install pass into the target folder.
// Its scripted user fails the test on any box it was not told to expect.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Harness.h"
#include "installer/InstallerState.h"
#include "installer/Script.h"
#include "platform/Drives.h"
#include "platform/Files.h"

namespace installer_test {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path) {
  return platform::ReadFileBytes(path.string()).value_or("<missing>");
}

inline void WriteAll(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class InstallerFolders {
 public:
  explicit InstallerFolders(const fs::path& diskFolder = {}) {
    std::string tmpl = (fs::temp_directory_path() / "kestrel-install-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = tmpl;
    disk_ = diskFolder.empty() ? root_ / "disk" : diskFolder;
    fs::create_directories(disk_);
    fs::create_directories(root_ / "target");
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    installer::Installer = installer::InstallerState{};
    installer::SetInstallerPath((disk_ / "install").string());
  }
  ~InstallerFolders() {
    installer::Installer = installer::InstallerState{};
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Answers the boxes; an unexpected box fails the test.
  kestrel_test::ScriptedUser user;

  const fs::path& Root() const { return root_; }
  const fs::path& Disk() const { return disk_; }
  fs::path Target() const { return root_ / "target"; }
  fs::path Data() const { return root_ / "data"; }

  void WriteScript(const std::string& text) const { WriteAll(disk_ / "KVXINST.INI", text); }

  // Points the target drive and path at the target folder.
  void AimAtTarget() const {
    auto [drive, path] = platform::DrivePathOf(Target().string());
    installer::Installer.targetDrive = drive;
    installer::Installer.targetPath = installer::NormalTargetPath(path);
  }

  void RunPasses() const {
    installer::ReadScript(installer::Pass::Scan);
    AimAtTarget();
    installer::ReadScript(installer::Pass::Install);
  }

 private:
  fs::path root_, disk_;
};

}  // namespace installer_test
