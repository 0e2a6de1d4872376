// QtEvents.cpp: the host's own part of the event queue on Qt: the
// application object, Esc presses noted anywhere in the program, and Qt's
// event loop run for the core's queue (HostBackEnd.h).
#include <QApplication>
#include <QKeyEvent>

#include "platform/HostBackEnd.h"
#include "platform/Windows.h"
#include "platform/qt/QtHost.h"

namespace platform {

namespace {

int hostArgc = 1;
char hostArg0[] = "orrery";
char* hostArgv[] = {hostArg0, nullptr};

// Notes Esc presses anywhere in the program for the polls of long reports.
class EscapeFilter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      NoteEscapePress();
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void InitHost(int& argc, char** argv) {
  if (QApplication::instance()) return;
  auto* app = new QApplication(argc, argv);
  app->installEventFilter(new EscapeFilter);
}

void InitHost() { InitHost(hostArgc, hostArgv); }

void HostProcessEvents() {
  if (QApplication::instance()) QApplication::processEvents();
}

void HostWaitForEvents() {
  QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace platform
