// QtSystem.cpp: the host's own part of System.h on Qt: its beep, widget
// count and screen depth for the core (HostBackEnd.h), the busy cursor,
// starting programs, the help viewer, the choosers and the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/HostBackEnd.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "platform/qt/QtHost.h"

namespace platform {

// Calls from the core go straight to Qt here, and the results come back as plain types. Where the
// application object is needed, a function either calls InitHost first or, as with the cursor, the
// beep and the widget count, does nothing or gives zero while none exists. Help and the choosers
// ask a hook first, and a hook that is set replaces the Qt window altogether. The help viewer is
// one shared window, made by the first ShowHelp that needs it and reused afterwards.
void SetBusyCursor(bool busy) {
  if (!QApplication::instance()) return;
  // Qt stacks override cursors, so two calls with true leave two on the stack. Clearing pops them
  // all: one call with false ends the busy state however many calls came before.
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void HostBeep() {
  if (QApplication::instance()) QApplication::beep();
}

std::int64_t HostWidgetCount() { return QApplication::instance() ? QApplication::allWidgets().size() : 0; }

int HostScreenDepth() {
  InitHost();
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 24;
}

// The process is detached, so true means it was launched, not that it finished or succeeded. A
// relative path is resolved against the current directory, and the program runs with its own
// folder as working directory.
bool StartProgram(const std::string& hostPath, const std::vector<std::string>& arguments) {
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  QFileInfo info(QString::fromStdString(hostPath));
  return QProcess::startDetached(info.absoluteFilePath(), args, info.absolutePath());
}

namespace {

// The one help viewer: a window of the main window's (it stays over it and
// goes with it), closed by Esc.
class HelpViewer : public QTextBrowser {
 public:
  explicit HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlags(Qt::Window);
    setWindowTitle("Kestrel Help");
    resize(640, 480);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape) {
      // Closing just hides the viewer, as it is not set to delete on close; ShowHelp fills and
      // shows the same object again.
      close();
      return;
    }
    QTextBrowser::keyPressEvent(e);
  }
};

// Becomes null by itself when the main window deletes the viewer as its child, so ShowHelp then
// makes a new one.
QPointer<HelpViewer> helpViewer;

// Centred over the main window, kept inside the screen.
void PlaceHelpViewer(HelpViewer& viewer) {
  QWidget* main = qt::DialogParent();
  QRect over = main ? main->frameGeometry() : QRect();
  if (QScreen* screen = QGuiApplication::primaryScreen(); over.isEmpty() && screen) over = screen->availableGeometry();
  QRect frame(QPoint(0, 0), viewer.size());
  frame.moveCenter(over.center());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    // With room from 0 to 1919 and a viewer 640 wide, left is held between 0 and 1279: 1500
    // becomes 1279, -50 becomes 0. The outer max wins for a viewer wider than the screen, which
    // then starts at the left edge.
    frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() - frame.width())));
    frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height())));
  }
  viewer.move(frame.topLeft());
}

}  // namespace

void ShowHelp(const std::string& helpFile, int context) {
  if (const auto& hook = detail::HelpHook()) {
    hook(helpFile, context);
    return;
  }
  InitHost();
  // Topics are files "<context>.html" in the help folder beside the program.
  std::string stem = helpFile.substr(0, helpFile.find('.'));
  // "guide.hlp" with context 12 asks for "\help\guide\12.html"; a name without a dot is used
  // whole.
  std::string topic = ProgramPath("\\help\\" + stem + "\\" + std::to_string(context) + ".html");
  const bool made = !helpViewer;
  if (made) helpViewer = new HelpViewer(qt::DialogParent());
  HelpViewer* viewer = helpViewer.data();
  // Loading the topic by its address lets its links to other topics work.
  if (FileExists(topic))
    viewer->setSource(QUrl::fromLocalFile(QString::fromStdString(topic)));
  else
    viewer->setPlainText(QString("Help topic %1 is not installed.").arg(context));
  // A viewer already on screen stays where the user moved it; a new or hidden one is centred
  // again.
  if (made || !viewer->isVisible()) PlaceHelpViewer(*viewer);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

HelpViewerInfo HelpViewerState() {
  HelpViewerInfo info;
  if (!QApplication::instance()) return info;
  for (QWidget* widget : QApplication::allWidgets())
    if (dynamic_cast<QTextBrowser*>(widget) && widget->isWindow()) ++info.viewers;
  if (helpViewer && helpViewer->isVisible()) {
    const QRect frame = helpViewer->frameGeometry();
    // This replaces the whole struct, so the count made above has to be passed back in.
    info = {info.viewers, true, frame.x(), frame.y(), frame.width(), frame.height()};
  }
  return info;
}

void PressKeyInHelpViewer(int key) {
  if (!helpViewer) return;
  QKeyEvent press(QEvent::KeyPress, key == 27 ? Qt::Key_Escape : key, Qt::NoModifier);
  QApplication::sendEvent(helpViewer.data(), &press);
}

std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& pattern) {
  if (const auto& hook = detail::ChooserHook())
    return hook({ChooserRequest::Kind::OpenFile, title, pattern});
  InitHost();
  std::string host = ResolveHostPath(pattern);
  QFileInfo info(QString::fromStdString(host));
  // The pattern supplies both the start folder and the first filter: one ending in "*.dat" offers
  // "*.dat" and then "*" for every file. Cancelling gives an empty string.
  QString chosen = QFileDialog::getOpenFileName(qt::DialogParent(), qt::ToQ(title), info.absolutePath(),
                                                info.fileName() + ";;*");
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

std::optional<Colour> ChooseColour(Colour initial) {
  if (const auto& hook = detail::ChooserHook()) {
    char start[8];
    // The value 0xff8000 is written as "#ff8000": seven characters and the terminator, which
    // exactly fill the buffer.
    std::snprintf(start, sizeof start, "#%06x", static_cast<unsigned>(initial.Rgb()));
    auto answer = hook({ChooserRequest::Kind::Colour, "Colour", start});
    if (!answer) return std::nullopt;
    // "#rrggbb"; a C-style number ("0xrrggbb") is taken too.
    const std::string& text = *answer;
    bool hash = !text.empty() && text[0] == '#';
    // After '#' the digits are read as hex. Otherwise base 0 lets the prefix decide, so "0xff8000"
    // is hex and "255" decimal; text that starts with no number gives 0.
    unsigned long rgb = std::strtoul(text.c_str() + (hash ? 1 : 0), nullptr, hash ? 16 : 0);
    return Colour::FromRgb(static_cast<std::uint32_t>(rgb & 0xffffffu));
  }
  InitHost();
  QColor chosen = QColorDialog::getColor(QColor(initial.r, initial.g, initial.b), qt::DialogParent());
  if (!chosen.isValid()) return std::nullopt;
  return Colour{std::uint8_t(chosen.red()), std::uint8_t(chosen.green()), std::uint8_t(chosen.blue())};
}

void SetClipboardText(const std::string& text) {
  InitHost();
  QGuiApplication::clipboard()->setText(qt::ToQ(text));
}

void SetClipboardBitmap(const Bitmap& bitmap) {
  InitHost();
  QGuiApplication::clipboard()->setImage(qt::ToQImage(bitmap));
}

std::string ClipboardText() {
  InitHost();
  return qt::FromQ(QGuiApplication::clipboard()->text());
}

}  // namespace platform
