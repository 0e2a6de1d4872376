// CentredDialog.cpp: centring the input dialogs on the main client area.
#include "services/CentredDialog.h"

#include <algorithm>

#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Windows.h"

namespace chart {

// Halves the space left around the dialog, so a 400 wide dialog in a 1024 wide client starts at x
// 312; an oversized one starts at 0.
int BeginCentredDialog(const std::string& caption, int width, int height,
                       const std::string& fontName) {
  platform::Size client = platform::MainClientSize();
  int x = std::max(0, (client.width - width) / 2);
  int y = std::max(0, (client.height - height) / 2);
  if (fontName.empty()) return services::BeginDialog(caption, x, y, width, height);
  // This path goes round services::BeginDialog, so the dialog is marked active here.
  services::DialogActive = true;
  return platform::CreateDialog(caption, x, y, width, height, fontName, services::kDialogFontHeight);
}

}  // namespace chart
