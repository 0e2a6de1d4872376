// KeyState.h: whether a modifier key is held at this moment.
//
// The installer asks at start whether Shift is held (it then draws no
// background picture). Tests can pin the answer. Plain C++ header; the Qt
// implementation is qt/QtKeyState.cpp.
#pragma once

#include <optional>

namespace platform {

bool ShiftKeyDown();
void SetShiftKeyOverride(std::optional<bool> down);

}  // namespace platform
