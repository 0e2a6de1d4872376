// InstallerWindows.cpp: the background window, the dialog sequence, the
// install, options, path and copying dialogs, and the unattended run.
//
// Sections: numbers and progress; the dialog loop; the four dialogs; the
// background picture; the sequence; the unattended run.
#include "installer/InstallerWindows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "installer/InstallerFiles.h"
#include "installer/InstallerState.h"
#include "installer/ProgressBox.h"
#include "installer/Script.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/KeyState.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"

namespace installer {

namespace {

using platform::ControlKind;
using platform::Event;
using platform::EventKind;

// Turns the user's choices into the shared Installer state that the script pass reads.
// RunInstallerWindows repeats the install dialog, which leads to the options dialog, to the path
// dialog when the script set PATH, or to the copying dialog. There ReadScript does the work and
// calls back through two function members for Cancel and progress. RunUnattended answers the
// message boxes through an alert hook instead. Both entry points rely on an earlier Scan pass for
// the component table, captions and flags. Control numbers repeat between dialogs, so an event is
// matched to its dialog before its id counts.
const char* const kDialogFont = "MS Sans Serif";
constexpr int kFontHeight = 8;
constexpr int kBackgroundWindow = 2;
constexpr int kGradientBands = 65;
// The progress control and the canvas painted for it share this size, so the picture fits its
// control without scaling.
constexpr int kProgressWidth = 436, kProgressHeight = 32;

// --- The dialog loop ------------------------------------------------------------

// A dialog centred on the screen; a position off the screen is set to 0.
int CenteredDialog(const std::string& caption, int width, int height) {
  platform::Size screen = platform::ScreenSize();
  // On a screen 1024 wide, a dialog of width 380 starts at (1024 - 380) / 2 = 322; one wider than
  // the screen starts at 0, so its left edge stays visible.
  int x = std::max(0, (screen.width - width) / 2);
  int y = std::max(0, (screen.height - height) / 2);
  return platform::CreateDialog(caption, x, y, width, height, kDialogFont, kFontHeight);
}

// Runs the dialog until onControl returns true; a close request counts as
// the control closeId.
template <class OnControl>
void RunDialogLoop(int dialog, int closeId, OnControl onControl) {
  for (bool done = false; !done;) {
    Event event = platform::WaitEvent();
    // Events of other windows are taken from the queue and dropped. Without this test an id such
    // as 101, which several dialogs use, could reach the wrong handler.
    if (event.dialog != dialog) continue;
    if (event.kind == EventKind::CloseRequest) {
      // The handler sees a close request as a press of closeId, so closing a dialog needs no
      // separate path in the handlers. Working on a copy keeps the other event fields as they
      // came.
      Event close = event;
      close.kind = EventKind::Control;
      close.id = closeId;
      done = onControl(close);
    } else if (event.kind == EventKind::Control) {
      done = onControl(event);
    } else if (event.kind == EventKind::Key && event.key == 27) {
      // Key 27 is Escape, which takes the same route as a close request.
      Event close = event;
      close.kind = EventKind::Control;
      close.id = closeId;
      done = onControl(close);
    }
  }
}

constexpr int kIconPlace = 110;
constexpr int kIconSize = 32;

// Draws the icon afresh at 32 by 32 on light grey. The wheel does not reach the corners, so the
// grey shows there.
platform::Bitmap InstallerIcon() {
  auto canvas = platform::CreateImageCanvas(kIconSize, kIconSize, platform::Colour{240, 240, 240});
  PaintInstallerIcon(*canvas);
  return platform::CanvasImage(*canvas);
}

std::string DriveName(char letter) { return std::string(1, letter) + ":"; }

// Adds the drives in the order platform::Drives() gives them, because ChosenDrive turns a list
// position back into a letter by the same order. If the current letter is not among the drives,
// the selection is set to -1.
void FillDriveList(int dialog, int id, char current) {
  platform::ClearList(dialog, id);
  int index = 0, selected = -1;
  for (const platform::Drive& drive : platform::Drives()) {
    platform::AddListItem(dialog, id, DriveName(drive.letter));
    if (drive.letter == current) selected = index;
    ++index;
  }
  platform::SetListSelection(dialog, id, selected);
}

// Asks for the drives again and indexes them by list position. With no selection, or a position
// past the end because a drive has gone since the list was filled, the caller's present letter is
// kept.
char ChosenDrive(int dialog, int id, char fallback) {
  int index = platform::ListSelection(dialog, id);
  auto drives = platform::Drives();
  if (index < 0 || index >= static_cast<int>(drives.size())) return fallback;
  return drives[static_cast<std::size_t>(index)].letter;
}

// --- Options dialog helpers -------------------------------------------------------

std::string KBytesText(unsigned long long bytes) { return GroupedNumber(RoundedKBytes(bytes)); }

// Recomputes the total from the selected flags instead of adjusting it, so repeated changes cannot
// make it drift. The stored value is also the divisor in ProgressPerMille, so call this after
// changing a selection.
void ShowTotal(int dialog) {
  unsigned long long total = 0;
  for (int i = 1; i <= Installer.componentCount; ++i)
    if (Installer.components[i].selected) total += Installer.components[i].size;
  Installer.totalSelected = total;
  platform::SetControlText(dialog, kTotalField, KBytesText(total));
}

constexpr std::size_t kNameColumns = 24;

// The list lines stand for the components that have a number, in order.
std::vector<int> ListedComponents() {
  std::vector<int> listed;
  for (int i = 1; i <= Installer.componentCount; ++i)
    if (Installer.components[i].number != 0) listed.push_back(i);
  return listed;
}

// Rebuilds the list from the table, then sets the line selections from the flags and refreshes the
// total. It reads the flags and never writes them.
void FillComponentList(int dialog) {
  platform::ClearList(dialog, kComponentList);
  std::vector<int> listed = ListedComponents();
  for (int i : listed) {
    const Component& c = Installer.components[i];
    // A component under 512 bytes would round to 0 KBytes, so the list shows at least 1. The total
    // field has no such minimum and is rounded once from the byte sum, so it can differ from the
    // sum of the lines.
    unsigned long long kbytes = std::max(1ULL, RoundedKBytes(c.size));
    // Names padded to one width in the fixed-pitch face put the tab, and so
    // the sizes, at the same place on every line.
    std::string name = c.name;
    if (name.size() < kNameColumns) name.resize(kNameColumns, ' ');
    platform::AddListItem(dialog, kComponentList, name + "\t" + GroupedNumber(kbytes));
  }
  // Selections are set in a second loop, when every line they refer to has been added.
  for (std::size_t line = 0; line < listed.size(); ++line)
    platform::SetListItemSelected(dialog, kComponentList, static_cast<int>(line),
                                  Installer.components[listed[line]].selected);
  ShowTotal(dialog);
}

// Changes the flags alone; the callers refresh the list or the total afterwards.
void SelectAll(bool selected) {
  for (int i = 1; i <= Installer.componentCount; ++i) Installer.components[i].selected = selected;
}

// --- Background picture ------------------------------------------------------------

std::uint32_t Word32(const std::string& b, std::size_t at) {
  // Reads four bytes, lowest first: 36 00 00 00 in hexadecimal gives 54. The unsigned char casts
  // stop bytes of 80 and above from being sign-extended into the higher bits. The caller must make
  // sure that at + 3 is inside the string.
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8) |
         (static_cast<unsigned char>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}

void BitmapWarning(const std::string& text, const std::string& caption) {
  platform::AlertBox(1, caption + "|" + text, 1, "&OK");
}

// Reads an uncompressed 24-bit picture with a 40-byte information header.
std::optional<platform::Bitmap> ReadBackgroundPicture() {
  // Every failure shows a warning and returns nothing, and the background is then painted without
  // a picture, so a bad bitmap does not stop the installer.
  auto bytes = platform::ReadFileBytes(BitmapHostPath());
  if (!bytes) {
    BitmapWarning("Could not open bitmap file...", "File Error");
    return std::nullopt;
  }
  const std::string& b = *bytes;
  // The size test has to come first: 54 bytes are the 14-byte file header plus the 40-byte
  // information header, and all fixed offsets read below lie inside them.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || Word32(b, 14) != 40) {
    BitmapWarning("Corrupted or incompatible bitmap file...", "File Error");
    return std::nullopt;
  }
  std::int32_t width = static_cast<std::int32_t>(Word32(b, 18));
  std::int32_t height = static_cast<std::int32_t>(Word32(b, 22));
  unsigned bits = static_cast<unsigned char>(b[28]) | (static_cast<unsigned char>(b[29]) << 8);
  std::uint32_t offset = Word32(b, 10);
  // In the bitmap format a positive height means that the bottom row is stored first and a
  // negative one that the top row is. The sign is noted here before abs removes it.
  bool bottomUp = height > 0;
  height = std::abs(height);
  if (bits != 24 || Word32(b, 30) != 0 || width <= 0 || width > 8192 || height > 8192) {
    BitmapWarning("Corrupted or incompatible bitmap file...", "File Error");
    return std::nullopt;
  }
  // Stored rows are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes, and (15 + 3) / 4
  // * 4 makes that 16.
  std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // The offset is compared first because the subtraction is unsigned and would wrap to a huge
  // number if the offset lay past the end.
  if (offset > b.size() || b.size() - offset < row * static_cast<std::size_t>(height)) {
    BitmapWarning("Could not read bitmap file...", "File Error");
    return std::nullopt;
  }
  platform::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    // For a bottom-up picture of height 100, screen row 0 comes from stored row 99. Starting again
    // from the row number on each pass also steps over the padding bytes.
    std::size_t at = offset + row * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
    for (int x = 0; x < width; ++x, at += 3) {
      // The file stores blue, green, red, so the bytes are taken in reverse for the red, green,
      // blue colour.
      picture.SetPixel(x, y, platform::Colour{static_cast<unsigned char>(b[at + 2]),
                                              static_cast<unsigned char>(b[at + 1]),
                                              static_cast<unsigned char>(b[at])});
    }
  }
  return picture;
}

