// Profile.h: INI profile strings.
//
// An INI file is lines of "[section]" headers and "key=value" entries, CR LF
// line ends. WriteProfileString writes into "WIN.INI" of the per-user folder
// that stands in for the Windows directory; WritePrivateProfileString into a
// named file. A missing key deletes the whole section, a missing value the
// key. Section and key names compare without regard to letter case. Files
// are saved atomically. Plain C++; no Qt.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The host path of "WIN.INI" in WindowsDirectory().
std::string WinIniPath();

bool WritePrivateProfileString(const std::string& section, const std::optional<std::string>& key,
                               const std::optional<std::string>& value, const std::string& hostPath);
bool WriteProfileString(const std::string& section, const std::optional<std::string>& key,
                        const std::optional<std::string>& value);

// The value of key in section, or fallback when absent.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::string& hostPath);

}  // namespace platform
