// Dialogs.h: dialogs with controls by identifier, and AlertBox.
//
// A dialog is defined by caption, position, size and font; controls are
// added by kind, identifier, text, style, position and size. The program runs
// the dialog's loop itself on WaitEvent; control actions arrive as Control
// events carrying the dialog handle and the control identifier.
// Positions of dialogs are relative to the main window's client area.
#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Events.h"

namespace platform {

enum class ControlKind { Static, Edit, Button, DefaultButton, Radio, Check, Group, ListBox, ComboBox };

// Style bits.
constexpr int kStyleDisabled = 1;     // drawn greyed, takes no input
constexpr int kStyleSorted = 2;       // list and combo boxes keep items sorted
constexpr int kStyleReadOnly = 4;     // edit fields
constexpr int kStyleMultiLine = 8;    // edit fields
constexpr int kStyleCentered = 16;    // static text
constexpr int kStyleFixedPitch = 32;  // text in the fixed-pitch face (aligned columns)
constexpr int kStyleMultiSelect = 64; // list boxes: several lines selected at once
// Radio buttons: this one starts a new group; the radios added after it,
// up to the next that starts one, exclude each other (radios added before
// any such start form the dialog's first group).
constexpr int kStyleRadioGroup = 128;

struct ControlSpec {
  ControlKind kind = ControlKind::Static;
  int id = 0;
  std::string text;
  int style = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

// Returns a dialog handle (> 0).
int CreateDialog(const std::string& caption, int x, int y, int width, int height,
                 const std::string& fontName, int fontHeight);
void AddControl(int dialog, const ControlSpec& control);
// Shows the dialog on top; runs the dialog-opened hook (tests script it).
void ShowDialog(int dialog);
// Brings a shown dialog back on top (no hook runs).
void RaiseDialog(int dialog);
void DestroyDialog(int dialog);
bool DialogExists(int dialog);
std::string DialogCaption(int dialog);
std::vector<ControlSpec> DialogControls(int dialog);
// Whether the control's text is shown whole at its given size (the width
// its text and its mark need is no more than its width); false for no such
// control.
bool ControlTextFits(int dialog, int id);
// The dialog as drawn, at logical size (for looking at a layout).
Bitmap DialogImage(int dialog);

void SetControlText(int dialog, int id, const std::string& text);
std::string ControlText(int dialog, int id);
void SetCheck(int dialog, int id, bool checked);
bool Checked(int dialog, int id);
void EnableControl(int dialog, int id, bool enabled);
bool ControlEnabled(int dialog, int id);
void SetFocusControl(int dialog, int id);
int FocusControl(int dialog);
void ClearList(int dialog, int id);
void AddListItem(int dialog, int id, const std::string& item);
std::vector<std::string> ListItems(int dialog, int id);
void SetListSelection(int dialog, int id, int index);   // -1 = none
int ListSelection(int dialog, int id);
// Shows a picture in a static control in place of its text.
void SetControlImage(int dialog, int id, const Bitmap& image);
// Lines of a multiple-selection list box.
void SetListItemSelected(int dialog, int id, int index, bool selected);
bool ListItemSelected(int dialog, int id, int index);

// Moves the focus into a control as a mouse click would (scripted users).
void ClickIntoControl(int dialog, int id);

// Queues the Control event a press of the control would give (used by
// scripted answers and by controls that act on others).
void PressControl(int dialog, int id, ControlNotice notice = ControlNotice::Clicked);

// A modal message box. Icons: 0 none, 1 exclamation, 2 question, 3 stop,
// 4 information. Text lines and button labels are separated by "|"; returns
// the 1-based number of the button pressed; defaultButton 0 means none.
int AlertBox(int icon, const std::string& text, int defaultButton, const std::string& buttons);

}  // namespace platform
