// FuzzLzExpand.cpp: libFuzzer target of the compressed-file reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "LzParsers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!kestrel_fuzz::ExpandCompressed(std::string(reinterpret_cast<const char*>(data), size))) std::abort();
  return 0;
}
