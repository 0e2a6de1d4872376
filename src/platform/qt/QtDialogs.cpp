// QtDialogs.cpp: dialogs with controls by identifier, and AlertBox, on Qt.
//
// Dialogs are shown without a nested Qt loop: the program's own dialog loop
// takes their Control events from WaitEvent. AlertBox is a modal message box
// unless a test has scripted its answer.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTextEdit>
#include <map>

#include "platform/Dialogs.h"
#include "platform/Prompts.h"
#include "platform/qt/QtCanvas.h"
#include "platform/Windows.h"
#include "platform/qt/QtHost.h"

namespace platform {

namespace {

// Keeps the open dialogs in a table keyed by integer handle, and the controls of each dialog in a
// map keyed by the identifier from their spec. CreateDialog makes an empty window, AddControl
// fills it and ShowDialog brings it up. User actions on the window or its controls become posted
// events that carry the handle, so the program reacts from its queue and not inside a Qt signal.
// The functions that read or change a dialog go through the same two lookups, and a stale handle
// or unknown identifier gives them null, which they turn into a neutral result.
void QueueControl(int dialog, int id, ControlNotice notice) {
  Event event;
  event.kind = EventKind::Control;
  event.dialog = dialog;
  event.id = id;
  event.notice = notice;
  PostEvent(event);
}

// Reports the user's moves into an edit field (mouse, Tab), not the
// program's own focus changes.
class FocusWatch : public QObject {
 public:
  FocusWatch(int dialog, int id, QObject* parent) : QObject(parent), dialog_(dialog), id_(id) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // SetFocusControl calls setFocus() without a reason, which Qt reports as OtherFocusReason,
      // so it queues nothing. ClickIntoControl passes MouseFocusReason and does queue FocusGained.
      if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        QueueControl(dialog_, id_, ControlNotice::FocusGained);
    }
    // The base filter returns false, so the field still receives the event; returning true would
    // swallow it and the field would miss its focus change.
    return QObject::eventFilter(watched, event);
  }

 private:
  int dialog_, id_;
};

// The widgets in the map are Qt children of this window and are deleted with it; the map only
// points at them. The specs stay in the order the controls were added.
class DialogWindow : public QDialog {
 public:
  DialogWindow(int handle, QWidget* parent) : QDialog(parent), handle_(handle) {}
  std::map<int, QWidget*> controls;
  std::vector<ControlSpec> specs;
  QButtonGroup* radioGroup = nullptr;   // the group the next radio joins

 protected:
  void closeEvent(QCloseEvent* e) override {
    // An ignored close event leaves the window open. The program answers the CloseRequest and
    // takes the window away itself with DestroyDialog.
    e->ignore();
    Event event;
    event.kind = EventKind::CloseRequest;
    event.dialog = handle_;
    PostEvent(event);
  }
  // Enter and Esc are the program's to handle, not the host's.
  void keyPressEvent(QKeyEvent* e) override { e->ignore(); }

 private:
  int handle_;
};

std::map<int, DialogWindow*> dialogs;
// Handles start at 1 and only count up, so the handle of a destroyed dialog is not given to a
// later one, and 0 names no dialog.
int nextHandle = 1;

DialogWindow* Dialog(int handle) {
  auto it = dialogs.find(handle);
  return it == dialogs.end() ? nullptr : it->second;
}

// Null means that either the dialog or the control is unknown. Callers may pass the result
// straight to qobject_cast, which gives null for null.
QWidget* Control(int dialog, int id) {
  DialogWindow* d = Dialog(dialog);
  if (!d) return nullptr;
  auto it = d->controls.find(id);
  return it == d->controls.end() ? nullptr : it->second;
}

