// ColourCommands.cpp: the four colour commands and the redraw after a
// scheme change.
#include "display/ColourCommands.h"

#include <string>
#include <vector>

#include "display/AspectLink.h"
#include "display/ChartWindow.h"
#include "model/Colours.h"
#include "model/Modes.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Export.h"
#include "platform/Files.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "model/CommandIds.h"

namespace display {

namespace {

// Changes the chart colours in memory and redraws to show them. Loading, switching and editing all
// work on the shared ColourTable, and ApplyColourTable runs before the redraw that follows. The
// printer, default and load commands then redraw the newest window if it is a dynamic one, while
// the edit command opens its own chart window and repeats a menu over it. Edited colours reach a
// file only through the save item.
constexpr int kEditColoursKind = 508;

// A chosen file name, unless the chooser was cancelled or gave a folder.
std::optional<std::string> FileChosen(const std::optional<std::string>& name) {
  // The empty test must come before back(), which is undefined on an empty string.
  if (!name || name->empty() || name->back() == '\\' || name->back() == '/') return std::nullopt;
  return platform::ResolveHostPath(*name);
}

void ShowDefaultScheme() {
  PrinterSchemeFlag = 0;
  // A failed load only reports the missing file; the steps below still run, with whatever table is
  // then in memory.
  if (!LoadColourFile("\\data\\default.col")) services::WriteFileNotFoundText();
  ApplyColourTable();
  InstallStandardLineStyles();
}

bool NewestIsDynamic() {
  int n = services::NewestWindow;
  // The range test comes first, so the arrays are indexed only with 2..MaxWindow.
  return n >= 2 && n <= services::MaxWindow && services::InUse[n] == 1 && services::TextSource[n].size() < 3 &&
         !services::IsTextKind(services::WindowKind[n]);
}

int AskItem(int window) {
  std::vector<platform::MenuItem> items;
  for (int item = 1; item <= kExitItem; ++item) items.push_back({item, ColourItemTexts[item]});
  platform::Point at = platform::WindowPosition(window);
  return platform::TrackPopupMenu(" Select Item ", items, at.x + 5, at.y + 5);
}

void PutPictureBack(int window, const platform::Bitmap& picture) {
  platform::WindowCanvas(window).DrawBitmap(picture, 0, 0, 0, 0);
  platform::RefreshWindow(window);
}

// "SA&VE Display": the 84 bytes of the table, written whole or not at all.
void SaveScheme() {
  std::optional<std::string> path = FileChosen(
      platform::ChooseSavePath("Save Colour Scheme", platform::ProgramDirectory + "\\data\\*.col"));
  if (!path) return;
  if (!SaveColourFile(*path)) {
    platform::Beep();
    platform::AlertBox(3, " Colour Scheme Not Saved | " + *path + " ", 1, "OK");
  }
}

// One item: the colour dialog opens on the item's own colour; Cancel keeps
// it. The chart is drawn again either way.
void EditItem(int window, int item, platform::Bitmap& kept) {
  PutPictureBack(window, kept);
  if (std::optional<platform::Colour> chosen = platform::ChooseColour(FromColourRef(ColourTable[item])))
    ColourTable[item] = ColourRef(*chosen);
  ApplyColourTable();
  DrawChartWindow(window);
  // The next round puts this picture back, so it must be taken after the redraw; the earlier one
  // would show the old colour.
  kept = platform::WindowImage(window);
}

void RunItemMenu(int window) {
  platform::Bitmap kept = platform::WindowImage(window);
  while (platform::WindowExists(window)) {
    int item = AskItem(window);
    if (item == kSaveDisplayItem) SaveScheme();
    // Only items 1..kColourItems go on to the colour dialog. A number outside that range ends the
    // menu.
    if (item < 1 || item > kColourItems) return;
    EditItem(window, item, kept);
  }
}

}  // namespace

void SwitchToPrinterScheme() {
  PrinterSchemeFlag = 1;
  if (!LoadColourFile("\\data\\mono.col")) services::WriteFileNotFoundText();
  ApplyColourTable();
  // Tested after the load because the table now in memory decides it; with any other colour the
  // line styles in force stay.
  if (ColourTable[kStressfulLines] == 0) InstallContrastLineStyles();
}

void RedrawAfterSchemeChange() {
  if (services::AnyContentWindowOpen() && NewestIsDynamic() && services::ResourcesOK) {
    int n = services::NewestWindow;
    services::OutputWindow = n;
    platform::BringToTop(n);
    // Saved here and put back after the redraw, so the swapped command does not outlast it.
    std::int16_t inHand = model::CurrentCommand;
    model::CurrentCommand = model::LastDisplayCommand;
    services::RedrawWindow(n, services::WindowKind[n]);
    model::CurrentCommand = inHand;
  }
  // Cleared even when nothing was redrawn. Unless it is set again, the next scheme change redraws
  // with 0 as the command.
  model::LastDisplayCommand = 0;
}

std::optional<int> ColourScreenCommand(int id) {
  if (id == model::Id(model::Command::PrinterScreen)) {
    SwitchToPrinterScheme();
  } else {
    ShowDefaultScheme();
  }
  RedrawAfterSchemeChange();
  return std::nullopt;
}

std::optional<int> LoadColourSchemeCommand(int) {
  std::optional<std::string> path =
      FileChosen(platform::ChooseOpenFile("Load Colour Scheme", platform::ProgramDirectory + "\\DATA\\*.col"));
  if (path && !LoadColourHostFile(*path)) services::WriteFileNotFoundText();
  // Runs after a cancelled choice too: the table is then unchanged, but the newest window is still
  // redrawn if it qualifies.
  ApplyColourTable();
  RedrawAfterSchemeChange();
  return std::nullopt;
}

std::optional<int> EditColoursCommand(int) {
  int n = services::OpenWindow("Edit Colours", kEditColoursKind);
  if (n == 0) return std::nullopt;
  DrawChartWindow(n);
  services::SnapshotWindow();
  RunItemMenu(n);
  services::OutputWindow = n;
  services::SnapshotWindow();
  return std::nullopt;
}

}  // namespace display
