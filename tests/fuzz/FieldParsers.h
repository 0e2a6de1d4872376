// FieldParsers.h: the parsers of the text data files run over one input,
// shared by the fuzz target and the corpus test.
#pragma once

#include <string>

namespace kestrel_fuzz {

// Reads every field, every line and every number of bytes; returns false
// when an invariant of the readers breaks (a field over 255 characters, a
// read that does not move forward).
bool ParseAllFields(const std::string& bytes);

}  // namespace kestrel_fuzz