// Paints in layers: gradient or plain grey first, the picture over it, then one refresh to show
// the result. The background window must already exist, since its canvas is fetched here.
void PaintBackground(const std::optional<platform::Bitmap>& picture) {
  platform::Canvas& canvas = platform::WindowCanvas(kBackgroundWindow);
  int width = canvas.Width(), height = canvas.Height();
  if (Installer.dither) {
    // The added 1 makes up for the integer division, so the 65 bands reach the bottom: height 768
    // gives 768 / 65 + 1 = 12, and 65 * 12 = 780.
    int band = std::max(1, height / kGradientBands + 1);
    for (int i = 0; i < kGradientBands; ++i) {
      // Blue falls by 4 a band, from 255 to 3 in band 63; band 64 would be -1 and is held at 0, as
      // a negative value would wrap to bright blue in the cast.
      int blue = std::max(0, 255 - 4 * i);
      canvas.FillRect(0, i * band, width, (i + 1) * band, platform::Colour{0, 0, static_cast<unsigned char>(blue)});
    }
  } else {
    canvas.FillRect(0, 0, width, height, platform::Colour{192, 192, 192});
  }
  if (picture) {
    // The picture is centred across and placed at the top edge; one wider than the window starts
    // at 0.
    int x = std::max(0, (width - picture->Width()) / 2);
    canvas.DrawBitmap(*picture, x, 0, picture->Width(), picture->Height());
  }
  platform::RefreshWindow(kBackgroundWindow);
}

