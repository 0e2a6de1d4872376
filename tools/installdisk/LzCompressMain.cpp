// LzCompressMain.cpp: lzcompress IN OUT — writes IN compressed in the
// classic LZ format (platform/LzFile.h) to OUT. Exit status 0 on success, 1
// when a file cannot be read or written, 2 for a bad command line.
#include <cstdio>
#include <string>

#include "platform/Files.h"
#include "platform/LzFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lzcompress IN OUT\n");
    return 2;
  }
  auto data = platform::ReadFileBytes(argv[1]);
  if (!data) {
    std::fprintf(stderr, "lzcompress: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string name = argv[1];
  std::string error;
  if (!platform::WriteFileAtomic(argv[2], platform::LzCompress(*data, name.empty() ? 0 : name.back()), &error)) {
    std::fprintf(stderr, "lzcompress: cannot write %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  return 0;
}
