// MenuGroups.h: desktop menu groups, standing in for Program Manager groups.
//
// A group is a submenu of the desktop's application menu, written after the
// freedesktop menu and desktop-entry rules into the user's folders:
//   $XDG_CONFIG_HOME/menus/applications-merged/kestrel-group-ID.menu
//       the submenu, taking the entries of category X-Kestrel-ID;
//   $XDG_DATA_HOME/desktop-directories/kestrel-group-ID.directory
//       its name as shown;
//   $XDG_DATA_HOME/applications/kestrel-ID-ITEM.desktop
//       one entry per item (program and arguments, working folder, icon).
// ID and ITEM are the group name and item title reduced to letters, digits
// and "-". The group last created or shown is the active group that AddItem
// and DeleteItem work on, as in Program Manager. Plain C++; no Qt.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Creates the group, or makes it active when it exists.
bool CreateGroup(const std::string& name);
// Makes an existing group active; false when it does not exist. (The show
// mode of Program Manager has no counterpart in a desktop menu.)
bool ShowGroup(const std::string& name, int mode);
// Adds an entry to the active group: program (host path) with arguments,
// title, icon file (host path or empty), working folder (host path or empty).
bool AddItem(const std::vector<std::string>& command, const std::string& title,
             const std::string& iconFile, const std::string& workingFolder);
// Removes the active group's entry with this title.
bool DeleteItem(const std::string& title);
// The group names, each followed by CR LF.
std::string GroupsList();

// The host paths of the files written for a group and for one of its items.
std::string GroupMenuFile(const std::string& name);
std::string GroupDirectoryFile(const std::string& name);
std::string GroupItemFile(const std::string& group, const std::string& title);

}  // namespace platform