// Builds the widget for the spec's kind as a child of the dialog. The handlers capture the handle
// and identifier by value, since the spec is only a reference and may be gone when a signal fires.
QWidget* MakeControl(int dialog, const ControlSpec& spec, QWidget* parent) {
  QString text = qt::ToQ(spec.text);
  int id = spec.id;
  switch (spec.kind) {
    case ControlKind::Static: {
      auto* label = new QLabel(text, parent);
      if (spec.style & kStyleCentered) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setReadOnly(spec.style & kStyleReadOnly);
      QObject::connect(edit, &QLineEdit::returnPressed, edit,
                       [dialog, id] { QueueControl(dialog, id, ControlNotice::EnterPressed); });
      // textEdited fires for the user's typing but not for setText, so SetControlText does not
      // come back to the program as a TextChanged notice.
      QObject::connect(edit, &QLineEdit::textEdited, edit,
                       [dialog, id] { QueueControl(dialog, id, ControlNotice::TextChanged); });
      // The filter is a child of the field it watches, so both are deleted together.
      edit->installEventFilter(new FocusWatch(dialog, id, edit));
      return edit;
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(text, parent);
      // Qt makes push buttons in a dialog auto-default, which would let the default mark follow
      // the focus. With that off, it stays on the button created as DefaultButton.
      button->setAutoDefault(false);
      button->setDefault(spec.kind == ControlKind::DefaultButton);
      QObject::connect(button, &QPushButton::clicked, button,
                       [dialog, id] { QueueControl(dialog, id, ControlNotice::Clicked); });
      return button;
    }
    case ControlKind::Radio:
    case ControlKind::Check: {
      QAbstractButton* button = spec.kind == ControlKind::Radio
                                    ? static_cast<QAbstractButton*>(new QRadioButton(text, parent))
                                    : new QCheckBox(text, parent);
      // clicked is not emitted by setChecked, so SetCheck changes the mark without queuing a
      // notice.
      QObject::connect(button, &QAbstractButton::clicked, button,
                       [dialog, id] { QueueControl(dialog, id, ControlNotice::Clicked); });
      return button;
    }
    case ControlKind::Group:
      return new QGroupBox(text, parent);
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setSortingEnabled(spec.style & kStyleSorted);
      if (spec.style & kStyleMultiSelect) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        // In this mode the user can deselect the current item without moving the current row,
        // which currentRowChanged alone would not report.
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         [dialog, id] { QueueControl(dialog, id, ControlNotice::SelectionChanged); });
      }
      // This signal also fires when code moves the current row, which is why SetListSelection
      // blocks the list's signals.
      QObject::connect(list, &QListWidget::currentRowChanged, list,
                       [dialog, id](int) { QueueControl(dialog, id, ControlNotice::SelectionChanged); });
      QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                       [dialog, id](QListWidgetItem*) { QueueControl(dialog, id, ControlNotice::DoubleClicked); });
      return list;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setEditText(text);
      // Qt applies this policy to text the user enters, not to addItem. AddListItem reads it back
      // as the mark of a sorted box and sorts by itself.
      if (spec.style & kStyleSorted) combo->setInsertPolicy(QComboBox::InsertAlphabetically);
      // activated fires only for a choice by the user, so SetListSelection can set the index of a
      // combo box without blocking signals.
      QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo,
                       [dialog, id](int) { QueueControl(dialog, id, ControlNotice::SelectionChanged); });
      return combo;
    }
  }
  // A kind not handled above gets a plain widget, so the result is never null and AddControl can
  // use it unchecked.
  return new QWidget(parent);
}

