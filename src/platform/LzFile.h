// LzFile.h: the classic LZ compressed-file format of installation disks.
//
// A compressed file starts with the 14-byte header "SZDD" 88 F0 27 33, the
// mode byte 'A', the missing last character of the original name (or 0) and
// the expanded size (32-bit little-endian). The data that follow are LZSS
// codes over a 4096-byte ring that starts filled with blanks, writing from
// position 4096 - 16: each flag byte governs eight codes, a set bit a literal
// byte, a clear bit a two-byte match (position: low byte, then the high four
// bits of the second byte; length: its low four bits + 3).
//
// Exports LzExpand (the whole expansion, bounded by the declared size and
// checked against it), LzCompress (the writer used by the disk tool) and
// LzReader (the installer's open-read-close of a file that may or may not be
// compressed: an uncompressed file is passed through byte for byte).
// Plain C++; no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

constexpr std::size_t kLzHeaderSize = 14;

// True when bytes start with the compressed-file header.
bool LzIsCompressed(const std::string& bytes);

// Expands a compressed file. Returns nothing for a file that is not
// compressed, is cut short, or whose codes give another size than its header
// declares; error then says which ("corrupt compressed file: ..."). Never
// writes beyond the declared size.
std::optional<std::string> LzExpand(const std::string& bytes, std::string* error = nullptr);

// Compresses data into the format above; missingChar is the last character
// of the original file name that the compressed name replaces by "_".
std::string LzCompress(const std::string& data, char missingChar = 0);

// Reads a file that may be compressed, in blocks.
class LzReader {
 public:
  // Opens and, if compressed, expands the file. False when it cannot be read
  // or is corrupt; Error() says why.
  bool Open(const std::string& hostPath);
  // Copies up to size bytes of the expanded data; 0 at the end.
  std::size_t Read(char* buffer, std::size_t size);
  std::uint64_t Size() const { return data_.size(); }
  bool Compressed() const { return compressed_; }
  const std::string& Error() const { return error_; }
  void Close();

 private:
  std::string data_;
  std::size_t position_ = 0;
  bool compressed_ = false;
  std::string error_;
};

}  // namespace platform