// Creates the main window and its icon in every case, then adds as much background as the flags
// ask for. The early returns leave the background window uncreated, which the end of
// RunInstallerWindows allows for.
void OpenBackground() {
  platform::Size screen = platform::ScreenSize();
  platform::CreateMainWindow(Installer.mainCaption, 0, 0, screen.width, screen.height);
  platform::SetProgramIcon(InstallerIcon());
  if (!Installer.background) return;
  platform::ShowMainWindowMaximized();
  if (!Installer.dither && !Installer.bitmap) return;
  // Read after maximizing, so that the content window is created to fit the enlarged client area.
  platform::Size client = platform::MainClientSize();
  if (!platform::CreateContentWindow(kBackgroundWindow, Installer.mainCaption, 0, 0, client.width,
                                     client.height))
    return;
  platform::MaximizeWindow(kBackgroundWindow);
  std::optional<platform::Bitmap> picture;
  if (Installer.bitmap) picture = ReadBackgroundPicture();
  PaintBackground(picture);
}

// --- The copying dialog's message pump -----------------------------------------------

int copyingDialog = 0;

// Runs between script lines, as RunLines calls it through Installer.pumpMessages. It empties the
// queue without waiting, so a run with no user input is not held up.
void PumpCopyingDialog() {
  platform::ProcessHostEvents();
  Event event;
  while (platform::PollEvent(event)) {
    bool cancel = event.dialog == copyingDialog &&
                  ((event.kind == EventKind::Control && event.id == kCopyCancel) ||
                   event.kind == EventKind::CloseRequest);
    // Cancel just sets the flag. The script loop and the wildcard copy test it before their next
    // step, so the pass ends through its normal closing steps, including the log and the working
    // file.
    if (cancel) Installer.abort = true;
  }
}