QMessageBox::Icon ToQIcon(int icon) {
  switch (icon) {
    case 1: return QMessageBox::Warning;
    case 2: return QMessageBox::Question;
    case 3: return QMessageBox::Critical;
    case 4: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

// Registers the window under a new handle but leaves it hidden until ShowDialog, so its controls
// can be added first.
int CreateDialog(const std::string& caption, int x, int y, int width, int height,
                 const std::string& fontName, int fontHeight) {
  InitHost();
  int handle = nextHandle++;
  auto* dialog = new DialogWindow(handle, qt::DialogParent());
  dialog->setWindowTitle(qt::ToQ(caption));
  FontSpec font;
  font.height = fontHeight;
  // The font name only chooses the weight: exactly "SYSTEM" gives 700, any other name 400.
  font.weight = (fontName == "SYSTEM") ? 700 : 400;
  dialog->setFont(qt::MakeFont(font));
  // Positions count from the corner of the MDI area. With that corner at (100, 80) on the screen,
  // x = 20 and y = 30 give (120, 110). Without an MDI area they are screen positions already.
  QPoint origin = qt::MdiArea() ? qt::MdiArea()->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
  dialog->setGeometry(origin.x(), origin.y(), width, height);
  // Controls sit at fixed positions without a layout, so they would not follow a change of the
  // window's size.
  dialog->setFixedSize(width, height);
  dialogs[handle] = dialog;
  return handle;
}

namespace {
// Radios exclude each other within their group, not across the dialog.
void JoinRadioGroup(DialogWindow& d, QAbstractButton* radio, int style) {
  // The first radio, or one with the group style, opens a new group, and the following ones join
  // it. Radios A (flagged), B, C (flagged), D form the groups A-B and C-D, so the order of
  // AddControl calls matters.
  if (d.radioGroup == nullptr || (style & kStyleRadioGroup)) {
    d.radioGroup = new QButtonGroup(&d);
    d.radioGroup->setExclusive(true);
  }
  // Auto-exclusion works among all radios of one parent, here the whole dialog, and would tie
  // separate groups together.
  radio->setAutoExclusive(false);
  d.radioGroup->addButton(radio);
}
}  // namespace

// Call this before ShowDialog: Qt does not show a child that is created under an already visible
// parent.
void AddControl(int dialog, const ControlSpec& spec) {
  DialogWindow* d = Dialog(dialog);
  if (!d) return;
  QWidget* control = MakeControl(dialog, spec, d);
  control->setGeometry(spec.x, spec.y, spec.width, spec.height);
  control->setEnabled(!(spec.style & kStyleDisabled));
  if (spec.style & kStyleFixedPitch) {
    FontSpec fixed;
    // pixelSize() is -1 for a font that was set in points; 13 is used then.
    fixed.height = d->font().pixelSize() > 0 ? d->font().pixelSize() : 13;
    fixed.fixedPitch = true;
    control->setFont(qt::MakeFont(fixed));
  }
  // The controls a frame surrounds are its siblings, not its children. Lowering it keeps it from
  // covering those added earlier.
  if (spec.kind == ControlKind::Group) control->lower();
  if (spec.kind == ControlKind::Radio) JoinRadioGroup(*d, static_cast<QAbstractButton*>(control), spec.style);
  // A repeated identifier makes lookups find the newer widget; the earlier one stays in the window
  // and in the specs.
  d->controls[spec.id] = control;
  d->specs.push_back(spec);
}

void ShowDialog(int dialog) {
  DialogWindow* d = Dialog(dialog);
  if (!d) return;
  d->show();
  d->raise();
  d->activateWindow();
  // The hook runs last, so it finds the dialog complete, visible and reachable by its handle.
  if (const auto& hook = detail::DialogHook()) hook(dialog, qt::FromQ(d->windowTitle()));
}

void RaiseDialog(int dialog) {
  if (DialogWindow* d = Dialog(dialog)) d->raise();
}

void DestroyDialog(int dialog) {
  DialogWindow* d = Dialog(dialog);
  if (!d) return;
  // Erasing the handle first makes all lookups fail at once, though the window lives a little
  // longer. Events still queued for this handle then find no dialog.
  dialogs.erase(dialog);
  d->hide();
  // Deletion waits for the event loop, because this may be called while Qt is still delivering an
  // event to the window or one of its controls.
  d->deleteLater();
}

bool DialogExists(int dialog) { return Dialog(dialog) != nullptr; }

std::string DialogCaption(int dialog) {
  DialogWindow* d = Dialog(dialog);
  return d ? qt::FromQ(d->windowTitle()) : std::string();
}

// Returns the specs as they were added; later changes through SetControlText or EnableControl do
// not show here.
std::vector<ControlSpec> DialogControls(int dialog) {
  DialogWindow* d = Dialog(dialog);
  return d ? d->specs : std::vector<ControlSpec>{};
}

bool ControlTextFits(int dialog, int id) {
  QWidget* control = Control(dialog, id);
  if (!control) return false;
  // Style and font are normally settled when a widget is first shown. Doing it now makes the size
  // hint valid for a dialog that is still hidden.
  control->ensurePolished();
  return control->sizeHint().width() <= control->width();
}

Bitmap DialogImage(int dialog) {
  DialogWindow* d = Dialog(dialog);
  if (!d) return Bitmap();
  QImage image = d->grab().toImage();
  // On a scaled display the grab has more pixels than the dialog has units: at ratio 2, a 300 x
  // 200 dialog gives 600 x 400. Scaling back keeps the result at the dialog's own size.
  if (image.devicePixelRatio() != 1.0) image = image.scaled(d->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return qt::FromQImage(image);
}

// Push buttons, radios and check boxes all take the QAbstractButton branch. A list box matches
// none of the casts and stays unchanged.
void SetControlText(int dialog, int id, const std::string& text) {
  QWidget* w = Control(dialog, id);
  QString q = qt::ToQ(text);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(q);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(q);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(q);
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(q);
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(q);
}

void SetControlImage(int dialog, int id, const Bitmap& image) {
  if (auto* l = qobject_cast<QLabel*>(Control(dialog, id))) l->setPixmap(QPixmap::fromImage(qt::ToQImage(image)));
}

// A combo box gives the text in its edit line, which need not be one of its items; a list box
// gives its current item, or nothing without one.
std::string ControlText(int dialog, int id) {
  QWidget* w = Control(dialog, id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return qt::FromQ(e->text());
  if (auto* l = qobject_cast<QLabel*>(w)) return qt::FromQ(l->text());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return qt::FromQ(b->text());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return qt::FromQ(g->title());
  if (auto* c = qobject_cast<QComboBox*>(w)) return qt::FromQ(c->currentText());
  if (auto* list = qobject_cast<QListWidget*>(w))
    return list->currentItem() ? qt::FromQ(list->currentItem()->text()) : std::string();
  return {};
}

void SetCheck(int dialog, int id, bool checked) {
  if (auto* b = qobject_cast<QAbstractButton*>(Control(dialog, id))) {
    // Push buttons are not checkable by default and would ignore setChecked.
    b->setCheckable(true);
    // Qt does not let the checked radio of an exclusive group be cleared; it goes off when another
    // radio of its group is checked.
    b->setChecked(checked);
  }
}

bool Checked(int dialog, int id) {
  auto* b = qobject_cast<QAbstractButton*>(Control(dialog, id));
  return b && b->isChecked();
}

void EnableControl(int dialog, int id, bool enabled) {
  if (QWidget* w = Control(dialog, id)) w->setEnabled(enabled);
}

bool ControlEnabled(int dialog, int id) {
  QWidget* w = Control(dialog, id);
  return w && w->isEnabled();
}

void SetFocusControl(int dialog, int id) {
  if (QWidget* w = Control(dialog, id)) w->setFocus();
}

int FocusControl(int dialog) {
  DialogWindow* d = Dialog(dialog);
  if (!d) return 0;
  // This is the child that has or last had the focus in the window, so the answer holds even while
  // another window is active.
  QWidget* focused = d->focusWidget();
  for (auto& [id, w] : d->controls)
    if (w == focused) return id;
  return 0;
}

void ClearList(int dialog, int id) {
  QWidget* w = Control(dialog, id);
  if (auto* list = qobject_cast<QListWidget*>(w)) list->clear();
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->clear();
}

void AddListItem(int dialog, int id, const std::string& item) {
  QWidget* w = Control(dialog, id);
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    // This mutes the list widget's own signals, not those of its model, so the view still updates
    // while the program hears nothing.
    QSignalBlocker quiet(list);
    list->addItem(qt::ToQ(item));
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    // The first item added to an empty combo box becomes current and overwrites the edit line. The
    // text is saved here and put back after the item is in place.
    QString text = c->currentText();
    c->addItem(qt::ToQ(item));
    if (c->insertPolicy() == QComboBox::InsertAlphabetically) c->model()->sort(0);
    c->setEditText(text);
  }
}

// Items come in display order, so in a sorted list an index can differ from the order of
// AddListItem calls. The selection functions use the same indexes.
std::vector<std::string> ListItems(int dialog, int id) {
  std::vector<std::string> items;
  QWidget* w = Control(dialog, id);
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    for (int i = 0; i < list->count(); ++i) items.push_back(qt::FromQ(list->item(i)->text()));
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    for (int i = 0; i < c->count(); ++i) items.push_back(qt::FromQ(c->itemText(i)));
  }
  return items;
}

// An index of -1 leaves the control without a current item.
void SetListSelection(int dialog, int id, int index) {
  QWidget* w = Control(dialog, id);
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    QSignalBlocker quiet(list);
    list->setCurrentRow(index);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    c->setCurrentIndex(index);
  }
}

void SetListItemSelected(int dialog, int id, int index, bool selected) {
  auto* list = qobject_cast<QListWidget*>(Control(dialog, id));
  if (!list || index < 0 || index >= list->count()) return;
  QSignalBlocker quiet(list);
  list->item(index)->setSelected(selected);
}

bool ListItemSelected(int dialog, int id, int index) {
  auto* list = qobject_cast<QListWidget*>(Control(dialog, id));
  return list && index >= 0 && index < list->count() && list->item(index)->isSelected();
}

// -1 stands for no current item and also for a missing or unsuitable control. In a multi-select
// list this is only the current row; ListItemSelected tells which items are selected.
int ListSelection(int dialog, int id) {
  QWidget* w = Control(dialog, id);
  if (auto* list = qobject_cast<QListWidget*>(w)) return list->currentRow();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
  return -1;
}

void ClickIntoControl(int dialog, int id) {
  DialogWindow* d = Dialog(dialog);
  QWidget* w = Control(dialog, id);
  if (!d || !w) return;
  d->activateWindow();
  // Qt delivers FocusIn only in the active window. activateWindow is a request to the window
  // system, while this call updates Qt's own state at once.
  QApplication::setActiveWindow(d);
  w->setFocus(Qt::MouseFocusReason);
}

// Acts out a user's action: as with a real click, the mark changes first and the notice follows.
// setChecked emits no clicked signal, so the notice is not queued twice.
void PressControl(int dialog, int id, ControlNotice notice) {
  if (notice == ControlNotice::Clicked) {
    auto* b = qobject_cast<QAbstractButton*>(Control(dialog, id));
    if (b && (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))) {
      b->setCheckable(true);
      // A click turns a radio on whatever its state, but flips a check box.
      b->setChecked(qobject_cast<QRadioButton*>(b) ? true : !b->isChecked());
    }
  }
  QueueControl(dialog, id, notice);
}

