// LzParsers.cpp: see LzParsers.h.
#include "LzParsers.h"

#include <cstdint>

#include "platform/LzFile.h"

namespace kestrel_fuzz {

// Expands the input, then compresses and expands the result again; the comparison is on expanded
// data, so the compressor need not reproduce the input's own bytes.
bool ExpandCompressed(const std::string& bytes) {
  std::string error;
  auto out = platform::LzExpand(bytes, &error);
  if (!out) return !error.empty();
  std::uint32_t declared = 0;
  for (int i = 3; i >= 0; --i) declared = (declared << 8) | static_cast<unsigned char>(bytes[10 + i]);
  if (out->size() != declared) return false;
  auto again = platform::LzExpand(platform::LzCompress(*out));
  return again && *again == *out;
}

}  // namespace kestrel_fuzz
