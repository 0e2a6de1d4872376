// LzParsers.h: the compressed-file reader run over one input, shared by the
// fuzz target and the corpus test.
#pragma once

#include <string>

namespace kestrel_fuzz {

// Expands bytes as a compressed file; returns false when an invariant
// breaks: an expansion whose size differs from the declared size, a failure
// without a message, or an expansion that does not compress back to the
// same data.
bool ExpandCompressed(const std::string& bytes);

}  // namespace kestrel_fuzz
