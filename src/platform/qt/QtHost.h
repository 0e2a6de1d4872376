// QtHost.h: shared internals of the Qt implementation of the host layer.
//
// Not for subsystem code: only files in src/platform/qt/ include it.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Events.h"

class QMainWindow;
class QMdiArea;
class QWidget;
class QImage;

namespace platform::qt {

// Program strings are 8-bit ANSI (Latin-1) text.
inline QString ToQ(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toLatin1().toStdString(); }

QMainWindow* MainWindow();          // null before CreateMainWindow
QMdiArea* MdiArea();                // null before CreateMainWindow
QWidget* DialogParent();            // the main window when it exists
QImage ToQImage(const Bitmap& bitmap);
Bitmap FromQImage(const QImage& image);
// The image a canvas of CreateImageCanvas draws on; null for any other.
const QImage* ImageCanvasSurface(Canvas& canvas);

}  // namespace platform::qt
