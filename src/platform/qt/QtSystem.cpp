// QtSystem.cpp: beep, cursor, resources, colours, clock, programs, help,
// choosers and clipboard on Qt.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "platform/qt/QtHost.h"

namespace platform {

namespace {

// Serves the program's requests to the system from Qt, the process limits and Linux's /proc files.
// Memory, resource, colour and clock queries look first at an override kept here, and help and the
// choosers look first at a hook from detail; when one is set it answers alone and the host is not
// asked. Calls that open a dialog, use the clipboard or ask for the screen depth run InitHost
// before touching Qt, while Beep and SetBusyCursor leave the host alone when there is no
// application. One help viewer is shared by ShowHelp, HelpViewerState and PressKeyInHelpViewer.
int beeps = 0;
std::optional<ResourceOverride> resourceOverride;
std::optional<int> colourOverride;
std::optional<LocalTime> clockOverride;

// MemAvailable and MemTotal of /proc/meminfo, in bytes.
std::pair<std::int64_t, std::int64_t> MemoryFigures() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  std::int64_t value = 0, available = 0, total = 0;
  std::string unit;
  while (in >> key >> value >> unit) {
    // The kernel gives these figures in kB, hence the 1024. A file that cannot be opened leaves
    // both at 0.
    if (key == "MemAvailable:") available = value * 1024;
    if (key == "MemTotal:") total = value * 1024;
  }
  return {available, total};
}

// ---- What the program itself can run out of --------------------------------------
//
// The free resources are shares of what this program can exhaust, never of
// the machine's memory (a loaded desktop with little memory available must
// not refuse the start): System, the file descriptors against their limit;
// Gdi, the program's own widgets (windows, controls) against a budget;
// User, the address space against its limit (100 when there is none).

constexpr std::int64_t kWidgetBudget = 20000;

// Whole percent still free, rounded down: 250 used of 1024 gives 77400 / 1024 = 75. A limit of 0
// is how the limit functions below say "no limit", and it counts as entirely free.
int FreeShare(std::int64_t used, std::int64_t limit) {
  if (limit <= 0) return 100;
  if (used >= limit) return 0;
  return static_cast<int>((limit - used) * 100 / limit);
}

// Counts the entries of the process's own descriptor folder, including the descriptor that reading
// the folder takes. The error_code forms keep a failure from throwing; the count reached so far is
// returned.
std::int64_t OpenFileDescriptors() {
  std::error_code ec;
  std::int64_t count = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    ++count;
  return count;
}

// The soft limit, which is the one the kernel enforces. A failed query and an unlimited setting
// both give 0, so FreeShare answers 100.
std::int64_t FileDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<std::int64_t>(limit.rlim_cur);
}

std::int64_t AddressSpaceLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<std::int64_t>(limit.rlim_cur);
}

// VmSize of /proc/self/status, in bytes.
std::int64_t AddressSpaceUsed() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    // The 7 skips "VmSize:"; strtoll passes over the blanks after it and stops at the unit.
    if (line.rfind("VmSize:", 0) == 0) return std::strtoll(line.c_str() + 7, nullptr, 10) * 1024;
  }
  return 0;
}

}  // namespace

// The count rises even without an application, so BeepCount reports requests and not sounds.
void Beep() {
  ++beeps;
  if (QApplication::instance()) QApplication::beep();
}

int BeepCount() { return beeps; }

// Qt stacks override cursors, one for each busy call. Unwinding the whole stack means a single
// call with false brings back the normal cursor however many busy calls came before.
void SetBusyCursor(bool busy) {
  if (!QApplication::instance()) return;
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

std::int64_t FreeMemoryBytes() {
  if (resourceOverride) return resourceOverride->memoryBytes;
  return MemoryFigures().first;
}

int FreeResourcePercent(Resource kind) {
  if (resourceOverride) {
    switch (kind) {
      case Resource::System: return resourceOverride->systemPercent;
      case Resource::Gdi: return resourceOverride->gdiPercent;
      case Resource::User: return resourceOverride->userPercent;
    }
  }
  switch (kind) {
    case Resource::System: return FreeShare(OpenFileDescriptors(), FileDescriptorLimit());
    // allWidgets counts hidden widgets and child controls as well as windows. Before the
    // application exists the use is 0, giving 100.
    case Resource::Gdi: return FreeShare(QApplication::instance() ? QApplication::allWidgets().size() : 0, kWidgetBudget);
    case Resource::User: return FreeShare(AddressSpaceUsed(), AddressSpaceLimit());
  }
  return 100;
}

// Replaces the memory figure and all three percentages together; nullopt goes back to measuring.
void SetResourceOverride(std::optional<ResourceOverride> figures) { resourceOverride = figures; }

int DisplayColourCount() {
  if (colourOverride) return *colourOverride;
  InitHost();
  QScreen* screen = QGuiApplication::primaryScreen();
  int depth = screen ? screen->depth() : 24;
  // A depth of 24 gives 16777216 colours. From 31 bits on the answer is held at 2 to the power 30,
  // since a larger power of two does not fit a signed int.
  return depth >= 31 ? 1 << 30 : 1 << depth;
}

bool MonochromeDisplay() { return DisplayColourCount() == 2; }

void SetColourCountOverride(std::optional<int> colours) { colourOverride = colours; }

LocalTime Now() {
  if (clockOverride) return *clockOverride;
  // Date and time are taken from one reading, so they cannot fall on different sides of midnight.
  QDateTime now = QDateTime::currentDateTime();
  return {now.date().year(), now.date().month(), now.date().day(),
          now.time().hour(), now.time().minute(), now.time().second()};
}

void SetClockOverride(std::optional<LocalTime> moment) { clockOverride = moment; }

// The program runs detached, with its own folder as working directory, and is not waited for: true
// means it was started, not that it succeeded. Arguments go over as a list, so blanks inside one
// need no quoting.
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
    // A widget with a parent would otherwise be embedded in it; this flag makes it a window of its
    // own.
    setWindowFlags(Qt::Window);
    setWindowTitle("Kestrel Help");
    resize(640, 480);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape) {
      // Closing just hides the viewer, as it is not set to delete itself, and ShowHelp shows the
      // same one again.
      close();
      return;
    }
    QTextBrowser::keyPressEvent(e);
  }
};

