// System.cpp: what every host shares of System.h: the beep count, the free
// memory and resource figures, the display's colour count, the local clock,
// and the overrides tests set on them. The host's own part (its sound, its
// widgets, its screen) comes from the back end (HostBackEnd.h).
#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/HostBackEnd.h"
#include "platform/System.h"

namespace platform {

namespace {

int beeps = 0;
std::optional<ResourceOverride> resourceOverride;
std::optional<int> colourOverride;
std::optional<LocalTime> clockOverride;

// MemAvailable and MemTotal of /proc/meminfo, in bytes.
std::pair<std::int64_t, std::int64_t> MemoryFigures() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  std::int64_t value = 0, available = 0, total = 0;
  std::string unit;
  while (in >> key >> value >> unit) {
    if (key == "MemAvailable:") available = value * 1024;
    if (key == "MemTotal:") total = value * 1024;
  }
  return {available, total};
}

// ---- What the program itself can run out of --------------------------------------
//
// The free resources are shares of what this program can exhaust, never of
// the machine's memory (a loaded desktop with little memory available must
// not refuse the start): System, the file descriptors against their limit;
// Gdi, the program's own widgets (windows, controls) against a budget;
// User, the address space against its limit (100 when there is none).

constexpr std::int64_t kWidgetBudget = 20000;

int FreeShare(std::int64_t used, std::int64_t limit) {
  if (limit <= 0) return 100;
  if (used >= limit) return 0;
  return static_cast<int>((limit - used) * 100 / limit);
}

std::int64_t OpenFileDescriptors() {
  std::error_code ec;
  std::int64_t count = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    ++count;
  return count;
}

std::int64_t FileDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<std::int64_t>(limit.rlim_cur);
}

std::int64_t AddressSpaceLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<std::int64_t>(limit.rlim_cur);
}

// VmSize of /proc/self/status, in bytes.
std::int64_t AddressSpaceUsed() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmSize:", 0) == 0) return std::strtoll(line.c_str() + 7, nullptr, 10) * 1024;
  }
  return 0;
}

}  // namespace

void Beep() {
  ++beeps;
  HostBeep();
}

int BeepCount() { return beeps; }

std::int64_t FreeMemoryBytes() {
  if (resourceOverride) return resourceOverride->memoryBytes;
  return MemoryFigures().first;
}

int FreeResourcePercent(Resource kind) {
  if (resourceOverride) {
    switch (kind) {
      case Resource::System: return resourceOverride->systemPercent;
      case Resource::Gdi: return resourceOverride->gdiPercent;
      case Resource::User: return resourceOverride->userPercent;
    }
  }
  switch (kind) {
    case Resource::System: return FreeShare(OpenFileDescriptors(), FileDescriptorLimit());
    case Resource::Gdi: return FreeShare(HostWidgetCount(), kWidgetBudget);
    case Resource::User: return FreeShare(AddressSpaceUsed(), AddressSpaceLimit());
  }
  return 100;
}

void SetResourceOverride(std::optional<ResourceOverride> figures) { resourceOverride = figures; }

int DisplayColourCount() {
  if (colourOverride) return *colourOverride;
  const int depth = HostScreenDepth();
  return depth >= 31 ? 1 << 30 : 1 << depth;
}

bool MonochromeDisplay() { return DisplayColourCount() == 2; }

void SetColourCountOverride(std::optional<int> colours) { colourOverride = colours; }

LocalTime Now() {
  if (clockOverride) return *clockOverride;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void SetClockOverride(std::optional<LocalTime> moment) { clockOverride = moment; }

}  // namespace platform