// Paints the whole box on a fresh off-screen canvas and hands over the finished image. With no
// copying dialog open it does nothing.
void RefreshCopyingProgress() {
  if (!copyingDialog) return;
  auto canvas = platform::CreateImageCanvas(kProgressWidth, kProgressHeight, platform::Colour{255, 255, 255});
  PaintProgressBox(*canvas, ProgressPerMille());
  platform::SetControlImage(copyingDialog, kProgressBox, platform::CanvasImage(*canvas));
}

// --- The unattended run ---------------------------------------------------------------

std::vector<std::string> failures;

// Stands in for the user at each alert box: the text goes to standard error on one line, with the
// separators turned into spaces, and a button number counted from 1 is returned.
int UnattendedAnswer(const platform::AlertRequest& request) {
  std::string text = request.text;
  std::replace(text.begin(), text.end(), '|', ' ');
  std::fprintf(stderr, "install: %s\n", text.c_str());
  // Answering 2, Cancel, on a Retry box matters: DiskBox repeats while the label is wrong, so a
  // steady Retry would never end.
  bool retry = request.buttons.size() == 2 && request.buttons[0] == "&Retry";
  // Boxes with icon 1 are warnings. Recording them lets RunUnattended return 1 even when the
  // script ran to its end.
  if (request.icon == 1) failures.push_back(text);
  // Retrying cannot change anything without a user; the default of every
  // other box is its first button.
  return retry ? 2 : std::max(1, request.defaultButton);
}

}  // namespace

// --- Numbers and progress -----------------------------------------------------------------

