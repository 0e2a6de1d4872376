// Menus.h: the menu bar, its popups and pop-up menus at a position.
//
// Items are addressed by command identifier; "-" is a separator. Choosing an
// item queues a Command event for the main window (31) with its identifier.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
  int id = 0;
  std::string text;   // "-" for a separator
};

struct Popup {
  std::string title;
  std::vector<MenuItem> items;
};

void SetMenuBar(const std::vector<Popup>& popups);
void DestroyMenuBar();
bool HasMenuBar();

// Appends an item at the end of the popup with the given bar position (0-based).
void AppendMenuItem(int popupIndex, int id, const std::string& text);
void RemoveMenuItem(int id);
bool MenuItemExists(int id);
void SetMenuItemText(int id, const std::string& text);
std::string MenuItemText(int id);
void CheckMenuItem(int id, bool checked);
bool MenuItemChecked(int id);
void EnableMenuItem(int id, bool enabled);
bool MenuItemEnabled(int id);

// The bar as it stands (titles and items, separators as "-").
std::vector<Popup> MenuBarContents();

// A pop-up menu with a title at (x, y) of the main client area; returns the
// chosen item's identifier, 0 when none was chosen. Tests answer it through
// the prompt hooks (Prompts.h).
int TrackPopupMenu(const std::string& title, const std::vector<MenuItem>& items, int x, int y);

}  // namespace platform
