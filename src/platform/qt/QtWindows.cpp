// QtWindows.cpp: the main window (an MDI frame), the toolbar strip and the
// content windows with their backing images, on Qt Widgets.
//
// Host events become program events: a close request, a change of window
// state, a resize, a move, a mouse press, a first show (Paint) and scroll bar
// actions are queued for WaitEvent. The host repaints from the backing image
// on its own, so covering and uncovering a window costs the program nothing.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/HostBackEnd.h"
#include "platform/Windows.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtHost.h"

namespace platform {

namespace {

// Window numbers are turned into Qt widgets here, and the widgets' host events into queued program
// events. The toolbar strip and the content windows draw through a canvas onto a backing image,
// which paintEvent copies to the screen; the strip is held by one pointer, the content windows in
// a map by number. CreateMainWindow has to come first, since strip and content windows are made
// inside its MDI area and are refused without it. Drawing for a window starts at WindowCanvas,
// which may hand out a redirected canvas instead, and RefreshWindow asks for the repaint. The main
// area behind the windows has its own image, shown as the area's background brush.
Event MakeEvent(EventKind kind, int window) {
  Event event;
  event.kind = kind;
  event.window = window;
  return event;
}

// A widget showing a backing image, used by the strip and content windows.
class ImageView : public QWidget {
 public:
  ImageView(int number, QWidget* parent) : QWidget(parent), number_(number), canvas_(&image_, 0, 0) {
    // Tells Qt not to clear the widget before a paint, which avoids flicker; paintEvent must
    // therefore cover the whole widget with the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
  }

  qt::QtCanvas& Surface() { return canvas_; }
  const QImage& Image() const { return image_; }

  // Makes the backing image match the client size, keeping what it shows.
  void FitImage() {
    // The image is kept in device pixels and the canvas in logical ones: a 300 x 200 view at ratio
    // 1.5 gets a 450 x 300 image and a 300 x 200 canvas. A side of 0 is raised to 1, because a
    // QImage without area is null and can't be painted on.
    QSize logical = size().expandedTo(QSize(1, 1));
    qreal ratio = devicePixelRatioF();
    if (!image_.isNull() && image_.size() == logical * ratio) return;
    QImage fresh(logical * ratio, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(Qt::white);
    // The old picture goes to the top left. Area gained by growing stays white, and what falls
    // outside a smaller image is lost.
    if (!image_.isNull()) QPainter(&fresh).drawImage(0, 0, image_);
    image_ = fresh;
    // The image object keeps its address but has new pixels and perhaps a new size, so the canvas
    // is given its device again.
    canvas_.SetDevice(&image_, logical.width(), logical.height());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }
  void resizeEvent(QResizeEvent*) override { FitImage(); }
  void keyPressEvent(QKeyEvent* e) override {
    Event event = MakeEvent(EventKind::Key, number_);
    // Esc is posted as 27; other keys as the upper-case Latin-1 code of their first character, so
    // 'q' arrives as 81. A character outside Latin-1 gives 0 and is not posted.
    if (e->key() == Qt::Key_Escape) event.key = 27;
    else if (!e->text().isEmpty()) event.key = e->text().toUpper().at(0).toLatin1();
    if (event.key != 0) PostEvent(event);
  }
  void mousePressEvent(QMouseEvent* e) override {
    Event event = MakeEvent(EventKind::MouseDown, number_);
    event.x = e->position().toPoint().x();
    event.y = e->position().toPoint().y();
    event.leftButton = e->button() == Qt::LeftButton;
    PostEvent(event);
  }

 private:
  int number_;
  QImage image_;
  qt::QtCanvas canvas_;
};

class ContentWindow : public QMdiSubWindow {
 public:
  ContentWindow(int number, QWidget* parent) : QMdiSubWindow(parent), number_(number) {
    // The contents map holds plain pointers, so Qt must not delete a window on its own when it
    // closes; DestroyWindow and CloseMainWindow do that.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* frame = new QWidget;
    view_ = new ImageView(number, frame);
    vbar_ = new QScrollBar(Qt::Vertical, frame);
    hbar_ = new QScrollBar(Qt::Horizontal, frame);
    vbar_->hide();
    hbar_->hide();
    Connect(vbar_, true);
    Connect(hbar_, false);
    setWidget(frame);
  }

