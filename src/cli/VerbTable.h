// VerbTable.h: the command-line verbs by name, and running one.
//
// TextVerbs() lists the verbs that write text (chart, aspects, the derived
// charts, the lookups, report, ephemeris, search): they need no windows and
// run in orrery itself. The picture verbs (render, print) run in
// orrery-desktop, whose table is TextVerbs() and those two.
#pragma once

#include <string>
#include <vector>

namespace cli {

struct Verb {
  const char* name;
  int (*run)(const std::vector<std::string>& args);
};

const std::vector<Verb>& TextVerbs();

// The row named name, or null.
const Verb* FindVerb(const std::vector<Verb>& verbs, const char* name);

// Runs verb on argv[2..]; returns its exit status, which is a failure when
// the standard output could not be written (a full disk, a closed pipe),
// whatever the verb found.
int RunVerb(const Verb& verb, int argc, char** argv);

}  // namespace cli
