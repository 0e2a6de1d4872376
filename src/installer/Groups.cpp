// Groups.cpp: ADDGROUP, ADDICON and DELETEICON (see Groups.h).
#include "installer/Groups.h"

#include <optional>
#include <sstream>
#include <vector>

#include "installer/InstallerFiles.h"
#include "installer/InstallerState.h"
#include "installer/Script.h"
#include "platform/Dialogs.h"
#include "platform/MenuGroups.h"

namespace installer {

namespace {

constexpr int kWarningIcon = 1;
const std::string kQuote = "\"";

std::string Quoted(const std::string& s) { return kQuote + s + kQuote; }

// Cuts at the first five commas, so a sixth field keeps further commas, and pads with empty
// strings so that p[0] to p[5] exist: "a,b" gives a, b and four empty fields. Spaces are not
// trimmed.
std::vector<std::string> Split6(const std::string& value) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (int i = 0; i < 5; ++i) {
    std::size_t comma = value.find(',', start);
    if (comma == std::string::npos) break;
    parts.push_back(value.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(value.substr(start));
  while (parts.size() < 6) parts.push_back({});
  return parts;
}

void GroupBox(const std::string& text, const std::string& caption) {
  platform::AlertBox(kWarningIcon, caption + "|" + text, 1, "&OK");
}

std::string Drive() { return std::string(1, Installer.targetDrive) + ":"; }

// The group must exist; it is then restored (made active).
bool GroupReady(const std::string& group) {
  if (!GroupExists(group)) {
    GroupBox(group + " group does not exist!", "Install Group Icon Error");
    return false;
  }
  std::string show = "[ShowGroup(" + Quoted(group) + ",1)]";
  // Logged before the call, so a failed attempt also leaves its line in the log.
  Log(show + "\r\n");
  if (!platform::ShowGroup(group, 1)) {
    GroupBox("Could not restore " + group + " group!", "Restore Group Error");
    return false;
  }
  return true;
}

// A group that exists is first shown with state 6, and a failure there returns before anything is
// created. CreateGroup is called for an existing group as well as for a new one.
void AddGroup(const std::string& group) {
  if (GroupExists(group)) {
    std::string show = "[ShowGroup(" + Quoted(group) + ",6)]";
    Log(show + "\r\n");
    if (!platform::ShowGroup(group, 6)) {
      GroupBox("Could not minimize " + group + " group!", "Minimize Group Error");
      return;
    }
  }
  std::string create = "[CreateGroup(" + Quoted(group) + ")]";
  Log(create + "\r\n");
  if (!platform::CreateGroup(group)) GroupBox("Could not create " + group + " group!", "Install Group Error");
}

// Keeps two cases apart for AddIcon: an empty path is a valid "none given" and yields an empty
// string, while a refused path yields no value and makes the command fail.
std::optional<std::string> HostOrNothing(const std::string& drivePath) {
  if (drivePath.empty()) return std::string();
  return HostPathOf(drivePath, Installer.targetDrive);
}

void AddIcon(const std::string& value) {
  auto p = Split6(value);
  const std::string& group = p[0];
  // Only a leading backslash gets the target drive: with drive H, "\APP\X.EXE /a" becomes
  // "H:\APP\X.EXE /a". A bare program name or a path with its own drive stays as written.
  std::string command = (!p[1].empty() && p[1][0] == '\\') ? Drive() + p[1] : p[1];
  std::string icon = p[3].empty() ? std::string() : Drive() + p[3];
  std::string work = p[5];
  if (!work.empty() && work.back() == '\\') work.pop_back();
  // Tests the field and not the shortened work, so a root folder "\" first becomes empty and then
  // "H:", while an empty field stays empty.
  if (!p[5].empty()) work = Drive() + work;
  // This string serves only the log and the error box. Field p[4] appears here alone and is not
  // passed to platform::AddItem.
  std::string execute = "[AddItem(" + Quoted(command) + "," + Quoted(p[2]) + "," + Quoted(icon) + "," + p[4] +
                        ",,," + Quoted(work) + ",,)]";
  // Must come before AddItem, which is given no group name: GroupReady has just made the group
  // active.
  if (!GroupReady(group)) return;
  Log(execute + "\r\n");
  std::istringstream words(command);
  std::vector<std::string> argv;
  for (std::string w; words >> w;) argv.push_back(w);
  bool ok = !argv.empty();
  // Only the program word is turned into a host path. The arguments after it keep their drive
  // form.
  if (ok && (argv[0].find('\\') != std::string::npos || (argv[0].size() >= 2 && argv[0][1] == ':'))) {
    auto host = HostPathOf(argv[0], Installer.targetDrive);
    ok = host.has_value();
    if (host) argv[0] = *host;
  }
  auto iconHost = HostOrNothing(icon);
  auto workHost = HostOrNothing(work);
  // The order matters: both optionals are tested before they are dereferenced, and nothing is
  // added once an earlier step has failed.
  ok = ok && iconHost && workHost && platform::AddItem(argv, p[2], *iconHost, *workHost);
  if (!ok) GroupBox("Could not execute " + execute + " add icon command!", "Add Group Icon Error");
}

void DeleteIcon(const std::string& value) {
  // Only the first comma separates, so the title may hold commas itself. Without a comma the whole
  // value is the group and the title is empty.
  std::size_t comma = value.find(',');
  std::string group = value.substr(0, comma);
  std::string title = comma == std::string::npos ? std::string() : value.substr(comma + 1);
  if (!GroupReady(group)) return;
  std::string execute = "[DeleteItem(" + Quoted(title) + ")]";
  Log(execute + "\r\n");
  platform::DeleteItem(title);
}

}  // namespace

bool GroupExists(const std::string& name) {
  std::string list = Upper(platform::GroupsList());
  std::string wanted = Upper(name) + "\r\n";
  // A match counts only at the start of a line, so "TOOLS" is not found in the line "MY TOOLS".
  // After a rejected match the search goes on one character further.
  for (std::size_t at = list.find(wanted); at != std::string::npos; at = list.find(wanted, at + 1))
    if (at == 0 || list[at - 1] == '\n') return true;
  return false;
}

// Only ADDICON has its macros expanded, and that happens before the value is split at commas. A
// key that is none of the three is ignored.
void GroupKey(const std::string& key, const std::string& value) {
  if (key == "ADDGROUP") AddGroup(value);
  else if (key == "ADDICON") AddIcon(ExpandMacros(value, 3));
  else if (key == "DELETEICON") DeleteIcon(value);
}

}  // namespace installer
