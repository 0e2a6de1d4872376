// ZoneClock.cpp: ReadZoneClock and ZoneDatabaseVersion over the date
// library's time-zone database.
//
// Debian builds the library on the compiled zoneinfo files, which mark a
// daylight-saving interval but do not say by how much; the saving is found
// from the standard-time intervals around it (see ZoneClock.h).
#include "platform/ZoneClock.h"

#include <date/tz.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace platform {

namespace {

using std::chrono::seconds;

constexpr int kMaxSavingSeconds = 3 * 3600;
// Daylight-saving intervals crossed at most when looking for standard time
// (war time that ran through several years has a handful).
constexpr int kMaxSteps = 64;
constexpr char kVersionFile[] = "/usr/share/zoneinfo/tzdata.zi";

int Seconds(seconds s) { return static_cast<int>(s.count()); }

// The offset of the first standard-time interval from info on, walking
// forward (step > 0) or backward.
std::optional<int> StandardOffsetBeside(const date::time_zone& zone, date::sys_info info, int step) {
  for (int k = 0; k < kMaxSteps; ++k) {
    if (step > 0 && info.end == date::sys_seconds::max()) return std::nullopt;
    if (step < 0 && info.begin == date::sys_seconds::min()) return std::nullopt;
    date::sys_seconds next = step > 0 ? info.end : info.begin - seconds{1};
    info = zone.get_info(next);
    if (info.save == std::chrono::minutes{0}) return Seconds(info.offset);
  }
  return std::nullopt;
}

bool PlausibleSaving(int saving) { return saving > 0 && saving <= kMaxSavingSeconds; }

int SavingOf(const date::time_zone& zone, const date::sys_info& info) {
  if (info.save == std::chrono::minutes{0}) return 0;
  const int offset = Seconds(info.offset);
  for (int step : {1, -1}) {
    std::optional<int> standard = StandardOffsetBeside(zone, info, step);
    if (standard && PlausibleSaving(offset - *standard)) return offset - *standard;
  }
  return 0;
}

std::optional<date::local_seconds> LocalSeconds(const CivilMoment& m) {
  date::year_month_day ymd{date::year{m.year}, date::month{static_cast<unsigned>(m.month)},
                           date::day{static_cast<unsigned>(m.day)}};
  if (!ymd.ok() || m.hour < 0 || m.hour > 24 || m.minute < 0 || m.minute > 59) return std::nullopt;
  return date::local_days{ymd} + std::chrono::hours{m.hour} + std::chrono::minutes{m.minute};
}

}  // namespace

ZoneReading ReadZoneClock(const std::string& zoneId, const CivilMoment& local) {
  ZoneReading reading;
  std::optional<date::local_seconds> at = LocalSeconds(local);
  if (!at) return reading;
  try {
    const date::time_zone* zone = date::locate_zone(zoneId);
    date::local_info info = zone->get_info(*at);
    reading.known = true;
    reading.utOffsetSeconds = Seconds(info.first.offset);
    reading.savingSeconds = SavingOf(*zone, info.first);
    reading.kind = info.result == date::local_info::nonexistent ? LocalTimeKind::kSkipped
                 : info.result == date::local_info::ambiguous   ? LocalTimeKind::kRepeated
                                                                : LocalTimeKind::kUnique;
  } catch (const std::exception&) {
    reading = ZoneReading{};  // an unknown zone, or no database at all
  }
  return reading;
}

std::string ZoneDatabaseVersion() {
  std::ifstream in(kVersionFile);
  std::string word, version;
  if (in >> word >> word >> version && word == "version") return version;
  return "";
}

}  // namespace platform