  ImageView* View() { return view_; }
  QScrollBar* Bar(bool vertical) { return vertical ? vbar_ : hbar_; }
  // Shares the frame between the view and the visible scroll bars; a hidden bar takes no room. In
  // a 400 x 300 frame with a vertical bar 16 wide alone, the view gets 384 x 300. Call it after a
  // bar is shown or hidden, as SetScrollBar does, or the view keeps its old size.
  void Layout() {
    QWidget* frame = widget();
    int vw = vbar_->isVisible() ? vbar_->sizeHint().width() : 0;
    int hh = hbar_->isVisible() ? hbar_->sizeHint().height() : 0;
    view_->setGeometry(0, 0, frame->width() - vw, frame->height() - hh);
    vbar_->setGeometry(frame->width() - vw, 0, vw, frame->height() - hh);
    hbar_->setGeometry(0, frame->height() - hh, frame->width() - vw, hh);
    view_->FitImage();
  }
  // Set while the program itself creates or destroys the window, so that the resulting moves and
  // sizes are not posted as if the user had made them. It does not hold back state changes or
  // close requests.
  bool quietResize = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    // The window stays open after the user's click: the program gets a CloseRequest and decides,
    // calling DestroyWindow if it agrees.
    e->ignore();
    PostEvent(MakeEvent(EventKind::CloseRequest, number_));
  }
  void resizeEvent(QResizeEvent* e) override {
    QMdiSubWindow::resizeEvent(e);
    Layout();
    if (!quietResize) PostEvent(MakeEvent(EventKind::Resized, number_));
  }
  void moveEvent(QMoveEvent* e) override {
    QMdiSubWindow::moveEvent(e);
    if (!quietResize) PostEvent(MakeEvent(EventKind::Moved, number_));
  }
  void changeEvent(QEvent* e) override {
    QMdiSubWindow::changeEvent(e);
    // Other changes, such as activation or a new title, arrive here too and must not be posted.
    // Minimised is tested before maximised, and neither of them means restored.
    if (e->type() != QEvent::WindowStateChange) return;
    if (isMinimized()) PostEvent(MakeEvent(EventKind::Minimized, number_));
    else if (isMaximized()) PostEvent(MakeEvent(EventKind::Maximized, number_));
    else PostEvent(MakeEvent(EventKind::Restored, number_));
  }

 private:
  void Connect(QScrollBar* bar, bool vertical) {
    // actionTriggered reports what the user does with the bar; a setValue from SetScrollBar does
    // not raise it, so the program gets no Scroll event for its own update.
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [this, bar, vertical](int action) {
      Event event = MakeEvent(EventKind::Scroll, number_);
      event.vertical = vertical;
      switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: event.scroll = ScrollCode::LineDown; break;
        case QAbstractSlider::SliderSingleStepSub: event.scroll = ScrollCode::LineUp; break;
        case QAbstractSlider::SliderPageStepAdd: event.scroll = ScrollCode::PageDown; break;
        case QAbstractSlider::SliderPageStepSub: event.scroll = ScrollCode::PageUp; break;
        case QAbstractSlider::SliderToMinimum: event.scroll = ScrollCode::Top; break;
        case QAbstractSlider::SliderToMaximum: event.scroll = ScrollCode::Bottom; break;
        // Dragging the slider ends up here, as does any action not named above.
        default: event.scroll = ScrollCode::Thumb; break;
      }
      // When this signal comes, Qt has moved the slider position but not yet the value, so value()
      // would still give the old place.
      event.scrollPos = bar->sliderPosition();
      PostEvent(event);
    });
  }

  int number_;
  ImageView* view_;
  QScrollBar* vbar_;
  QScrollBar* hbar_;
};

class MainFrame : public QMainWindow {
 protected:
  void closeEvent(QCloseEvent* e) override {
    // As with a content window, closing is left to the program, which ends the frame through
    // CloseMainWindow.
    e->ignore();
    PostEvent(MakeEvent(EventKind::CloseRequest, kMainWindow));
  }
};

MainFrame* mainFrame = nullptr;
QMdiArea* mdiArea = nullptr;
const QColor kMainAreaGrey(128, 128, 128);   // the client area behind the content windows
ImageView* strip = nullptr;
std::map<int, ContentWindow*> contents;

