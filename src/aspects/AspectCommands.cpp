// AspectCommands.cpp: opening and drawing the aspect displays.
//
// A grid command outside text mode opens a GRID window, a grid command in
// text mode a TEXT window with the listing and its interpretations, a
// graphic command a GRAPHIC window. The pictures of grid and graphic
// windows are drawn by the window's kind through the shell's redraw
// (display/AspectDisplays.h), which sits above this subsystem.
#include "aspects/AspectCommands.h"

#include <string>

#include "aspects/AspectListing.h"
#include "model/Modes.h"
#include "services/WindowTable.h"
#include "output/CaptureFile.h"
#include "output/ReportFile.h"
#include "output/TextWindows.h"
#include "model/CommandIds.h"

namespace aspects {

namespace {

using model::Command;
using model::Id;

constexpr int kLastGridCommand = Id(Command::GridCompareOneDegree);
constexpr int kTextKindFactor = 10;

// The picture is drawn by the window's kind, as a repaint of the newest
// window draws it; the paint the new window causes is skipped.
void DrawGridOrGraphic(int n, int c) {
  services::RedrawWindow(n, c);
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

}  // namespace aspects
