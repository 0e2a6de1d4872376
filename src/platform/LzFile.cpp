// LzFile.cpp: expansion and compression of the classic LZ file format, and
// the block reader of the installer's copy (see LzFile.h for the format).
#include "platform/LzFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/Files.h"

namespace platform {

namespace {

// Expands and compresses files made of a 14-byte header followed by groups of one flag byte and up
// to eight codes, each a literal byte or a two-byte match into a 4096-byte ring. LzExpand rebuilds
// the ring as it writes, while LzCompress computes the same ring positions from data offsets, so
// both depend on the ring and match constants here. LzReader loads a whole file at Open, expands
// it if it has the header, and then serves Read from memory.
constexpr unsigned char kMagic[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr std::size_t kRingSize = 4096;
constexpr std::size_t kRingMask = kRingSize - 1;
constexpr std::size_t kRingStart = kRingSize - 16;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 18;
// A match may reach back no further than this, so that the bytes it copies
// are never overwritten while it is being copied.
constexpr std::size_t kMaxDistance = kRingSize - kMaxMatch;
// Limits how many earlier positions are tried for each match. A lower value is faster but may miss
// longer matches; the output stays valid either way.
constexpr int kChainDepth = 48;
// The expansion reserves at most this much ahead of the data it has seen.
constexpr std::size_t kReserveLimit = 1 << 20;

// The size is stored low byte first in bytes 10 to 13: 34 12 00 00 (hex) gives 0x1234. The caller
// must have checked the header's length.
std::uint32_t ReadSize(const std::string& bytes) {
  std::uint32_t size = 0;
  for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(bytes[10 + i]);
  return size;
}

void Fail(std::string* error, const char* why) {
  if (error) *error = std::string("corrupt compressed file: ") + why;
}

}  // namespace

bool LzIsCompressed(const std::string& bytes) {
  return bytes.size() >= sizeof kMagic && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

std::optional<std::string> LzExpand(const std::string& bytes, std::string* error) {
  if (!LzIsCompressed(bytes)) {
    Fail(error, "no compressed-file header");
    return std::nullopt;
  }
  if (bytes.size() < kLzHeaderSize) {
    Fail(error, "header cut short");
    return std::nullopt;
  }
  if (bytes[8] != 'A') {
    Fail(error, "unknown compression mode");
    return std::nullopt;
  }
  const std::uint32_t declared = ReadSize(bytes);
  std::string out;
  // The declared size is only a claim until the data bears it out, so the reservation is capped;
  // the string can still grow beyond it.
  out.reserve(std::min<std::size_t>(declared, kReserveLimit));
  std::array<unsigned char, kRingSize> ring;
  // A match may point at ring places not yet written, and these read as spaces.
  ring.fill(' ');
  std::size_t ringPos = kRingStart;
  std::size_t in = kLzHeaderSize;
  const std::size_t end = bytes.size();
  auto put = [&](unsigned char c) {
    out.push_back(static_cast<char>(c));
    ring[ringPos] = c;
    ringPos = (ringPos + 1) & kRingMask;
  };
  while (out.size() < declared && in < end) {
    unsigned flags = static_cast<unsigned char>(bytes[in++]);
    // Flags are used from the lowest bit up, and the last group may stop early once the declared
    // size is reached.
    for (int bit = 0; bit < 8 && out.size() < declared; ++bit, flags >>= 1) {
      if (flags & 1) {
        if (in >= end) break;
        put(static_cast<unsigned char>(bytes[in++]));
        continue;
      }
      // A match needs two bytes. If fewer remain, both loops end and the size check below reports
      // the short data.
      if (in + 1 >= end) {
        in = end;
        break;
      }
      unsigned lo = static_cast<unsigned char>(bytes[in]);
      unsigned hi = static_cast<unsigned char>(bytes[in + 1]);
      in += 2;
      // The position has 12 bits, its upper four in the high half of the second byte. Bytes F0 F0
      // give position 0xFF0 = 4080, where output starts, and length 0 + 3 = 3.
      std::size_t matchPos = lo | ((hi & 0xF0u) << 4);
      std::size_t length = (hi & 0x0Fu) + kMinMatch;
      // Copying byte by byte through put lets a match overlap its own output: one that starts a
      // single byte back repeats that byte.
      for (std::size_t k = 0; k < length && out.size() < declared; ++k) {
        put(ring[matchPos]);
        matchPos = (matchPos + 1) & kRingMask;
      }
    }
  }
  if (out.size() != declared) {
    Fail(error, "data end before the declared size");
    return std::nullopt;
  }
  if (in < end) {
    Fail(error, "data beyond the declared size");
    return std::nullopt;
  }
  return out;
}

std::string LzCompress(const std::string& data, char missingChar) {
  std::string out(reinterpret_cast<const char*>(kMagic), sizeof kMagic);
  out.push_back('A');
  out.push_back(missingChar);
  std::uint32_t size = static_cast<std::uint32_t>(data.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((size >> (8 * i)) & 0xFF));

  const std::size_t n = data.size();
  const auto* d = reinterpret_cast<const unsigned char*>(data.data());
  constexpr std::size_t kHashSize = 1 << 14;
  // head holds the latest position for each hash and prev the one before it with the same hash; -1
  // ends a chain.
  std::vector<int> head(kHashSize, -1);
  std::vector<int> prev(n, -1);
  auto hash = [&](std::size_t i) {
    return ((d[i] << 8) ^ (d[i + 1] << 4) ^ d[i + 2]) & (kHashSize - 1);
  };
  auto insert = [&](std::size_t i) {
    // The hash covers three bytes, so the last two positions are never entered.
    if (i + 2 >= n) return;
    std::size_t h = hash(i);
    prev[i] = head[h];
    head[h] = static_cast<int>(i);
  };

  std::size_t i = 0;
  std::size_t flagAt = 0;
  int codes = 8;
  while (i < n) {
    if (codes == 8) {
      // The flag byte is reserved as zero and filled in as codes follow; a bit left at zero marks
      // a match.
      flagAt = out.size();
      out.push_back(0);
      codes = 0;
    }
    std::size_t bestLen = 0, bestFrom = 0;
    if (i + 2 < n) {
      int depth = kChainDepth;
      for (int j = head[hash(i)]; j >= 0 && depth-- > 0; j = prev[j]) {
        std::size_t from = static_cast<std::size_t>(j);
        // Chains run from the nearest position to the farthest, so the first one beyond 4078 bytes
        // ends the search.
        if (i - from > kMaxDistance) break;
        std::size_t len = 0;
        while (len < kMaxMatch && i + len < n && d[from + len] == d[i + len]) ++len;
        if (len > bestLen) {
          bestLen = len;
          bestFrom = from;
          if (len == kMaxMatch) break;
        }
      }
    }
    if (bestLen >= kMinMatch) {
      // Turns a data offset into the place where the expansion stores that byte: offset 0 is at
      // 4080, and offset 20 wraps to 4100 - 4096 = 4.
      std::size_t pos = (kRingStart + bestFrom) & kRingMask;
      out.push_back(static_cast<char>(pos & 0xFF));
      // The longest match, 18, is stored as 15 and just fits the low four bits.
      out.push_back(static_cast<char>(((pos >> 4) & 0xF0) | (bestLen - kMinMatch)));
      // Positions inside the match are entered too, so later matches can start there.
      for (std::size_t k = 0; k < bestLen; ++k) insert(i + k);
      i += bestLen;
    } else {
      out[flagAt] = static_cast<char>(static_cast<unsigned char>(out[flagAt]) | (1u << codes));
      out.push_back(static_cast<char>(d[i]));
      insert(i);
      ++i;
    }
    ++codes;
  }
  return out;
}

bool LzReader::Open(const std::string& hostPath) {
  // Drops the previous file's data and error, so a failed Open leaves nothing for Read to return.
  Close();
  auto bytes = ReadFileBytes(hostPath);
  if (!bytes) {
    error_ = "cannot read the file";
    return false;
  }
  if (!LzIsCompressed(*bytes)) {
    data_ = std::move(*bytes);
    return true;
  }
  auto expanded = LzExpand(*bytes, &error_);
  if (!expanded) return false;
  data_ = std::move(*expanded);
  compressed_ = true;
  return true;
}

std::size_t LzReader::Read(char* buffer, std::size_t size) {
  // position_ never passes the end of data_, so the subtraction cannot wrap; at the end the count
  // is 0.
  std::size_t count = std::min(size, data_.size() - position_);
  std::memcpy(buffer, data_.data() + position_, count);
  position_ += count;
  return count;
}

void LzReader::Close() {
  data_.clear();
  position_ = 0;
  compressed_ = false;
  error_.clear();
}

}  // namespace platform
