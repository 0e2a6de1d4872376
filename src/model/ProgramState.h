// ProgramState.h: every program-wide table of the program in one state.
//
// Exports ProgramState, the state of each subsystem with its start-up values
// (the state types are in the model/*State.h headers), the one program-wide
// instance Program, and ResetProgramState, which puts the whole program back
// to its start-up state in one assignment. The subsystems' headers name the
// members they own (model::CPL is model::Program.common.CPL), so every call
// site keeps its name.
// Not held here: open files, the host
// layer's own state and the links the shell installs between the layers
// (the shell hooks of the window table, the colour step of the orb loader):
// the shell installs those before the start-up steps reset the state.
#pragma once

#include "model/AspectState.h"
#include "model/CalculationState.h"
#include "model/ChartFileState.h"
#include "model/ChartState.h"
#include "model/CommonState.h"
#include "model/DerivedState.h"
#include "model/DisplayState.h"
#include "model/OutputState.h"
#include "model/PointsState.h"
#include "model/SearchState.h"
#include "model/PrintingState.h"
#include "model/TextsState.h"
#include "model/WindowState.h"

namespace model {

struct ProgramState {
  CommonTables common;
  CastState cast;
  services::WindowTables windows;
  chart::ChartTables chart;
  output::OutputTables output;
  aspects::AspectTables aspects;
  display::DisplayTables display;
  chartfiles::ChartFileTables chartfiles;
  derived::DerivedTables derived;
  texts::TextsTables texts;
  points::PointsTables points;
  search::SearchTables search;
  printing::PrintingTables printing;

  bool operator==(const ProgramState&) const = default;
};

extern ProgramState Program;

// Program := ProgramState{}: every table at its start-up value. Loaded data
// (program data, colour table, glyph bitmaps) is empty again until start-up
// loads it.
void ResetProgramState();

}  // namespace model
