// InstallerWindows.h: the visible side of the installer: the background
// window, the install, options, path and copying dialogs and the progress
// value, and the unattended run.
#pragma once

#include <string>

namespace installer {

// Dialog control identifiers.
constexpr int kSourceList = 101, kTargetList = 102;
constexpr int kInstallButton = 501, kOptionsButton = 502, kExitButton = 503;
constexpr int kComponentList = 101, kOkButton = 501, kIncludeAll = 502, kCancelOptions = 503, kRemoveAll = 504;
constexpr int kTotalField = 201, kAvailableField = 202;
constexpr int kTargetEdit = 101, kSourceEdit = 102, kCancelPath = 503;
constexpr int kCopyCancel = 101, kReadingField = 201, kWritingField = 202, kComponentField = 203, kProgressBox = 204;

enum class DialogState { Exit = 0, Install = 1, Options = 2 };

// "1,234,567": digits grouped by three.
std::string GroupedNumber(unsigned long long value);
// Bytes to KBytes, rounded.
unsigned long long RoundedKBytes(unsigned long long bytes);

// The progress value: round(bytes copied x 1000 / total selected), 0 when
// the total is 0, clamped to 0..1000.
int ProgressPerMille();

// The dialogs; each returns the next state.
DialogState InstallDialog();
void OptionsDialog();
DialogState PathDialog();
void CopyingDialog();

// The background window and the dialog sequence (Shift held at start
// switches the gradient and the picture off); returns the exit code.
int RunInstallerWindows();

// Installs into targetFolder answering every question with its default.
// Returns 0 when complete; otherwise writes the message to standard error
// and returns 1.
int RunUnattended(const std::string& targetFolder);

}  // namespace installer
