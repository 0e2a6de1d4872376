// FieldParsers.cpp: every field-file reader over one input.
#include "FieldParsers.h"

#include "model/ReadField.h"

namespace kestrel_fuzz {

namespace {

bool FieldsHold(const std::string& bytes) {
  model::FieldInput in{bytes, 0};
  for (;;) {
    std::size_t before = in.pos;
    std::optional<std::string> field = model::ReadField(in);
    if (!field) return true;
    if (field->size() > model::kMaxFieldLength || in.pos <= before) return false;
    model::ParseNumberField(*field);
    model::ParseInt16Field(*field);
  }
}

bool LinesHold(const std::string& bytes) {
  model::FieldInput in{bytes, 0};
  for (;;) {
    std::size_t before = in.pos;
    if (!model::ReadLine(in)) return true;
    if (in.pos <= before) return false;
  }
}

}  // namespace

bool ParseAllFields(const std::string& bytes) { return FieldsHold(bytes) && LinesHold(bytes); }

}  // namespace kestrel_fuzz
