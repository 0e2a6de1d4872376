// TextInputDialog.h: the one-line text input dialog.
//
// Exports TextAnswer, the program-wide answer text, and TextInputDialog,
// which asks for one line of free text under a caller's caption and prompt.
// The time-zone search by country and the prediction questions use it; each
// opens with the previous answer in its field.
#pragma once

#include <string>

#include "model/ProgramState.h"

namespace chart {

// The answer of the last text input dialog; empty at start-up.
inline std::string& TextAnswer = model::Program.chart.TextAnswer;

// Shows the dialog (313 by 170, centred) with prompt above an edit field
// holding answer. "&OK", or Enter in the field, copies the field into answer
// and returns false; "&Cancel" (or closing the dialog) leaves answer as it
// was and returns true: the dialog was cancelled.
bool TextInputDialog(const std::string& caption, const std::string& prompt,
                     std::string& answer);

}  // namespace chart