std::string GroupedNumber(unsigned long long value) {
  std::string digits = std::to_string(value);
  // Working from the right keeps the positions still to come valid: 1234567 gets a comma at 4,
  // then at 1, giving 1,234,567. Three digits or fewer start at 0 or below and get none.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Adding half a KByte rounds to the nearest: 1535 bytes give 2047 / 1024 = 1, and 1536 give 2048 /
// 1024 = 2.
unsigned long long RoundedKBytes(unsigned long long bytes) { return (bytes + 512) / 1024; }

int ProgressPerMille() {
  // Nothing selected would otherwise mean a division by zero.
  if (Installer.totalSelected == 0) return 0;
  // 1,500 bytes of 4,000 give 375. Working in double avoids overflow in the multiplication by
  // 1000.
  double value = std::round(static_cast<double>(Installer.bytesCopied) * 1000.0 /
                            static_cast<double>(Installer.totalSelected));
  // The total comes from sizes written in the script, so the bytes really copied may exceed it;
  // the clamp keeps the box at 100%.
  return static_cast<int>(std::clamp(value, 0.0, 1000.0));
}

// --- The dialogs ---------------------------------------------------------------------------

DialogState InstallDialog() {
  int d = CenteredDialog(Installer.installCaption, 380, 190);
  platform::AddControl(d, {ControlKind::Static, kIconPlace, "", 0, 12, 12, kIconSize, kIconSize});
  platform::SetControlImage(d, kIconPlace, InstallerIcon());
  platform::AddControl(d, {ControlKind::Static, 0,
                           "Select the source (installation) disk and the target (destination) disk.", 0, 56,
                           12, 310, 36});
  platform::AddControl(d, {ControlKind::Static, 0, " &Source Drive : ", 0, 20, 60, 120, 22});
  platform::AddControl(d, {ControlKind::ComboBox, kSourceList, "", 0, 150, 58, 90, 24});
  platform::AddControl(d, {ControlKind::Static, 0, "&Target Drive : ", 0, 20, 94, 120, 22});
  platform::AddControl(d, {ControlKind::ComboBox, kTargetList, "", 0, 150, 92, 90, 24});
  platform::AddControl(d, {ControlKind::DefaultButton, kInstallButton, "&Install", 0, 20, 140, 100, 28});
  platform::AddControl(d, {ControlKind::Button, kOptionsButton, "&Options...", 0, 140, 140, 100, 28});
  platform::AddControl(d, {ControlKind::Button, kExitButton, "&Exit", 0, 260, 140, 100, 28});
  FillDriveList(d, kSourceList, Installer.sourceDrive);
  FillDriveList(d, kTargetList, Installer.targetDrive);
  platform::ShowDialog(d);
  // Exit is the start value, so the Exit button, Escape and a close request need no assignment.
  DialogState next = DialogState::Exit;
  RunDialogLoop(d, kExitButton, [&](const Event& e) {
    // A drive choice is stored at once and stays, whichever button is pressed afterwards. The list
    // ids then fall through to the return of false, which keeps the dialog open.
    if (e.id == kSourceList) Installer.sourceDrive = ChosenDrive(d, kSourceList, Installer.sourceDrive);
    if (e.id == kTargetList) Installer.targetDrive = ChosenDrive(d, kTargetList, Installer.targetDrive);
    if (e.id == kInstallButton) next = DialogState::Install;
    else if (e.id == kOptionsButton) next = DialogState::Options;
    else if (e.id != kExitButton) return false;
    return true;
  });
  platform::DestroyDialog(d);
  return next;
}

// Edits the selected flags in place while the dialog is open, so OK has nothing left to store. The
// available space is read once, for the target drive chosen in the install dialog.
void OptionsDialog() {
  int d = CenteredDialog(Installer.optionsCaption, 440, 330);
  platform::AddControl(d, {ControlKind::Static, 0,
                           "The following optional groups of files (components) can be installed on your system.",
                           0, 12, 8, 416, 36});
  platform::AddControl(d, {ControlKind::Static, 0, "&Component", 0, 12, 48, 200, 20});
  platform::AddControl(d, {ControlKind::Static, 0, "KBytes Used", 0, 176, 48, 120, 20});
  platform::AddControl(d, {ControlKind::ListBox, kComponentList, "",
                           platform::kStyleMultiSelect | platform::kStyleFixedPitch, 12, 70, 300, 150});
  platform::AddControl(d, {ControlKind::Button, kOkButton, "&OK", 0, 326, 70, 100, 28});
  platform::AddControl(d, {ControlKind::Button, kIncludeAll, "&Include All", 0, 326, 104, 100, 28});
  platform::AddControl(d, {ControlKind::Button, kCancelOptions, "C&ancel", 0, 326, 138, 100, 28});
  platform::AddControl(d, {ControlKind::Button, kRemoveAll, "&Remove All", 0, 326, 172, 100, 28});
  platform::AddControl(d, {ControlKind::Static, 0, "To remove a component, clear its listbox line.", 0, 12, 226, 416, 18});
  platform::AddControl(d, {ControlKind::Static, 0, "To install a component, select its listbox line.", 0, 12, 244, 416, 18});
  platform::AddControl(d, {ControlKind::Static, 0, "Total Disk Space Required :", 0, 12, 270, 200, 20});
  platform::AddControl(d, {ControlKind::Static, kTotalField, "0", 0, 216, 270, 100, 20});
  platform::AddControl(d, {ControlKind::Static, 0, "KBytes", 0, 320, 270, 60, 20});
  platform::AddControl(d, {ControlKind::Static, 0, "Disk Space Available :", 0, 12, 294, 200, 20});
  platform::AddControl(d, {ControlKind::Static, kAvailableField,
                           KBytesText(platform::DriveFreeBytes(Installer.targetDrive)), 0, 216, 294, 100, 20});
  platform::AddControl(d, {ControlKind::Static, 0, "KBytes", 0, 320, 294, 60, 20});
  FillComponentList(d);
  platform::ShowDialog(d);
  RunDialogLoop(d, kCancelOptions, [&](const Event& e) {
    std::vector<int> listed = ListedComponents();
    switch (e.id) {
      case kComponentList:
        // One list event can change several lines, so the flags of all lines are read back, not
        // just one.
        for (std::size_t line = 0; line < listed.size(); ++line)
          Installer.components[listed[line]].selected =
              platform::ListItemSelected(d, kComponentList, static_cast<int>(line));
        ShowTotal(d);
        return false;
      case kIncludeAll:
      case kRemoveAll:
        SelectAll(e.id == kIncludeAll);
        FillComponentList(d);
        return false;
      case kCancelOptions:
        // Cancel, Escape and a close request select every component again, which is the state
        // after the Scan pass; the total must follow, because the progress value divides by it.
        SelectAll(true);
        ShowTotal(d);
        return true;
      case kOkButton: return true;
      default: return false;
    }
  });
  platform::DestroyDialog(d);
}

DialogState PathDialog() {
  int d = CenteredDialog(Installer.pathCaption, 420, 210);
  platform::AddControl(d, {ControlKind::Static, 0,
                           "All files will be installed from the source directory into the target directory as "
                           "named below. You can enter new directory names now. Press OK to proceed with "
                           "installation.",
                           0, 12, 8, 396, 64});
  platform::AddControl(d, {ControlKind::Static, 0, "&Source :", 0, 12, 84, 80, 22});
  platform::AddControl(d, {ControlKind::Edit, kSourceEdit, Installer.sourcePath, 0, 96, 82, 310, 24});
  platform::AddControl(d, {ControlKind::Static, 0, "&Target :", 0, 12, 118, 80, 22});
  platform::AddControl(d, {ControlKind::Edit, kTargetEdit, Installer.targetPath, 0, 96, 116, 310, 24});
  platform::AddControl(d, {ControlKind::DefaultButton, kOkButton, "&OK", 0, 96, 160, 100, 28});
  platform::AddControl(d, {ControlKind::Button, kCancelPath, "&Cancel", 0, 220, 160, 100, 28});
  platform::ShowDialog(d);
  // Cancel returns Options, which here simply means going back: the caller is already past its
  // Options branch, so the install dialog comes up next.
  DialogState next = DialogState::Options;
  RunDialogLoop(d, kCancelPath, [&](const Event& e) {
    if (e.id == kCancelPath) return true;
    if (e.id != kOkButton) return false;
    // A drive letter typed here is cut off by NormalTargetPath; the drives remain those picked in
    // the install dialog.
    std::string source = NormalTargetPath(platform::ControlText(d, kSourceEdit));
    std::string target = NormalTargetPath(platform::ControlText(d, kTargetEdit));
    if (target != "\\\\") {
      std::string name = DriveName(Installer.targetDrive) + target.substr(0, target.size() - 1);
      auto host = HostPathOf(name, Installer.targetDrive);
      if (!host || (!platform::DirectoryExists(*host) && !platform::MakeDirectories(*host))) {
        FileErrorBox("Could not create directory", name);
        platform::SetFocusControl(d, kTargetEdit);
        return false;
      }
    }
    // The source must already exist, while the target is created when needed. The target is
    // handled first, so its directory may have been made even if this check then keeps the dialog
    // open.
    if (source != "\\\\") {
      std::string name = DriveName(Installer.sourceDrive) + source.substr(0, source.size() - 1);
      auto host = HostPathOf(name, Installer.sourceDrive);
      if (!host || !platform::DirectoryExists(*host)) {
        FileErrorBox("Could not find directory", name);
        platform::SetFocusControl(d, kSourceEdit);
        return false;
      }
    }
    // The shared paths change only after both checks have passed, so a failed OK leaves the
    // earlier values in place.
    Installer.targetPath = target;
    // The source root is kept as a single backslash. FileLine removes one closing backslash before
    // it appends a name, so the doubled form would leave one too many.
    Installer.sourcePath = source == "\\\\" ? "\\" : source;
    next = DialogState::Install;
    return true;
  });
  platform::DestroyDialog(d);
  return next;
}

void CopyingDialog() {
  int d = CenteredDialog(Installer.copyingCaption, 460, 220);
  platform::AddControl(d, {ControlKind::Static, 0,
                           "Files are being read from the source (installation) disk and written to the target "
                           "(destination) disk.",
                           0, 12, 8, 436, 40});
  platform::AddControl(d, {ControlKind::Static, 0, "Component :", 0, 12, 56, 110, 20});
  platform::AddControl(d, {ControlKind::Static, kComponentField, "", 0, 126, 56, 320, 20});
  platform::AddControl(d, {ControlKind::Static, 0, "Reading from :", 0, 12, 80, 110, 20});
  platform::AddControl(d, {ControlKind::Static, kReadingField, "", 0, 126, 80, 320, 20});
  platform::AddControl(d, {ControlKind::Static, 0, "Writing to :", 0, 12, 104, 110, 20});
  platform::AddControl(d, {ControlKind::Static, kWritingField, "", 0, 126, 104, 320, 20});
  platform::AddControl(d, {ControlKind::Static, kProgressBox, "", 0, 12, 128, kProgressWidth, kProgressHeight});
  platform::AddControl(d, {ControlKind::Button, kCopyCancel, "&Cancel", 0, 180, 172, 100, 28});
  platform::ShowDialog(d);
  // Set before the first refresh, which does nothing while this is 0.
  copyingDialog = d;
  RefreshCopyingProgress();
  // Both callbacks must be in place before ReadScript, which calls them as it goes, and are
  // cleared after it because they act on this dialog.
  Installer.pumpMessages = PumpCopyingDialog;
  Installer.refreshProgress = RefreshCopyingProgress;
  ReadScript(Pass::Install, d, kComponentField, kReadingField, kWritingField);
  Installer.pumpMessages = nullptr;
  Installer.refreshProgress = nullptr;
  // Shows the final value, after the last bytes have been counted.
  RefreshCopyingProgress();
  if (Installer.abort) platform::AlertBox(4, Installer.abortCaption + "|" + Installer.abortText, 1, "&OK");
  // Cleared before the dialog goes, so a later refresh cannot address a destroyed dialog.
  copyingDialog = 0;
  platform::DestroyDialog(d);
}

// --- The sequence -----------------------------------------------------------------------------

int RunInstallerWindows() {
  platform::InitHost();
  // Shift held at start: no gradient and no picture.
  if (platform::ShiftKeyDown()) Installer.dither = Installer.bitmap = false;
  OpenBackground();
  if (Installer.dialogs) {
    DialogState state = DialogState::Options;
    while (state != DialogState::Exit) {
      state = InstallDialog();
      if (state == DialogState::Install) {
        // PathDialog may turn Install into Options, so the state is tested again before copying
        // starts.
        if (Installer.pathDialog) state = PathDialog();
        if (state == DialogState::Install) {
          CopyingDialog();
          state = DialogState::Exit;
        }
      } else if (state == DialogState::Options) {
        OptionsDialog();
      }
    }
  } else {
    // Nothing is installed; the window stays until it is closed.
    for (;;) {
      Event event = platform::WaitEvent();
      if (event.kind == EventKind::CloseRequest) break;
    }
  }
  // The window exists only if the background was wanted and its creation succeeded.
  if (platform::WindowExists(kBackgroundWindow)) platform::DestroyWindow(kBackgroundWindow);
  platform::CloseMainWindow();
  return Installer.abort ? 1 : 0;
}

// Installs the components as the Scan pass left them, all selected, and returns 0 only if the pass
// was not aborted and raised no warning box.
int RunUnattended(const std::string& targetFolder) {
  failures.clear();
  platform::SetAlertHook(UnattendedAnswer);
  if (!platform::MakeDirectories(targetFolder)) {
    std::fprintf(stderr, "install: Could not create directory, %s\n", targetFolder.c_str());
    return 1;
  }
  // Drive and path replace whatever target the script's PATH key set. They must be stored before
  // ReadScript, which checks the drive and expands +D from the path.
  auto [drive, path] = platform::DrivePathOf(targetFolder);
  Installer.targetDrive = drive;
  Installer.targetPath = NormalTargetPath(path);
  ReadScript(Pass::Install);
  platform::SetAlertHook(nullptr);
  if (Installer.abort) {
    std::fprintf(stderr, "install: %s\n", Installer.abortText.c_str());
    return 1;
  }
  return failures.empty() ? 0 : 1;
}

}  // namespace installer
