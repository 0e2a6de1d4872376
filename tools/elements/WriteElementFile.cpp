// WriteElementFile.cpp: writes the planetary element file "\data\kes2.dat".
//
// Usage: write_element_file OUTPUT. Writes the 185 figures of
// ElementFigures.h as little-endian IEEE 754 doubles (1480 bytes), whatever
// the byte order of the host, through a temporary file renamed over OUTPUT.
// Exit status 0 on success, 1 with a message on standard error otherwise.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "ElementFigures.h"

namespace {

void AppendLittleEndian(std::string& bytes, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_element_file OUTPUT\n");
    return 1;
  }
  std::string bytes;
  for (const auto& figure : elements::kElementFigures) AppendLittleEndian(bytes, figure.value);

  const std::filesystem::path target(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  const std::filesystem::path temporary = target.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "write_element_file: cannot write %s\n", temporary.c_str());
      return 1;
    }
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::fprintf(stderr, "write_element_file: cannot rename to %s: %s\n", target.c_str(),
                 ec.message().c_str());
    return 1;
  }
  return 0;
}
