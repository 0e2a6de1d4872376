// Prompts.cpp: storage of the scripted-answer hooks, and the alert request
// both hosts read from an AlertBox call.
#include "platform/Prompts.h"

#include <sstream>

namespace platform {

namespace {
// Keeps one replaceable callback for each kind of prompt, shared by the whole process. The setters
// move a hook in, replacing the one before, and the accessors in detail lend it to the code that
// shows prompts. An empty function means that no hook is set, which is also the state at start.
std::function<int(const AlertRequest&)> alertHook;
std::function<void(int, const std::string&)> dialogHook;
std::function<int(const std::string&, const std::vector<int>&)> popupHook;
std::function<std::optional<std::string>(const ChooserRequest&)> chooserHook;
std::function<void(const std::string&, int)> helpHook;
}  // namespace

void SetAlertHook(std::function<int(const AlertRequest&)> hook) { alertHook = std::move(hook); }
void SetDialogHook(std::function<void(int, const std::string&)> hook) { dialogHook = std::move(hook); }
void SetPopupMenuHook(std::function<int(const std::string&, const std::vector<int>&)> hook) {
  popupHook = std::move(hook);
}
void SetChooserHook(std::function<std::optional<std::string>(const ChooserRequest&)> hook) {
  chooserHook = std::move(hook);
}
void SetHelpHook(std::function<void(const std::string&, int)> hook) { helpHook = std::move(hook); }

std::vector<std::string> AlertParts(const std::string& barText) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(barText);
  while (std::getline(in, part, '|')) parts.push_back(part);
  if (!barText.empty() && barText.back() == '|') parts.emplace_back();
  return parts;
}

AlertRequest AlertRequestOf(int icon, const std::string& text, int defaultButton, const std::string& buttons) {
  return {icon, text.substr(0, 1000), defaultButton, AlertParts(buttons)};
}

// Hooks outlast the test that set them, along with whatever they captured, until they are replaced
// or cleared here.
void ClearPromptHooks() {
  alertHook = nullptr;
  dialogHook = nullptr;
  popupHook = nullptr;
  chooserHook = nullptr;
  helpHook = nullptr;
}

namespace detail {
// The reference is to the variable itself, so it follows later changes. Test it before calling: an
// empty std::function throws when called.
const std::function<int(const AlertRequest&)>& AlertHook() { return alertHook; }
const std::function<void(int, const std::string&)>& DialogHook() { return dialogHook; }
const std::function<int(const std::string&, const std::vector<int>&)>& PopupMenuHook() { return popupHook; }
const std::function<std::optional<std::string>(const ChooserRequest&)>& ChooserHook() { return chooserHook; }
const std::function<void(const std::string&, int)>& HelpHook() { return helpHook; }
}  // namespace detail

}  // namespace platform
