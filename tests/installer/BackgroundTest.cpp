// BackgroundTest.cpp: the background window: the blue gradient in 65 bands,
// the picture centred at the top, a corrupt picture reported and left out,
// and Exit in the install dialog ending the sequence without installing.
#include <gtest/gtest.h>

#include "InstallerTestSupport.h"
#include "installer/InstallerWindows.h"
#include "platform/Bitmap.h"
#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/Windows.h"

namespace {

using installer::Installer;
using namespace installer_test;

// Runs the installer's windows on a script and picture written to a temporary disk and examines
// the background behind the install dialog. Each test writes its files, reads the script in the
// Scan pass, starts the host and only then opens the windows. The background is closed by the time
// RunInstallerWindows returns, so it is looked at from the dialog's handler, which then presses
// Exit to end the run.
constexpr int kBackground = 2;

// Builds a one-colour, 24-bit bitmap file in memory. The pixels begin at byte 54, after headers of
// 14 and 40 bytes, and le writes each number low byte first. All rows are alike, so their order in
// the file does not matter.
std::string Bmp24(int width, int height, platform::Colour colour) {
  auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // Rows are padded to a multiple of four bytes: width 40 needs 120 and gets 120, width 41 needs
  // 123 and gets 124.
  int row = (width * 3 + 3) / 4 * 4;
  std::string pixels;
  for (int y = 0; y < height; ++y) {
    std::string line;
    for (int x = 0; x < width; ++x) line += {static_cast<char>(colour.b), static_cast<char>(colour.g), static_cast<char>(colour.r)};
    line.resize(static_cast<std::size_t>(row), '\0');
    pixels += line;
  }
  return "BM" + le(54 + static_cast<std::uint32_t>(pixels.size()), 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(width, 4) +
         le(height, 4) + le(1, 2) + le(24, 2) + le(0, 4) + le(static_cast<std::uint32_t>(pixels.size()), 4) + le(0, 4) + le(0, 4) + le(0, 4) + le(0, 4) +
         pixels;
}

platform::Bitmap BackgroundSeenByTheInstallDialog(InstallerFolders& folders) {
  platform::Bitmap seen;
  // The handler must be in place before the windows run. It holds seen by reference, which is
  // still alive as the dialog opens within the call below.
  folders.user.OnDialog("KVX Install", [&](int d) {
    seen = platform::WindowImage(kBackground);
    platform::PressControl(d, installer::kExitButton);
  });
  EXPECT_EQ(installer::RunInstallerWindows(), 0);
  return seen;
}

TEST(Background, GradientBandsAndCentredPicture) {
  InstallerFolders folders;
  folders.WriteScript("[CONTROL]\r\n");
  WriteAll(folders.Disk() / "KVXINST.BMP", Bmp24(40, 20, {200, 100, 0}));
  installer::ReadScript(installer::Pass::Scan);
  platform::InitHost();
  platform::Bitmap image = BackgroundSeenByTheInstallDialog(folders);
  ASSERT_GT(image.Height(), 130);
  // A height of 600 gives 600 / 65 + 1 = 10 rows a band, so band 10 is sampled at row 101, one row
  // inside it.
  int band = image.Height() / 65 + 1;
  EXPECT_EQ(image.Pixel(2, 1), (platform::Colour{0, 0, 255})) << "band 0";
  // Ten bands down the blue has lost 40, from 255 to 215: four a band.
  EXPECT_EQ(image.Pixel(2, band * 10 + 1), (platform::Colour{0, 0, 215})) << "band 10";
  EXPECT_EQ(image.Pixel(image.Width() / 2, 5), (platform::Colour{200, 100, 0})) << "picture at the top centre";
  EXPECT_NE(image.Pixel(image.Width() / 2, 25), (platform::Colour{200, 100, 0})) << "picture is 20 rows high";
  EXPECT_EQ(platform::WindowExists(kBackground), false) << "closed at the end";
}

TEST(Background, CorruptPictureIsReportedAndLeftOut) {
  InstallerFolders folders;
  folders.WriteScript("[CONTROL]\r\nSCREEN=NODITHER\r\n");
  WriteAll(folders.Disk() / "KVXINST.BMP", "BM this is not a picture");
  installer::ReadScript(installer::Pass::Scan);
  platform::InitHost();
  folders.user.AnswerAlert("&OK", "Corrupted or incompatible bitmap file...");
  platform::Bitmap image = BackgroundSeenByTheInstallDialog(folders);
  // With the gradient switched off the background is plain grey, so grey where the picture would
  // be shows that nothing was drawn there.
  EXPECT_EQ(image.Pixel(image.Width() / 2, 5), (platform::Colour{192, 192, 192}));
  EXPECT_EQ(Installer.bytesCopied, 0u);
}

TEST(Background, ShiftHeldAtStartDrawsNeitherGradientNorPicture) {
  InstallerFolders folders;
  folders.WriteScript("[CONTROL]\r\n");
  WriteAll(folders.Disk() / "KVXINST.BMP", Bmp24(40, 20, {200, 100, 0}));
  installer::ReadScript(installer::Pass::Scan);
  platform::InitHost();
  platform::SetShiftKeyOverride(true);
  // Starts as true so that the test fails if the dialog never opens and the handler never sets it.
  bool background = true;
  folders.user.OnDialog("KVX Install", [&](int d) {
    background = platform::WindowExists(kBackground);
    platform::PressControl(d, installer::kExitButton);
  });
  EXPECT_EQ(installer::RunInstallerWindows(), 0);
  // Gives the key state back, since the override would otherwise outlast this test.
  platform::SetShiftKeyOverride(std::nullopt);
  EXPECT_FALSE(background);
  EXPECT_FALSE(Installer.dither);
  EXPECT_FALSE(Installer.bitmap);
}

}  // namespace
