// AspectCommands.cpp: opening and drawing the aspect displays.
//
// A grid command outside text mode opens a GRID window, a grid command in
// text mode a TEXT window with the listing and its interpretations, a
// graphic command a GRAPHIC window. Grid and graphic windows show the
// listing of their mode as their picture.
#include "aspects/AspectCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "aspects/AspectListing.h"
#include "model/Colours.h"
#include "model/Modes.h"
#include "services/WindowTable.h"
#include "output/CaptureFile.h"
#include "output/ReportFile.h"
#include "output/TextWindows.h"
#include "platform/Windows.h"
#include "model/CommandIds.h"

namespace aspects {

namespace {

using model::Command;
using model::Id;

constexpr int kLastGridCommand = Id(Command::GridCompareOneDegree);
constexpr int kTextKindFactor = 10;
constexpr std::size_t kContinuationIndent = 11;   // under the first entry of a point's line

// A listing line cut into pieces of at most width characters; the pieces
// after the first are indented.
std::vector<std::string> Wrapped(const std::string& line, std::size_t width) {
  std::vector<std::string> pieces;
  std::string rest = line;
  std::string indent;
  width = std::max(width, kContinuationIndent + 10);
  while (indent.size() + rest.size() > width) {
    std::size_t room = width - indent.size();
    std::size_t cut = rest.rfind(' ', room);
    if (cut == std::string::npos || cut == 0) cut = room;
    pieces.push_back(indent + rest.substr(0, cut));
    rest = rest.substr(cut);
    rest.erase(0, rest.find_first_not_of(' '));
    indent.assign(kContinuationIndent, ' ');
  }
  pieces.push_back(indent + rest);
  return pieces;
}

void DrawGridOrGraphic(int n, int c) {
  SetAspectMode(c);
  DrawListingPicture(n);
  services::SnapshotWindow();
  if (services::MultipleWindows) services::PaintSkipCount = 1;
}

void ShowGrid(int c) {
  int n = services::OpenWindow("GRID " + ModeTitle + NameLine, c);
  if (n != 0) DrawGridOrGraphic(n, c);
  if (output::CaptureOpen) {
    SetAspectMode(c);
    ListAspects();
  }
}

void ShowTextListing(int c) {
  std::string title = "TEXT " + ModeTitle + NameLine;
  output::OpenReportFile();
  SetAspectMode(c);
  ListAspects();
  output::CloseReportFile();
  output::ShowReport(title, c * kTextKindFactor);
  services::SnapshotWindow();
}

void ShowGraphic(int c) {
  int n = services::OpenWindow("GRAPHIC " + ModeTitle + NameLine, c);
  if (n != 0) DrawGridOrGraphic(n, c);
}

}  // namespace

bool IsAspectDisplayKind(int kind) {
  return (kind >= Id(Command::GridAspectsFullOrb) && kind <= kLastGridCommand) ||
         (kind >= Id(Command::GraphicAspectsFullOrb) && kind <= Id(Command::GraphicCompareOneDegree));
}

std::optional<int> RunAspectCommand(int c) {
  if (!IsAspectDisplayKind(c)) return std::nullopt;
  GridMode = c <= kLastGridCommand && !model::TextMode;
  SetAspectMode(c);
  if (GridMode) {
    ShowGrid(c);
  } else if (c <= kLastGridCommand) {
    ShowTextListing(c);
  } else {
    ShowGraphic(c);
  }
  model::LastDisplayCommand = static_cast<std::int16_t>(c);
  return std::nullopt;
}

void RedrawAspectDisplay(int n, int kind) {
  SetAspectMode(kind);
  if (model::TextMode && kind <= kLastGridCommand) {
    output::RepaintTextWindow(n);
    return;
  }
  DrawListingPicture(n);
}

void DrawListingPicture(int n) {
  if (!platform::WindowExists(n)) return;
  std::vector<std::string> lines = AspectListingLines();
  platform::Canvas& canvas = platform::WindowCanvas(n);
  output::CharacterCell cell = output::TextCharacterCell(canvas);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), display::TextPaper);
  canvas.SetTextColour(display::TextInk);
  canvas.SetTextBackground(display::TextPaper, false);
  auto columns = static_cast<std::size_t>(std::max(1.0, canvas.Width() / cell.width - 1));
  int row = 0;
  for (const std::string& line : lines)
    for (const std::string& piece : Wrapped(" " + line, columns)) canvas.Text(0, cell.height * row++, piece);
  platform::RefreshWindow(n);
}

}  // namespace aspects
