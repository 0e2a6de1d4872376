// HeadlessTest.cpp: the windowless back end that orrery's text verbs run on.
//
// A program without windows must never hang and never lose a message: an
// alert box is written to the standard error and answered with its default
// button, a wait for input that cannot come ends the program with a
// message, and a canvas given for a window (a printer page) is still the
// one drawn on.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Windows.h"

namespace {

TEST(Headless, AnAlertBoxIsWrittenToStandardErrorAndAnswersItsDefault) {
  struct Row {
    const char* id;
    const char* text;
    int defaultButton;
    const char* buttons;
    int answer;
    const char* written;
  } rows[] = {
      {"lines", " File X||Does Not Exist! ", 1, "&OK", 1, "orrery: File X\norrery: Does Not Exist!\n"},
      {"second button", "Do You Wish to Edit | the Mirror File?", 2, "&Yes|&No", 2,
       "orrery: Do You Wish to Edit\norrery: the Mirror File?\n"},
      {"no default", "Date Error?", 0, "&OK", 1, "orrery: Date Error?\n"},
  };
  for (const Row& row : rows) {
    testing::internal::CaptureStderr();
    const int answer = platform::AlertBox(1, row.text, row.defaultButton, row.buttons);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), row.written) << row.id;
    EXPECT_EQ(answer, row.answer) << row.id;
  }
}

TEST(Headless, QueuedEventsComeBackInOrder) {
  platform::Event first, second;
  first.kind = platform::EventKind::Command;
  first.id = 7;
  second.kind = platform::EventKind::Paint;
  second.window = 2;
  platform::PostEvent(first);
  platform::PostEvent(second);
  EXPECT_EQ(platform::WaitEvent().id, 7);
  EXPECT_EQ(platform::WaitEvent().window, 2);
  platform::Event none;
  EXPECT_FALSE(platform::PollEvent(none));
}

TEST(HeadlessDeathTest, WaitingForInputThatCannotComeEndsTheProgram) {
  EXPECT_EXIT(platform::WaitEvent(), testing::ExitedWithCode(3), "without windows cannot get");
}

TEST(Headless, NoWindowIsMadeButARedirectedCanvasIsDrawnOn) {
  EXPECT_FALSE(platform::CreateContentWindow(2, "Win.1", 0, 0, 300, 200));
  EXPECT_FALSE(platform::WindowExists(2));
  platform::RecordingCanvas page(600, 800);
  platform::RedirectWindowOutput(2, &page);
  platform::WindowCanvas(2).Line(0, 0, 10, 10);
  ASSERT_EQ(page.Primitives().size(), 1u);
  platform::RedirectWindowOutput(2, nullptr);
  EXPECT_EQ(platform::WindowCanvas(2).Width(), 0);
}

TEST(Headless, AnImageCanvasGivesABlankImageOfItsSize) {
  auto canvas = platform::CreateImageCanvas(40, 30, platform::Colour{10, 20, 30});
  canvas->Line(0, 0, 39, 29);
  const platform::Bitmap image = platform::CanvasImage(*canvas);
  EXPECT_EQ(image.Width(), 40);
  EXPECT_EQ(image.Height(), 30);
  EXPECT_EQ(image.Pixel(20, 15), (platform::Colour{10, 20, 30}));
}

}  // namespace