ContentWindow* Content(int number) {
  auto it = contents.find(number);
  return it == contents.end() ? nullptr : it->second;
}

ImageView* View(int number) {
  if (number == kToolbarWindow) return strip;
  ContentWindow* w = Content(number);
  return w ? w->View() : nullptr;
}

}  // namespace

namespace qt {
QMainWindow* MainWindow() { return mainFrame; }
QMdiArea* MdiArea() { return mdiArea; }
// Null until CreateMainWindow has run, and a dialog opened then simply has no parent.
QWidget* DialogParent() { return mainFrame; }
}  // namespace qt

Size ScreenSize() {
  InitHost();
  QScreen* screen = QGuiApplication::primaryScreen();
  QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  return {r.width(), r.height()};
}

void CreateMainWindow(const std::string& caption, int x, int y, int width, int height) {
  InitHost();
  mainFrame = new MainFrame;
  mainFrame->setWindowTitle(qt::ToQ(caption));
  mdiArea = new QMdiArea;
  mdiArea->setBackground(kMainAreaGrey);
  // The frame takes ownership of the MDI area; from here on mdiArea is a borrowed pointer.
  mainFrame->setCentralWidget(mdiArea);
  mainFrame->setGeometry(x, y, width, height);
}

void ShowMainWindowMaximized() {
  if (!mainFrame) return;
  mainFrame->showMaximized();
  // Lets the pending size change be handled, so that a MainClientSize call right after this can
  // see the maximised area.
  QApplication::processEvents();
}

void SetProgramIcon(const Bitmap& icon) {
  InitHost();
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(qt::ToQImage(icon))));
}

std::string MainWindowCaption() { return mainFrame ? qt::FromQ(mainFrame->windowTitle()) : std::string(); }

Size MainClientSize() {
  // Without a main window the usable screen stands in, so early layout sums still get a size.
  if (!mdiArea) return ScreenSize();
  return {mdiArea->width(), mdiArea->height()};
}

bool MainWindowVisible() { return mainFrame && mainFrame->isVisible(); }

void CloseMainWindow() {
  // Content windows and strip go before the frame. They are its descendants, so deleting the frame
  // first would destroy them too and leave these pointers dangling. The MDI area goes with the
  // frame, and its pointer is just cleared.
  for (auto& [number, window] : contents) delete window;
  contents.clear();
  delete strip;
  strip = nullptr;
  delete mainFrame;
  mainFrame = nullptr;
  mdiArea = nullptr;
}

void CreateStripWindow(int number, int x, int y, int width, int height) {
  if (!mdiArea || number != kToolbarWindow) return;
  delete strip;
  // The strip is a plain child of the MDI area, not a sub-window. It therefore lies among the
  // content windows in the stacking order and is raised again after one is created or brought to
  // the top.
  strip = new ImageView(number, mdiArea);
  strip->setGeometry(x, y, width, height);
  strip->FitImage();
  strip->show();
  strip->raise();
}

bool CreateContentWindow(int number, const std::string& caption, int x, int y,
                         int width, int height) {
  // A number already in use is refused with false, and the existing window is left as it is.
  if (!mdiArea || Content(number)) return false;
  auto* window = new ContentWindow(number, mdiArea);
  // Quiet until the layout is done: placing and showing the window would otherwise queue Moved and
  // Resized events before the program has seen its first Paint.
  window->quietResize = true;
  window->setWindowTitle(qt::ToQ(caption));
  mdiArea->addSubWindow(window);
  window->setGeometry(x, y, width, height);
  contents[number] = window;
  window->show();
  window->Layout();
  window->View()->setFocus();   // keys go to the newest window
  window->quietResize = false;
  if (strip && strip->isVisible()) strip->raise();
  PostEvent(MakeEvent(EventKind::Paint, number));
  return true;
}

void DestroyWindow(int number) {
  if (number == kToolbarWindow) {
    delete strip;
    strip = nullptr;
    return;
  }
  ContentWindow* window = Content(number);
  if (!window) return;
  // Out of the map first, so that a lookup by number no longer finds the window while it is being
  // taken apart.
  contents.erase(number);
  window->quietResize = true;
  mdiArea->removeSubWindow(window);
  delete window;
}

