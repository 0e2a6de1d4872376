// IsolatedConfig.cpp: a private per-user folder for every test process.
//
// The report file and the settings of the per-user folder would otherwise
// be shared by test processes that run at the same time (ctest -j) and by
// the developer's own runs of the program. Linked into every test program.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct IsolatedConfigHome {
  std::string dir;
  IsolatedConfigHome() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kestrel-config-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) return;
    dir = tmpl;
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  }
  ~IsolatedConfigHome() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

IsolatedConfigHome isolatedConfigHome;

}  // namespace
