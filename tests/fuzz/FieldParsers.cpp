// FieldParsers.cpp: every field-file reader over one input.
#include "FieldParsers.h"

#include "frame/ReadField.h"

namespace kestrel_fuzz {

namespace {

bool FieldsHold(const std::string& bytes) {
  frame::FieldInput in{bytes, 0};
  for (;;) {
    std::size_t before = in.pos;
    std::optional<std::string> field = frame::ReadField(in);
    if (!field) return true;
    if (field->size() > frame::kMaxFieldLength || in.pos <= before) return false;
    frame::ParseNumberField(*field);
    frame::ParseInt16Field(*field);
  }
}

bool LinesHold(const std::string& bytes) {
  frame::FieldInput in{bytes, 0};
  for (;;) {
    std::size_t before = in.pos;
    if (!frame::ReadLine(in)) return true;
    if (in.pos <= before) return false;
  }
}

}  // namespace

bool ParseAllFields(const std::string& bytes) { return FieldsHold(bytes) && LinesHold(bytes); }

}  // namespace kestrel_fuzz
