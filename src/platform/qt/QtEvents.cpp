// QtEvents.cpp: the event queue, the tick wait, Esc and the pointer on Qt.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>
#include <deque>

#include "platform/Windows.h"
#include "platform/qt/QtHost.h"

namespace platform {

namespace {

std::deque<Event> queue;
std::function<void()> idleHandler;
std::function<PointerState(int)> pointerOverride;
int tickMilliseconds = 55;
bool escapePressed = false;
int hostArgc = 1;
char hostArg0[] = "orrery";
char* hostArgv[] = {hostArg0, nullptr};

// Notes Esc presses anywhere in the program for the polls of long reports.
class EscapeFilter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      escapePressed = true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

namespace qt {
void Queue(const Event& event) { queue.push_back(event); }
}  // namespace qt

void InitHost(int& argc, char** argv) {
  if (QApplication::instance()) return;
  auto* app = new QApplication(argc, argv);
  app->installEventFilter(new EscapeFilter);
}

void InitHost() { InitHost(hostArgc, hostArgv); }

bool PollEvent(Event& event) {
  if (queue.empty()) QApplication::processEvents();
  if (queue.empty()) return false;
  event = queue.front();
  queue.pop_front();
  // A command starts afresh: an Esc pressed before it was chosen (closing a
  // dialog, say) is not a press its polls should see.
  if (event.kind == EventKind::Command) escapePressed = false;
  return true;
}

Event WaitEvent() {
  Event event;
  while (!PollEvent(event)) {
    if (idleHandler) {
      idleHandler();
    } else {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  return event;
}

void PostEvent(const Event& event) { queue.push_back(event); }

void ProcessHostEvents() { QApplication::processEvents(); }

void SetIdleHandler(std::function<void()> handler) { idleHandler = std::move(handler); }

void WaitTicks(int ticks) {
  QElapsedTimer timer;
  timer.start();
  const qint64 total = static_cast<qint64>(ticks) * tickMilliseconds;
  while (timer.elapsed() < total) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

void SetTickMilliseconds(int milliseconds) { tickMilliseconds = milliseconds; }

bool EscapePressed() {
  QApplication::processEvents();
  bool pressed = escapePressed;
  escapePressed = false;
  return pressed;
}

void PressEscapeForTest() { escapePressed = true; }

void SetPointerOverride(std::function<PointerState(int)> source) {
  pointerOverride = std::move(source);
}

namespace qt {
const std::function<PointerState(int)>& PointerOverride() { return pointerOverride; }
}  // namespace qt

}  // namespace platform
