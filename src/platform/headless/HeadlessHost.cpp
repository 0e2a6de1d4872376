// HeadlessHost.cpp: the host's own part of the core for a program without
// windows (HostBackEnd.h): no input ever arrives, nothing sounds, no widget
// is made, and the screen is a nominal one.
//
// A text verb never waits for input; if its code ever did, there is no one
// to answer, so the program says so and ends instead of hanging.
#include <cstdio>
#include <cstdlib>

#include "platform/HostBackEnd.h"
#include "platform/Windows.h"

namespace platform {

void InitHost(int&, char**) {}
void InitHost() {}

void HostProcessEvents() {}

void HostWaitForEvents() {
  std::fputs("orrery: this command waited for input, which a program without windows cannot get\n", stderr);
  std::exit(3);
}

void HostBeep() {}

std::int64_t HostWidgetCount() { return 0; }

// The depth of a colour screen: the program takes its colour variants.
int HostScreenDepth() { return 24; }

// The smallest screen the program lays its dialogs out for; they are
// placed on it but never shown.
Size ScreenSize() { return {640, 480}; }

PointerState Pointer(int window) {
  if (PointerOverride()) return PointerOverride()(window);
  return {};
}

}  // namespace platform