// Becomes null by itself when the main window deletes its child viewer, so ShowHelp then makes a
// new one instead of using a dead pointer.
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
    // The outer max makes the left edge win when the viewer is wider than the screen. With room
    // from 0 to 1023 and a viewer 640 wide, a left edge of 500 is pulled back to 383.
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
  // The name is cut at its first dot: "guide.hlp" with context 12 looks for "\help\guide\12.html".
  // A name without a dot is used whole.
  std::string topic = ProgramPath("\\help\\" + stem + "\\" + std::to_string(context) + ".html");
  const bool made = !helpViewer;
  if (made) helpViewer = new HelpViewer(qt::DialogParent());
  HelpViewer* viewer = helpViewer.data();
  // Loading the topic by its address lets its links to other topics work.
  if (FileExists(topic))
    viewer->setSource(QUrl::fromLocalFile(QString::fromStdString(topic)));
  else
    viewer->setPlainText(QString("Help topic %1 is not installed.").arg(context));
  // A viewer already on screen keeps the place the user gave it; a new or closed one is centred
  // again.
  if (made || !viewer->isVisible()) PlaceHelpViewer(*viewer);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

HelpViewerInfo HelpViewerState() {
  HelpViewerInfo info;
  if (!QApplication::instance()) return info;
  // Counts all top-level text browsers, hidden ones too, so a second viewer made by mistake would
  // show up here.
  for (QWidget* widget : QApplication::allWidgets())
    if (dynamic_cast<QTextBrowser*>(widget) && widget->isWindow()) ++info.viewers;
  if (helpViewer && helpViewer->isVisible()) {
    const QRect frame = helpViewer->frameGeometry();
    info = {info.viewers, true, frame.x(), frame.y(), frame.width(), frame.height()};
  }
  return info;
}

void PressKeyInHelpViewer(int key) {
  if (!helpViewer) return;
  // 27 is the program's code for Esc, which Qt numbers differently. sendEvent delivers at once, so
  // the viewer has handled the key on return.
  QKeyEvent press(QEvent::KeyPress, key == 27 ? Qt::Key_Escape : key, Qt::NoModifier);
  QApplication::sendEvent(helpViewer.data(), &press);
}

std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& pattern) {
  if (const auto& hook = detail::ChooserHook())
    return hook({ChooserRequest::Kind::OpenFile, title, pattern});
  InitHost();
  std::string host = ResolveHostPath(pattern);
  QFileInfo info(QString::fromStdString(host));
  QString chosen = QFileDialog::getOpenFileName(qt::DialogParent(), qt::ToQ(title), info.absolutePath(),
                                                info.fileName() + ";;*");
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

std::optional<Colour> ChooseColour(Colour initial) {
  if (const auto& hook = detail::ChooserHook()) {
    // Room for the hash, six digits and the terminating zero.
    char start[8];
    std::snprintf(start, sizeof start, "#%06x", static_cast<unsigned>(initial.Rgb()));
    auto answer = hook({ChooserRequest::Kind::Colour, "Colour", start});
    if (!answer) return std::nullopt;
    // "#rrggbb"; a C-style number ("0xrrggbb") is taken too.
    const std::string& text = *answer;
    bool hash = !text.empty() && text[0] == '#';
    // After a hash the digits are read as hexadecimal; otherwise base 0 lets the prefix decide, so
    // "#ff8000" and "0xff8000" give the same colour. Text without digits gives 0, which is black.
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
