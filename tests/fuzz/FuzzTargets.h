// FuzzTargets.h: every reader of outside input, each run over one input.
//
// Exports the table of fuzz targets: a name (also the folder of its seed
// corpus, tests/fuzz/corpus/<name>/) and a function that feeds the bytes to
// one reader of the program — a data file format, a stored chart, a text
// the user types — the way the program does. A target returns false when an
// invariant of its reader breaks; a crash or a sanitizer report is a fault
// too. The libFuzzer programs (fuzz_<name>) and the corpus test share it.
#pragma once

#include <span>
#include <string>

namespace kestrel_fuzz {

struct FuzzTarget {
  const char* name;
  bool (*run)(const std::string& bytes);
};

std::span<const FuzzTarget> FuzzTargets();

// The target of that name, or null.
const FuzzTarget* FindFuzzTarget(const std::string& name);

}  // namespace kestrel_fuzz