bool WindowExists(int number) { return View(number) != nullptr; }

void SetWindowCaption(int number, const std::string& caption) {
  if (ContentWindow* w = Content(number)) w->setWindowTitle(qt::ToQ(caption));
}

std::string WindowCaption(int number) {
  ContentWindow* w = Content(number);
  return w ? qt::FromQ(w->windowTitle()) : std::string();
}

void ShowWindow(int number, bool shown) {
  QWidget* w = number == kToolbarWindow ? static_cast<QWidget*>(strip) : Content(number);
  if (!w) return;
  w->setVisible(shown);
  if (shown) w->raise();
}

bool WindowShown(int number) {
  QWidget* w = number == kToolbarWindow ? static_cast<QWidget*>(strip) : Content(number);
  return w && w->isVisible();
}

bool IsMinimized(int number) {
  ContentWindow* w = Content(number);
  return w && w->isMinimized();
}

bool IsMaximized(int number) {
  ContentWindow* w = Content(number);
  return w && w->isMaximized();
}

void MinimizeWindow(int number) {
  if (ContentWindow* w = Content(number)) w->showMinimized();
}

void MaximizeWindow(int number) {
  if (ContentWindow* w = Content(number)) w->showMaximized();
}

void RestoreWindow(int number) {
  if (ContentWindow* w = Content(number)) w->showNormal();
}

void ResizeWindow(int number, int width, int height) {
  if (ContentWindow* w = Content(number)) w->resize(width, height);
}

void BringToTop(int number) {
  if (number == kToolbarWindow) {
    if (strip) strip->raise();
    return;
  }
  if (ContentWindow* w = Content(number)) {
    mdiArea->setActiveSubWindow(w);
    w->raise();
    w->View()->setFocus();
    if (strip && strip->isVisible()) strip->raise();
  }
}

int TopWindow() {
  if (!mdiArea) return 0;
  auto order = mdiArea->subWindowList(QMdiArea::StackingOrder);
  // Qt lists the sub-windows from bottom to top, so the search runs backwards and the first one
  // found in the map is the top one. 0 means there is none; the strip is never reported, as it is
  // not a sub-window.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (auto& [number, window] : contents)
      if (window == *it) return number;
  return 0;
}

void ArrangeIcons() {
  if (!mdiArea) return;
  // Minimised windows line up along the bottom of the client area.
  int x = 0;
  for (auto& [number, window] : contents) {
    if (!window->isMinimized()) continue;
    QSize size = window->size();
    // Icons form one row from the left in order of window number: three that are 160 wide land at
    // x = 0, 160 and 320.
    window->move(x, mdiArea->height() - size.height());
    x += size.width();
  }
}

Point WindowPosition(int number) {
  QWidget* w = number == kToolbarWindow ? static_cast<QWidget*>(strip) : Content(number);
  if (!w) return {};
  return {w->x(), w->y()};
}

Size WindowOuterSize(int number) {
  QWidget* w = number == kToolbarWindow ? static_cast<QWidget*>(strip) : Content(number);
  if (!w) return {};
  return {w->width(), w->height()};
}

// The drawing area alone, without the window's frame or any visible scroll bar; WindowOuterSize
// gives the size with them.
Size ClientSize(int number) {
  ImageView* view = View(number);
  if (!view) return {};
  return {view->width(), view->height()};
}

namespace {

QImage mainAreaImage;
std::unique_ptr<qt::QtCanvas> mainAreaCanvas;

}  // namespace

Canvas& MainAreaCanvas() {
  if (!mdiArea) return NullCanvas();
  const QSize size = mdiArea->viewport()->size().expandedTo(QSize(1, 1));
  // A changed viewport size starts a fresh grey image and a new canvas, dropping what was drawn. A
  // reference from an earlier call is then dead, so fetch the canvas anew for each round of
  // drawing.
  if (!mainAreaCanvas || mainAreaImage.size() != size) {
    mainAreaImage = QImage(size, QImage::Format_RGB32);
    mainAreaImage.fill(kMainAreaGrey);
    mainAreaCanvas = std::make_unique<qt::QtCanvas>(&mainAreaImage, size.width(), size.height());
  }
  return *mainAreaCanvas;
}

