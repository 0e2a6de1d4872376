// CommandSupport.cpp: the program folder and data files of the verbs.
#include "cli/CommandSupport.h"

#include <filesystem>
#include <iostream>

#include "model/ProgramData.h"
#include "platform/Files.h"

namespace cli {

namespace {

std::string FolderWithoutSlash(const std::filesystem::path& dir) {
  std::string text = dir.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

void FixProgramDirectory(const std::string& given) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!given.empty()) {
    platform::ProgramDirectory = FolderWithoutSlash(fs::absolute(given, ec));
    return;
  }
  platform::ProgramDirectory = FolderWithoutSlash(fs::current_path(ec));
  if (platform::FileExists(platform::ProgramPath("\\data\\kes2.dat"))) return;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) platform::ProgramDirectory = FolderWithoutSlash(self.parent_path());
}

bool LoadProgramTables(const std::string& verb) {
  for (const model::DataFileError& error : {model::LoadElementFile(), model::LoadProgramData()}) {
    if (error) {
      std::cerr << "orrery " << verb << ": " << *error << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace cli
