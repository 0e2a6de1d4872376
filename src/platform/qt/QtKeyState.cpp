// QtKeyState.cpp: the held modifier keys from Qt (see KeyState.h).
#include <QGuiApplication>

#include "platform/KeyState.h"

namespace platform {

namespace {
std::optional<bool> shiftOverride;
}  // namespace

bool ShiftKeyDown() {
  if (shiftOverride) return *shiftOverride;
  if (!QGuiApplication::instance()) return false;
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void SetShiftKeyOverride(std::optional<bool> down) { shiftOverride = down; }

}  // namespace platform
