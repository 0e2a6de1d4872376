// StatusWindow.cpp: the Qt implementation of StatusWindow.h.
//
// A QWidget with a QLabel, light grey (192, 192, 192) background, font
// "MS Sans Serif" with a sans-serif fallback, 420 x 110 logical pixels,
// centred on the primary screen. When no QApplication exists one is made here
// (and destroyed by CloseStatusWindow); when no display is reachable (no
// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) no window is made, since Qt
// would end the process.
#include "platform/StatusWindow.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

constexpr int kWidthPx = 420;
constexpr int kHeightPx = 110;
constexpr int kFontPoints = 10;

std::unique_ptr<QApplication> ownApplication;
std::unique_ptr<QWidget> statusWindow;

bool HasEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

bool DisplayReachable() {
  return HasEnv("QT_QPA_PLATFORM") || HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY");
}

// The application object, made here when the program has none.
bool EnsureApplication() {
  if (QApplication::instance()) return true;
  if (!DisplayReachable()) return false;
  static int argc = 1;
  static char name[] = "userprep";
  static char* argv[] = {name, nullptr};
  ownApplication = std::make_unique<QApplication>(argc, argv);
  return true;
}

QFont StatusFont() {
  QFont font(QStringLiteral("MS Sans Serif"), kFontPoints);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void DestroyWindow() {
  if (!statusWindow) return;
  statusWindow->close();
  statusWindow.reset();
  QCoreApplication::processEvents();
}

void CentreOnScreen(QWidget& window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  window.move(area.center() - QPoint(kWidthPx / 2, kHeightPx / 2));
}

}  // namespace

void ShowStatusWindow(const std::string& caption, const std::string& text) {
  DestroyWindow();
  if (!EnsureApplication()) return;
  statusWindow = std::make_unique<QWidget>();
  statusWindow->setWindowTitle(QString::fromStdString(caption));
  QPalette palette = statusWindow->palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
  statusWindow->setPalette(palette);
  statusWindow->setAutoFillBackground(true);
  auto* label = new QLabel(QString::fromStdString(text), statusWindow.get());
  label->setFont(StatusFont());
  label->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(statusWindow.get());
  layout->addWidget(label);
  statusWindow->setFixedSize(kWidthPx, kHeightPx);
  CentreOnScreen(*statusWindow);
  statusWindow->show();
  statusWindow->raise();
}

void PumpEvents(int times) {
  if (!QCoreApplication::instance()) return;
  for (int i = 0; i < times; ++i) QCoreApplication::processEvents();
}

void CloseStatusWindow() {
  DestroyWindow();
  ownApplication.reset();
}

}  // namespace platform
