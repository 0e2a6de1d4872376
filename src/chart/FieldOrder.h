// FieldOrder.h: the prompt line and the Enter key of the input dialogs
// whose edit fields follow one another (Data Entry, the daylight-saving
// update).
//
// Exports FieldOrder, a dialog's run of edit fields with consecutive
// identifiers, its prompt line, each field's prompt and the next field; and
// HandleFieldEvent. A field that gets the focus or is edited shows its
// prompt, and the field below it becomes the next one; the last field has
// none. Enter moves the focus to the next field and never presses a button.
#pragma once

#include <string>

#include "platform/Events.h"

namespace chart {

struct FieldOrder {
  int dialog = 0;
  int firstField = 0;  // the identifiers firstField..lastField, top to bottom
  int lastField = 0;
  int promptLine = 0;  // the control that shows the prompts
  std::string (*prompt)(int field) = nullptr;
  int nextField = 0;  // where Enter moves the focus; 0: nowhere
};

// A field was used: its prompt shows and the field below becomes the next.
void FieldUsed(FieldOrder& order, int field);

// For a Control event of one of the fields: the field was used, and Enter
// moves the focus on to the next field, which counts as used in its turn.
// Returns false, doing nothing, for the events of other controls.
bool HandleFieldEvent(FieldOrder& order, const platform::Event& event);

}  // namespace chart
