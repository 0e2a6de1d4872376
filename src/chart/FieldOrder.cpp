// FieldOrder.cpp: prompts and the Enter key over a run of edit fields.
#include "chart/FieldOrder.h"

#include "platform/Dialogs.h"

namespace chart {

void FieldUsed(FieldOrder& order, int field) {
  platform::SetControlText(order.dialog, order.promptLine, order.prompt(field));
  order.nextField = field == order.lastField ? 0 : field + 1;
}

bool HandleFieldEvent(FieldOrder& order, const platform::Event& event) {
  if (event.id < order.firstField || event.id > order.lastField) return false;
  FieldUsed(order, event.id);
  if (event.notice == platform::ControlNotice::EnterPressed && order.nextField != 0) {
    int next = order.nextField;
    platform::SetFocusControl(order.dialog, next);
    FieldUsed(order, next);
  }
  return true;
}

}  // namespace chart
