// HeadlessDialogs.cpp: dialogs and AlertBox of a program without windows.
//
// A dialog gets its handle and caption but keeps no controls; it is never
// shown, and a loop that waits on it meets HostWaitForEvents, which ends the
// program with a message. AlertBox writes its text to the standard error,
// one line per "|" line, and answers with its default button (the first
// when it has none).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Prompts.h"

namespace platform {

namespace {

std::map<int, std::string> captions;
int lastHandle = 0;

std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

int CreateDialog(const std::string& caption, int, int, int, int, const std::string&, int) {
  captions[++lastHandle] = caption;
  return lastHandle;
}

void AddControl(int, const ControlSpec&) {}
void ShowDialog(int) {}
void RaiseDialog(int) {}
void DestroyDialog(int dialog) { captions.erase(dialog); }
bool DialogExists(int dialog) { return captions.count(dialog) != 0; }

std::string DialogCaption(int dialog) {
  auto it = captions.find(dialog);
  return it != captions.end() ? it->second : std::string();
}

std::vector<ControlSpec> DialogControls(int) { return {}; }
bool ControlTextFits(int, int) { return false; }
Bitmap DialogImage(int) { return {}; }
void SetControlText(int, int, const std::string&) {}
std::string ControlText(int, int) { return {}; }
void SetCheck(int, int, bool) {}
bool Checked(int, int) { return false; }
void EnableControl(int, int, bool) {}
bool ControlEnabled(int, int) { return false; }
void SetFocusControl(int, int) {}
int FocusControl(int) { return 0; }
void ClearList(int, int) {}
void AddListItem(int, int, const std::string&) {}
std::vector<std::string> ListItems(int, int) { return {}; }
void SetListSelection(int, int, int) {}
int ListSelection(int, int) { return -1; }
void SetControlImage(int, int, const Bitmap&) {}
void SetListItemSelected(int, int, int, bool) {}
bool ListItemSelected(int, int, int) { return false; }
void ClickIntoControl(int, int) {}
void PressControl(int, int, ControlNotice) {}

int AlertBox(int icon, const std::string& text, int defaultButton, const std::string& buttons) {
  const AlertRequest request = AlertRequestOf(icon, text, defaultButton, buttons);
  for (const std::string& line : AlertParts(request.text)) {
    const std::string shown = Trimmed(line);
    if (!shown.empty()) std::fprintf(stderr, "orrery: %s\n", shown.c_str());
  }
  return defaultButton >= 1 ? defaultButton : 1;
}

}  // namespace platform
