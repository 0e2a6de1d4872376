// FuzzReadField.cpp: libFuzzer target of the data-file field readers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FieldParsers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!kestrel_fuzz::ParseAllFields(std::string(reinterpret_cast<const char*>(data), size))) std::abort();
  return 0;
}