void RefreshMainArea() {
  // The brush holds the picture as it is at this moment; later drawing on the canvas shows after
  // another call.
  if (mdiArea && !mainAreaImage.isNull()) mdiArea->setBackground(QBrush(mainAreaImage));
}

void ClearMainArea() {
  // The image is cleared along with the screen, or the next RefreshMainArea would bring the old
  // drawing back.
  if (!mainAreaImage.isNull()) mainAreaImage.fill(kMainAreaGrey);
  if (mdiArea) mdiArea->setBackground(kMainAreaGrey);
}

Bitmap MainAreaImage() { return mainAreaImage.isNull() ? Bitmap() : qt::FromQImage(mainAreaImage); }

namespace {
int redirectedWindow = 0;
Canvas* redirectedCanvas = nullptr;
}  // namespace

// Sends one window's drawing to another canvas, for one window at a time; a null canvas ends it.
// The canvas is borrowed and must outlive the redirection.
void RedirectWindowOutput(int number, Canvas* canvas) {
  redirectedWindow = canvas ? number : 0;
  redirectedCanvas = canvas;
}

Canvas& WindowCanvas(int number) {
  // Tested before the window is looked up, so redirected drawing works even when no such window
  // exists.
  if (redirectedCanvas && number == redirectedWindow) return *redirectedCanvas;
  ImageView* view = View(number);
  if (!view) return NullCanvas();
  view->FitImage();
  return view->Surface();
}

Bitmap WindowImage(int number) {
  ImageView* view = View(number);
  if (!view) return {};
  QImage image = view->Image();
  // Brings the picture back to logical size: at ratio 2 a 300 x 200 view holds 600 x 400 pixels
  // and is returned as 300 x 200. WindowDeviceImage returns all the pixels.
  if (image.devicePixelRatio() != 1.0) image = image.scaled(view->size());
  return qt::FromQImage(image);
}

Bitmap WindowDeviceImage(int number) {
  ImageView* view = View(number);
  return view ? qt::FromQImage(view->Image()) : Bitmap();
}

void RefreshWindow(int number) {
  // update() just schedules a repaint; several calls before the event loop runs are merged into
  // one.
  if (ImageView* view = View(number)) view->update();
}

namespace {
class OwnedImageCanvas : public qt::QtCanvas {
 public:
  OwnedImageCanvas(int width, int height, Colour fill)
      : qt::QtCanvas(static_cast<QPaintDevice*>(nullptr), width, height), image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32) {
    image_.fill(QColor(fill.r, fill.g, fill.b));
    SetDevice(&image_, width, height);
  }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};
}  // namespace

std::unique_ptr<Canvas> CreateImageCanvas(int width, int height, Colour fill) {
  InitHost();
  return std::make_unique<OwnedImageCanvas>(width, height, fill);
}

// Recognises canvases made by CreateImageCanvas and gives null for any other kind. The image
// belongs to the canvas and lives no longer than it does.
const QImage* qt::ImageCanvasSurface(Canvas& canvas) {
  auto* owned = dynamic_cast<OwnedImageCanvas*>(&canvas);
  return owned ? &owned->Image() : nullptr;
}

Bitmap CanvasImage(Canvas& imageCanvas) {
  const QImage* image = qt::ImageCanvasSurface(imageCanvas);
  return image ? qt::FromQImage(*image) : Bitmap();
}

void SetScrollBar(int number, bool vertical, int minimum, int maximum, int position, bool visible) {
  ContentWindow* w = Content(number);
  if (!w) return;
  QScrollBar* bar = w->Bar(vertical);
  // The range is set before the position, because Qt clamps a value to the range in force at that
  // time: moving to 80 while the maximum is still 50 would stop at 50.
  bar->setRange(minimum, maximum);
  bar->setValue(position);
  bar->setVisible(visible);
  w->Layout();
}

PointerState Pointer(int window) {
  if (PointerOverride()) return PointerOverride()(window);
  PointerState state;
  state.leftDown = QApplication::mouseButtons() & Qt::LeftButton;
  if (ImageView* view = View(window)) {
    // Relative to the view's top left corner, so the position is negative or beyond the client
    // size when the pointer is outside.
    QPoint local = view->mapFromGlobal(QCursor::pos());
    state.x = local.x();
    state.y = local.y();
  }
  return state;
}

}  // namespace platform
