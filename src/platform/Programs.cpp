// Programs.cpp: finding another program to start.
#include "platform/Programs.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Resolves a program name to a path that access() reports as executable, trying the folders of
// PATH from left to right and stopping at the first hit.
bool Executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

}  // namespace

std::optional<std::string> FindProgram(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) return Executable(name) ? std::optional(name) : std::nullopt;
  const char* path = std::getenv("PATH");
  // The standard folders serve only when PATH is unset; a PATH that is set but empty finds
  // nothing.
  std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    std::string folder(folders.substr(0, colon));
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    // Empty entries, as in "/a::/b", are skipped rather than taken as the current folder.
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + name;
    if (Executable(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace platform
