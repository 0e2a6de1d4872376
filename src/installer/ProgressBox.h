// ProgressBox.h: the pictures of the installer's dialogs: the copying
// dialog's progress box and the installer's icon.
//
// Inside a frame inset 4 pixels the interior is white; the filled part is
// value / 1000 of the inner width, inverted line by line with an XOR pen of
// red 127, green 127, blue 0; the text round(value / 10) + "%" is centred
// in blue on a transparent background, drawn over the filled part so it
// stays readable; the 5-pixel frame is button shadow
// (grey 128) on the bottom and right and button face (grey 192) on the top
// and left. Value in per mille, clamped to 0..1000.
#pragma once

#include "platform/Canvas.h"

namespace installer {

void PaintProgressBox(platform::Canvas& canvas, int perMille);

// The installer's icon ("KVXINSTALL"): a gold wheel of twelve spokes on navy,
// drawn to the canvas's size; dialogs show it at their icon place.
void PaintInstallerIcon(platform::Canvas& canvas);

}  // namespace installer
