// HostBackEnd.h: what a host back end supplies to the platform's core, and
// what the core offers back to it.
//
// The platform has two back ends, chosen when a program is linked: qt/
// (windows on the desktop, Qt 6) and headless/ (no windows, for the text
// verbs, which then start without loading the GUI toolkit). What every host
// shares (the event queue, the Esc flag, the clock, the resource figures and
// the test overrides) lives once in the core (EventQueue.cpp, System.cpp);
// the core asks the back end for the host's own part through the Host*
// functions below. Not for subsystem code: only platform files include it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Events.h"

namespace platform {

// ---- Supplied by the back end -----------------------------------------------------

// Lets the host handle its pending work (input, repaints), queueing the
// program's events with PostEvent; returns without waiting.
void HostProcessEvents();
// Waits until the host has something to handle and handles it. A host that
// can never get input (headless) ends the program with a message instead of
// waiting for ever.
void HostWaitForEvents();
void HostBeep();
// Widgets the program has made (windows and controls), for the Gdi share.
std::int64_t HostWidgetCount();
// Bits per pixel of the screen.
int HostScreenDepth();

// ---- Offered by the core ----------------------------------------------------------

// Notes a press of Esc for EscapePressed (the host's key handling calls it).
void NoteEscapePress();
// The pointer source tests have set, empty when none.
const std::function<PointerState(int)>& PointerOverride();
// A canvas for windows that do not exist: draws nowhere (its size is 0 x 0).
class Canvas;
Canvas& NullCanvas();

}  // namespace platform
