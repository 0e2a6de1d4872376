// Prompts.h: scripted answers to every prompt of the host layer.
//
// Tests (and only tests) install these hooks so that modal boxes, dialogs
// and choosers run unattended. A hook that is not set leaves the prompt to
// the real user interface.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AlertRequest {
  int icon = 0;
  std::string text;                    // as given, "|" separated lines
  int defaultButton = 0;
  std::vector<std::string> buttons;
};
// Returns the 1-based button to press.
void SetAlertHook(std::function<int(const AlertRequest&)> hook);

// The parts of an alert's "|"-separated text or buttons, in order ("a|"
// gives "a" and ""; "" gives none).
std::vector<std::string> AlertParts(const std::string& barText);
// The request an AlertBox call stands for, as every host reads it: the
// text cut to its first 1,000 characters, the buttons split into parts.
AlertRequest AlertRequestOf(int icon, const std::string& text, int defaultButton, const std::string& buttons);

// Called after a dialog is shown; the hook may set fields and press buttons
// (PressControl) through the ordinary dialog calls.
void SetDialogHook(std::function<void(int dialog, const std::string& caption)> hook);

// Pop-up menus: returns the identifier to choose (0 for none).
void SetPopupMenuHook(std::function<int(const std::string& title, const std::vector<int>& ids)> hook);

struct ChooserRequest {
  enum class Kind { OpenFile, SaveFile, Colour, Font, Print } kind = Kind::OpenFile;
  std::string title;
  std::string pattern;   // file pattern, or the initial colour as "#rrggbb"
};
// Returns the chosen value (a path, "#rrggbb", ...) or nothing for Cancel.
void SetChooserHook(std::function<std::optional<std::string>(const ChooserRequest&)> hook);

// Help viewer requests (file, context number).
void SetHelpHook(std::function<void(const std::string& file, int context)> hook);

void ClearPromptHooks();

}  // namespace platform

namespace platform::detail {
// The hooks in force, read by the host implementation.
const std::function<int(const AlertRequest&)>& AlertHook();
const std::function<void(int, const std::string&)>& DialogHook();
const std::function<int(const std::string&, const std::vector<int>&)>& PopupMenuHook();
const std::function<std::optional<std::string>(const ChooserRequest&)>& ChooserHook();
const std::function<void(const std::string&, int)>& HelpHook();
}  // namespace platform::detail
