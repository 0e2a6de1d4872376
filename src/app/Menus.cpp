// Menus.cpp: the menu bar, built from the command table.
//
// Each popup lists the rows of its menu in table order with their labels
// (the Misc menu in its 2-colour variant on a monochrome display).
#include "app/Menus.h"

#include <array>
#include <string>

#include "app/CommandTable.h"

#include "platform/System.h"

namespace app {

namespace {

using platform::MenuItem;
using platform::Popup;

struct PopupTitle {
  Menu menu;
  const char* title;
};

// The popups of the bar in their order.
constexpr std::array<PopupTitle, 10> kPopups{{
    {Menu::File, "&File"}, {Menu::Options, "&Options"}, {Menu::Aspects, "&Aspects"},
    {Menu::Progression, "&Progression"}, {Menu::Motion, "&Motion"}, {Menu::Search, "&Search"},
    {Menu::Misc, "M&isc"}, {Menu::TextEdit, "&TextEdit"}, {Menu::Windows, "&Windows"},
    {Menu::Help, "&Help"},
}};

// The label a row shows on this display, or null when it is not shown.
const char* ShownLabel(const CommandRow& row, bool monochrome) {
  if (!monochrome) return row.label;
  if (row.colourOnly) return nullptr;
  return row.monochromeLabel ? row.monochromeLabel : row.label;
}

Popup PopupOf(const PopupTitle& popup, bool monochrome) {
  Popup built{popup.title, {}};
  for (const CommandRow& row : CommandRows()) {
    if (row.menu != popup.menu) continue;
    if (const char* label = ShownLabel(row, monochrome)) built.items.push_back(MenuItem{row.id, label});
  }
  return built;
}

}  // namespace

std::vector<Popup> MenuBarTables(bool monochrome) {
  std::vector<Popup> bar;
  for (const PopupTitle& popup : kPopups) bar.push_back(PopupOf(popup, monochrome));
  return bar;
}

void BuildMenuBar() {
  platform::SetMenuBar(MenuBarTables(platform::MonochromeDisplay()));
  platform::CheckMenuItem(992, true);
  platform::CheckMenuItem(601, true);
}

}  // namespace app
