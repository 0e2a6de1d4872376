// EventQueue.cpp: the program's event queue (Events.h) as every host shares
// it: the queue, the unattended mode's idle handler, the tick wait, the Esc
// flag and the pointer override. The host fills the queue from its own
// input when the core asks it to (HostProcessEvents, HostWaitForEvents).
#include <chrono>
#include <deque>
#include <thread>

#include "platform/Events.h"
#include "platform/HostBackEnd.h"

namespace platform {

namespace {

std::deque<Event> queue;
std::function<void()> idleHandler;
std::function<PointerState(int)> pointerOverride;
int tickMilliseconds = 55;
bool escapePressed = false;

}  // namespace

bool PollEvent(Event& event) {
  if (queue.empty()) HostProcessEvents();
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
      HostWaitForEvents();
    }
  }
  return event;
}

void PostEvent(const Event& event) { queue.push_back(event); }

void ProcessHostEvents() { HostProcessEvents(); }

void SetIdleHandler(std::function<void()> handler) { idleHandler = std::move(handler); }

void WaitTicks(int ticks) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::milliseconds(static_cast<long long>(ticks) * tickMilliseconds);
  while (Clock::now() < end) {
    HostProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void SetTickMilliseconds(int milliseconds) { tickMilliseconds = milliseconds; }

bool EscapePressed() {
  HostProcessEvents();
  bool pressed = escapePressed;
  escapePressed = false;
  return pressed;
}

void PressEscapeForTest() { escapePressed = true; }

void NoteEscapePress() { escapePressed = true; }

void SetPointerOverride(std::function<PointerState(int)> source) {
  pointerOverride = std::move(source);
}

const std::function<PointerState(int)>& PointerOverride() { return pointerOverride; }

}  // namespace platform
