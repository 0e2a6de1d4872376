// MenuGroups.cpp: desktop menu groups in the user's data and config folders
// (see MenuGroups.h).
#include "platform/MenuGroups.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Writes freedesktop .menu, .directory and .desktop files so that named groups and their items
// appear in the desktop's application menu. CreateGroup or ShowGroup has to succeed first: both
// set activeGroup, the one piece of shared state, which starts empty in each run, and AddItem and
// DeleteItem return false while it is empty. Files are located from names alone: Id reduces a name
// to file-name characters, and the same reduction gives the category that ties items to their
// group. GroupsList reads the shown names back out of the .menu files.
const std::string kPrefix = "kestrel-group-";
std::string activeGroup;

// An empty or relative value counts as unset, as the XDG base directory rules demand, and the
// fallback is then taken below HOME.
std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && *value == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/" + fallback;
}

std::string DataHome() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string ConfigHome() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

// A run of other characters becomes one "-", with none at either end: "My  Tools (2)" gives
// "My-Tools-2". Letter case is kept. "A B" and "A-B" share an ID and so the same files. A name
// without letters or digits gives "group".
std::string Id(const std::string& name) {
  std::string id;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) id += c;
    else if (!id.empty() && id.back() != '-') id += '-';
  }
  while (!id.empty() && id.back() == '-') id.pop_back();
  return id.empty() ? "group" : id;
}

// A string value of a desktop entry: no line breaks, backslashes escaped.
std::string EntryString(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') continue;
    else out += c;
  }
  return out;
}

// One argument of an Exec line: quoted when it holds a reserved character,
// with ", `, $ and \ escaped inside the quotes and % doubled.
std::string ExecArgument(const std::string& arg) {
  static const std::string kReserved = " \t\n\"'\\><~|&;$*?#()`";
  // An empty argument needs quotes too, or it would vanish between the blanks of the Exec line.
  bool quote = arg.empty() || arg.find_first_of(kReserved) != std::string::npos;
  std::string out;
  for (char c : arg) {
    if (c == '%') {
      out += "%%";
      continue;
    }
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
  }
  return quote ? "\"" + out + "\"" : out;
}

std::string XmlText(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// Both the menu's Include and the items' Categories line take their value from here; if the two
// differed, the items would not show in the group.
std::string Category(const std::string& group) { return "X-Kestrel-" + Id(group); }

bool GroupExists(const std::string& name) { return FileExists(GroupMenuFile(name)); }

}  // namespace

std::string GroupMenuFile(const std::string& name) {
  return ConfigHome() + "/menus/applications-merged/" + kPrefix + Id(name) + ".menu";
}

std::string GroupDirectoryFile(const std::string& name) {
  return DataHome() + "/desktop-directories/" + kPrefix + Id(name) + ".directory";
}

std::string GroupItemFile(const std::string& group, const std::string& title) {
  return DataHome() + "/applications/kestrel-" + Id(group) + "-" + Id(title) + ".desktop";
}

bool CreateGroup(const std::string& name) {
  if (name.empty()) return false;
  if (!GroupExists(name)) {
    std::string directory =
        "[Desktop Entry]\nType=Directory\nName=" + EntryString(name) + "\n";
    std::string menu =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
        "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n"
        "    <Name>" + XmlText(name) + "</Name>\n"
        "    <Directory>" + kPrefix + Id(name) + ".directory</Directory>\n"
        "    <Include><Category>" + Category(name) + "</Category></Include>\n"
        "  </Menu>\n</Menu>\n";
    // The menu file comes last because GroupExists looks only for that one: after a failure in an
    // earlier step, a repeated call tries everything again. On failure activeGroup stays as it
    // was.
    if (!MakeDirectories(fs::path(GroupDirectoryFile(name)).parent_path().string()) ||
        !MakeDirectories(fs::path(GroupMenuFile(name)).parent_path().string()) ||
        !WriteFileAtomic(GroupDirectoryFile(name), directory) ||
        !WriteFileAtomic(GroupMenuFile(name), menu))
      return false;
  }
  activeGroup = name;
  return true;
}

bool ShowGroup(const std::string& name, int /*mode*/) {
  if (!GroupExists(name)) return false;
  activeGroup = name;
  return true;
}

bool AddItem(const std::vector<std::string>& command, const std::string& title,
             const std::string& iconFile, const std::string& workingFolder) {
  if (activeGroup.empty() || command.empty() || title.empty()) return false;
  std::string exec;
  for (const std::string& arg : command) exec += (exec.empty() ? "" : " ") + ExecArgument(arg);
  // EntryString runs over the finished Exec text as a second layer of escaping, which a reader of
  // the entry undoes first: the argument a$b is quoted as "a\$b" and stored as "a\\$b".
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + EntryString(title) +
                      "\nExec=" + EntryString(exec) + "\n";
  if (!workingFolder.empty()) entry += "Path=" + EntryString(workingFolder) + "\n";
  if (!iconFile.empty()) entry += "Icon=" + EntryString(iconFile) + "\n";
  entry += "Terminal=false\nCategories=" + Category(activeGroup) + ";\n";
  std::string file = GroupItemFile(activeGroup, title);
  return MakeDirectories(fs::path(file).parent_path().string()) && WriteFileAtomic(file, entry);
}

bool DeleteItem(const std::string& title) {
  if (activeGroup.empty()) return false;
  std::string file = GroupItemFile(activeGroup, title);
  return FileExists(file) && RemoveFile(file);
}

std::string GroupsList() {
  std::string list;
  std::error_code ec;
  fs::path folder = fs::path(ConfigHome()) / "menus/applications-merged";
  // With ec, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string file = entry.path().filename().string();
    if (!file.starts_with(kPrefix) || entry.path().extension() != ".menu") continue;
    auto bytes = ReadFileBytes(entry.path().string());
    if (!bytes) continue;
    // The first <Menu> is the enclosing Applications menu with a <Name> of its own, so the search
    // starts at the second. A failed find hands npos to the next, which then fails as well, so one
    // check after all three is enough.
    std::size_t a = bytes->find("<Menu>", bytes->find("<Menu>") + 1);
    std::size_t b = bytes->find("<Name>", a);
    std::size_t e = bytes->find("</Name>", b);
    if (a == std::string::npos || b == std::string::npos || e == std::string::npos) continue;
    std::string name = bytes->substr(b + 6, e - b - 6);
    for (auto [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
      for (std::size_t p; (p = name.find(from)) != std::string::npos;)
        name.replace(p, std::string(from).size(), to);
    }
    list += name + "\r\n";
  }
  return list;
}

}  // namespace platform
