// HeadlessSystem.cpp: the host's services that need windows, for a program
// without them: no cursor, no help viewer, no clipboard of the desktop, and
// no chooser to show (nothing is ever chosen).
// No other program is started: a text verb has no use for one.
#include <optional>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/System.h"

namespace platform {

namespace {

std::string clipboardText;

}  // namespace

void SetBusyCursor(bool) {}

bool StartProgram(const std::string&, const std::vector<std::string>&) { return false; }

void ShowHelp(const std::string&, int) {}

HelpViewerInfo HelpViewerState() { return {}; }
void PressKeyInHelpViewer(int) {}

std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&) { return std::nullopt; }
std::optional<std::string> ChooseSavePath(const std::string&, const std::string&) { return std::nullopt; }

std::optional<Colour> ChooseColour(Colour) { return std::nullopt; }

// The program's own clipboard, kept for the run.
void SetClipboardText(const std::string& text) { clipboardText = text; }
void SetClipboardBitmap(const Bitmap&) {}
std::string ClipboardText() { return clipboardText; }

}  // namespace platform
