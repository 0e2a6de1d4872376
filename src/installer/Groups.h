// Groups.h: the [GROUPS] commands of the script (ADDGROUP, ADDICON,
// DELETEICON) on the desktop menu groups that stand in for Program Manager
// (platform/MenuGroups.h). Each command is logged as the Program Manager
// execute string it stands for.
#pragma once

#include <string>

namespace installer {

void GroupKey(const std::string& key, const std::string& value);

// Whether the group name, followed by CR LF, is a line of the group list
// (letter case ignored).
bool GroupExists(const std::string& name);

}  // namespace installer