// Buttons are numbered from 1 in the order of the request, and the result is such a number.
int AlertBox(int icon, const std::string& text, int defaultButton, const std::string& buttons) {
  const AlertRequest request = AlertRequestOf(icon, text, defaultButton, buttons);
  int count = static_cast<int>(request.buttons.size());
  if (const auto& hook = detail::AlertHook()) {
    int chosen = hook(request);
    // A scripted answer outside 1 to count falls back to the default: with two buttons, 3 returns
    // defaultButton.
    return (chosen >= 1 && chosen <= count) ? chosen : defaultButton;
  }
  InitHost();
  std::string shown = request.text;
  // A bar in the text marks a line break. The hook above receives the text with its bars.
  std::replace(shown.begin(), shown.end(), '|', '\n');
  QMessageBox box(ToQIcon(icon), QString(), qt::ToQ(shown), QMessageBox::NoButton, qt::DialogParent());
  std::vector<QAbstractButton*> added;
  for (int i = 0; i < count; ++i) {
    // All buttons share one role, so the pressed one is recognised after exec by comparing
    // pointers.
    added.push_back(box.addButton(qt::ToQ(request.buttons[i]), QMessageBox::AcceptRole));
    if (i + 1 == defaultButton) box.setDefaultButton(static_cast<QPushButton*>(added.back()));
  }
  box.exec();
  for (int i = 0; i < count; ++i)
    if (box.clickedButton() == added[i]) return i + 1;
  return defaultButton;
}

}  // namespace platform
