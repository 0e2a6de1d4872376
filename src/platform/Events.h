// Events.h: the event queue of the program.
//
// Exports Event and WaitEvent: every user action (menu command, mouse press,
// close request, resize, paint, scroll, dialog control) arrives as one Event.
// The Qt side queues events from widgets and pumps Qt's own loop until one is
// queued. Also the 55 ms timer-tick wait that keeps handling host events, the
// Esc poll and the pointer state that the toolbar's press loop reads.
#pragma once

#include <functional>

namespace platform {

enum class EventKind {
  None, MouseDown, CloseRequest, Maximized, Minimized, Restored, Resized,
  Moved, Paint, Command, Scroll, Control, Key
};

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };

// What happened to a dialog control.
// FocusGained: the user moved into an edit field with the mouse or Tab.
enum class ControlNotice { Clicked, EnterPressed, SelectionChanged, DoubleClicked, TextChanged, FocusGained };

struct Event {
  EventKind kind = EventKind::None;
  int window = 0;        // window number (1 toolbar strip, 2.. content, 31 main)
  int id = 0;            // command or control identifier
  int dialog = 0;        // dialog handle for Control events
  ControlNotice notice = ControlNotice::Clicked;
  int x = 0, y = 0;      // pointer position in the window's client area
  bool leftButton = false;
  bool vertical = true;  // scroll bar
  ScrollCode scroll = ScrollCode::LineDown;
  int scrollPos = 0;
  int key = 0;           // Key: the character in capitals, 27 for Esc, 32 for space
};

// Blocks until an event is queued and returns it. In unattended mode (tests)
// an empty queue calls the idle handler instead of blocking.
Event WaitEvent();
// Takes the next queued event without waiting; false when there is none.
bool PollEvent(Event& event);
void PostEvent(const Event& event);
// Lets the host handle its own pending work (repaints) without taking events.
void ProcessHostEvents();

// Unattended mode: WaitEvent never blocks; when nothing is queued it calls
// the handler, which must queue an event or throw.
void SetIdleHandler(std::function<void()> handler);

// Waits ticks x 55 ms while host events are still handled.
void WaitTicks(int ticks);
void SetTickMilliseconds(int milliseconds);  // test override (default 55)

// True once when Esc was pressed since the last call and since the last
// command was taken from the queue: a press before a command was chosen
// never ends that command's work.
bool EscapePressed();
void PressEscapeForTest();

struct PointerState {
  int x = 0, y = 0;        // in the given window's client area
  bool leftDown = false;
};
PointerState Pointer(int window);
void SetPointerOverride(std::function<PointerState(int window)> source);

}  // namespace platform
