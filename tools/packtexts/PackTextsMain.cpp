// PackTextsMain.cpp: main() of packtexts, run by the build for the install
// disk.
//
//   packtexts PROGRAMDIR OUTDIR
//
// Packs PROGRAMDIR's "\text\", "\aspects\" and "\synastry\" trees into
// OUTDIR/txt_ful.wri, asp_big.wri and syn_ful.wri (PackTexts.h) and prints a
// line per archive. A file that cannot be packed faithfully is left out and
// named on standard error; the archives are still written and the exit
// status stays 0, so a text being written elsewhere does not stop the build
// (the test PackStagedTexts in tests/userprep fails on it instead).
// Exit status 1 when an archive cannot be written, 2 for a bad command line.
#include <cstdio>
#include <string>

#include "PackTexts.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: packtexts PROGRAMDIR OUTDIR\n");
    return 2;
  }
  packtexts::PackSummary summary = packtexts::PackTexts(argv[1], argv[2]);
  for (const std::string& message : summary.messages) {
    std::printf("packtexts: %s\n", message.c_str());
  }
  for (const std::string& problem : summary.problems) {
    std::fprintf(stderr, "packtexts: left out %s\n", problem.c_str());
  }
  return summary.written ? 0 : 1;
}
