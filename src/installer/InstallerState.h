// InstallerState.h: the program-wide tables of the installer.
//
// One struct holds every table of `install`: where the script, the working
// copy and the log live, the drives and paths, the component table, the
// captions, the screen flags and the running state of a pass. Its default
// members are the start values; `installer::Installer = InstallerState{}`
// resets the program. The host seams the dialogs fill in (the message pump
// between lines and blocks, the progress refresh) are members too, so a
// reset clears them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace installer {

constexpr int kMaxComponents = 20;
constexpr const char* kDefaultBaseName = "KVXINST";

struct Component {
  int number = 0;          // 1..20 from the script key; 0 for an unused record
  std::string name;
  std::uint32_t size = 0;  // bytes
  bool selected = false;
};

enum class ScriptState { Control, Components, Directories, Files, Groups, Text, Run, Skip, Stop };
enum class Pass { Scan, Install };

struct InstallerState {
  // Names: the installer's folder (host path, the install disk), its base
  // name, and the per-user folder standing in for the Windows directory.
  std::string installerFolder;
  std::string baseName = kDefaultBaseName;
  std::string windowsFolder;     // host path, no trailing slash
  std::string windowsDirectory;  // as the script sees it: "H:\...\", ends in "\"

  char sourceDrive = 'A';
  char targetDrive = 'C';
  std::string targetPath = "\\";
  std::string sourcePath = "\\";

  // Records 1..20 (index 0 unused); componentCount is the last filled index.
  std::array<Component, kMaxComponents + 1> components{};
  int componentCount = 0;
  std::uint64_t totalSelected = 0;  // bytes of the selected components

  std::string installCaption = "KVX Install";
  std::string optionsCaption = "KVX Options";
  std::string copyingCaption = "KVX Install Activity";
  std::string mainCaption = "KVX-Setup Installation Program";
  std::string pathCaption = "KVX-Setup Directory Paths";
  std::string abortCaption = "KVX-Setup Installation Aborted";
  std::string abortText = "Do not use partly installed KVX-Setup...";

  bool dither = true, bitmap = true, dialogs = true, background = true;
  bool pathDialog = false;  // the script set PATH

  bool logging = false;
  bool abort = false;
  std::uint64_t bytesCopied = 0;

  // The pass in progress and its copying-dialog fields (0 for none).
  ScriptState state = ScriptState::Skip;
  int currentComponent = 0;
  int dialog = 0, componentField = 0, readingField = 0, writingField = 0;

  // Host seams set by the windows: handle pending messages, refresh the
  // progress box. Empty when there is no window.
  std::function<void()> pumpMessages;
  std::function<void()> refreshProgress;
};

inline InstallerState Installer;

}  // namespace installer
