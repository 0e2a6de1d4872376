// FuzzMain.cpp: the libFuzzer entry of one fuzz target, chosen when the
// program is built (KESTREL_FUZZ_TARGET, a name of FuzzTargets.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kestrel_fuzz::FuzzTarget* target = kestrel_fuzz::FindFuzzTarget(KESTREL_FUZZ_TARGET);
  if (target == nullptr) std::abort();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!target->run(bytes)) std::abort();
  return 0;
}
