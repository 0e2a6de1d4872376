// Programs.h: finding another program to start.
//
// Exports FindProgram: a program name looked up in the folders of PATH (a
// name holding a "/" is taken as a path), the way a shell would find it but
// without one. Plain C++.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The host path of an executable file called name in one of the folders of
// the PATH environment variable (or name itself when it holds a "/" and is
// executable); nothing when there is none.
std::optional<std::string> FindProgram(const std::string& name);

}  // namespace platform
