// QtMenus.cpp: the menu bar and pop-up menus on Qt.
//
// Items are found by command identifier; choosing one queues a Command event
// for the main window.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <map>
#include <vector>

#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"
#include "platform/qt/QtHost.h"

namespace platform {

namespace {

// Builds the main window's menu bar and keeps two tables beside it: the popups in bar order, and
// the actions by command identifier. SetMenuBar and AppendMenuItem fill them through AddItem, and
// the functions that change or query an item find it there. The tables only point at objects that
// Qt owns through the bar, so they must be emptied whenever the bar is replaced. TrackPopupMenu
// stands apart: it uses neither table and returns the choice directly instead of queuing an event.
std::vector<QMenu*> popups;
std::map<int, QAction*> actions;

QAction* Action(int id) {
  auto it = actions.find(id);
  return it == actions.end() ? nullptr : it->second;
}

void AddItem(QMenu* menu, const MenuItem& item) {
  // A separator gets no entry in the action table, so it cannot be found, changed or removed by
  // identifier.
  if (item.text == "-") {
    menu->addSeparator();
    return;
  }
  QAction* action = menu->addAction(qt::ToQ(item.text));
  int id = item.id;
  QObject::connect(action, &QAction::triggered, action, [id, action](bool) {
    // A click toggles a checked action; the program owns the mark.
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    Event event;
    event.kind = EventKind::Command;
    event.window = kMainWindow;
    event.id = id;
    PostEvent(event);
  });
  // If an identifier is used twice, later lookups reach the newer item.
  actions[id] = action;
}

}  // namespace

void SetMenuBar(const std::vector<Popup>& bar) {
  // The tables must be empty before the loop below fills them, or popup indexes would count the
  // old menus too. Without a main window they stay empty and HasMenuBar is false.
  DestroyMenuBar();
  QMainWindow* main = qt::MainWindow();
  if (!main) return;
  QMenuBar* menuBar = new QMenuBar;
  for (const Popup& popup : bar) {
    QMenu* menu = menuBar->addMenu(qt::ToQ(popup.title));
    for (const MenuItem& item : popup.items) AddItem(menu, item);
    popups.push_back(menu);
  }
  main->setMenuBar(menuBar);
  // Let the frame lay itself out again, so the client size read next
  // already leaves room for the bar.
  QApplication::processEvents();
}

void DestroyMenuBar() {
  popups.clear();
  actions.clear();
  // setMenuBar deletes the previous bar with its menus and actions, so the pointers to them are
  // dropped first.
  if (QMainWindow* main = qt::MainWindow()) main->setMenuBar(new QMenuBar);
}

bool HasMenuBar() { return !popups.empty(); }

void AppendMenuItem(int popupIndex, int id, const std::string& text) {
  if (popupIndex < 0 || popupIndex >= static_cast<int>(popups.size())) return;
  AddItem(popups[popupIndex], MenuItem{id, text});
}

void RemoveMenuItem(int id) {
  QAction* action = Action(id);
  if (!action) return;
  // The item's popup is not recorded, so each is asked; removing an action from a menu that lacks
  // it does nothing.
  for (QMenu* menu : popups) menu->removeAction(action);
  actions.erase(id);
  // Deletion is put off to the event loop, in case the action is still emitting its signal.
  action->deleteLater();
}

bool MenuItemExists(int id) { return Action(id) != nullptr; }

void SetMenuItemText(int id, const std::string& text) {
  if (QAction* action = Action(id)) action->setText(qt::ToQ(text));
}

std::string MenuItemText(int id) {
  QAction* action = Action(id);
  return action ? qt::FromQ(action->text()) : std::string();
}

void CheckMenuItem(int id, bool checked) {
  // Only marked items are checkable, so unmarked ones show no empty box.
  if (QAction* action = Action(id)) {
    action->setCheckable(checked);
    action->setChecked(checked);
  }
}

bool MenuItemChecked(int id) {
  QAction* action = Action(id);
  return action && action->isChecked();
}

void EnableMenuItem(int id, bool enabled) {
  if (QAction* action = Action(id)) action->setEnabled(enabled);
}

bool MenuItemEnabled(int id) {
  QAction* action = Action(id);
  return action && action->isEnabled();
}

std::vector<Popup> MenuBarContents() {
  std::vector<Popup> bar;
  for (QMenu* menu : popups) {
    Popup popup{qt::FromQ(menu->title()), {}};
    for (QAction* action : menu->actions()) {
      int id = 0;
      // The table runs from identifier to action, so the reverse needs a search. Separators are
      // not in it and keep 0.
      for (auto& [key, value] : actions)
        if (value == action) id = key;
      popup.items.push_back({id, action->isSeparator() ? "-" : qt::FromQ(action->text())});
    }
    bar.push_back(popup);
  }
  return bar;
}

// Blocks until the menu closes and returns the identifier of the chosen item, or 0 if it was
// dismissed.
int TrackPopupMenu(const std::string& title, const std::vector<MenuItem>& items, int x, int y) {
  if (const auto& hook = detail::PopupMenuHook()) {
    std::vector<int> ids;
    // The hook gets only identifiers that a user could choose, without the separators.
    for (const MenuItem& item : items)
      if (item.text != "-") ids.push_back(item.id);
    return hook(title, ids);
  }
  QMenu menu;
  menu.addSection(qt::ToQ(title));
  std::map<QAction*, int> chosen;
  for (const MenuItem& item : items) {
    if (item.text == "-") menu.addSeparator();
    else chosen[menu.addAction(qt::ToQ(item.text))] = item.id;
  }
  QWidget* origin = qt::MdiArea();
  // As with dialogs, x and y count from the corner of the MDI area when there is one.
  QPoint at = origin ? origin->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
  QAction* picked = menu.exec(at);
  return picked ? chosen[picked] : 0;
}

}  // namespace platform
