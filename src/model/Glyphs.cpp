// Glyphs.cpp: loading the glyph and background bitmaps.
#include "model/Glyphs.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/Files.h"

namespace display {

// Reads the glyph pictures from plain-text bitmap files into tables of model::Program.display and
// hands out references to them. A request for a given size goes through GlyphBitmap, then the
// cache of drawn-down glyphs, and DrawDown runs only on a miss. LoadGlyphs and ReleaseGlyphs both
// empty the cache along with the masters, because its entries are made from them. A picture that
// can't be read becomes an empty bitmap, with no error reported.
const std::array<const char*, 4> kSignGlyphPrefixes{"ZP20", "ZP12", "ZP8", "ZP6"};
// The place in the list is the table column, so a new order would change the size that a caller's
// column number selects.
const std::array<const char*, 5> kPlanetGlyphPrefixes{"P20", "P12", "P10", "P8", "P6"};

namespace {

// Pixels per side, for pictures read from files and for glyphs drawn down alike.
constexpr int kLargestSide = 4096;
// Counts entries, not bytes.
constexpr std::size_t kCacheLimit = 512;

// Master drawings, index [kind][row], and the glyphs drawn down from them.
MasterGlyphTable& masters = model::Program.display.MasterGlyphs;
StretchedGlyphCache& stretched = model::Program.display.StretchedGlyphs;

const char* MasterPrefix(GlyphKind kind) {
  return kind == GlyphKind::kSign ? "ZPM" : kind == GlyphKind::kPlanet ? "PM" : "aM";
}

// The master drawn down to width x height: each pixel samples its footprint
// 4 x 4 times and is black when at least 45 percent of the samples are.
platform::Bitmap DrawDown(const platform::Bitmap& master, int width, int height) {
  platform::Bitmap out(width, height, {255, 255, 255}, true);
  constexpr int kSamples = 4;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int black = 0;
      for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i) {
          // Samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel. From 120 to 24 wide, x = 23
          // reads at most 23.875 * 5 = 119.375, column 119, so the index stays inside the master.
          int mx = static_cast<int>((x + (i + 0.5) / kSamples) * master.Width() / width);
          int my = static_cast<int>((y + (j + 0.5) / kSamples) * master.Height() / height);
          black += master.Pixel(mx, my).Rgb() == 0;
        }
      // The threshold is 720 for 16 samples: 7 black ones give 700 and stay white, 8 give 800 and
      // turn black.
      if (black * 100 >= 45 * kSamples * kSamples) out.SetPixel(x, y, {0, 0, 0});
    }
  return out;
}

// The whitespace-separated numbers of a picture file after its magic,
// skipping "#" comments; a PBM raster may run its digits together.
class Tokens {
 public:
  Tokens(const std::string& text, std::size_t pos) : text_(text), pos_(pos) {}

  // Empty at the end of the text or at any character that is not a digit, a minus sign included.
  // At most 9 digits are taken, so std::stol stays within a 32-bit long; a tenth digit would start
  // the next number.
  std::optional<long> Number() {
    Skip();
    std::size_t start = pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) && pos_ - start < 9)
      ++pos_;
    if (start == pos_) return std::nullopt;
    return std::stol(text_.substr(start, pos_ - start));
  }

  // The next `count` raster bits as monochrome pixels, 1 black, 0 white;
  // false when the text ends or holds anything else first. One pass over
  // the characters: the glyph files are mostly raster.
  bool Bits(std::uint32_t* pixels, std::size_t count) {
    constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xffffff;
    const std::size_t size = text_.size();
    // Only a digit advances done, while every character advances pos_. The comment branch stops
    // one character before the newline, because the loop's own step then moves on to it.
    for (std::size_t done = 0; done < count; ++pos_) {
      if (pos_ >= size) return false;
      const char c = text_[pos_];
      if (c == '0' || c == '1') {
        pixels[done++] = c == '1' ? kBlack : kWhite;
      } else if (c == '#') {
        while (pos_ + 1 < size && text_[pos_ + 1] != '\n') ++pos_;
      } else if (!std::isspace(static_cast<unsigned char>(c))) {
        return false;
      }
    }
    return true;
  }

 private:
  // A comment ends on its newline, which the next turn skips as white space.
  void Skip() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else {
        return;
      }
    }
  }

  // A reference, so the text must outlive the reader; ReadBitmapFile keeps both within one call.
  const std::string& text_;
  std::size_t pos_;
};

bool SizeOk(std::optional<long> w, std::optional<long> h) {
  return w && h && *w > 0 && *h > 0 && *w <= kLargestSide && *h <= kLargestSide;
}

platform::Bitmap ReadMono(Tokens& in) {
  // Initialisers in one declaration run from left to right, so the width is read before the
  // height, as the file has them.
  std::optional<long> w = in.Number(), h = in.Number();
  if (!SizeOk(w, h)) return {};
  platform::Bitmap bitmap{static_cast<int>(*w), static_cast<int>(*h), {255, 255, 255}, true};
  // The bits go straight into the bitmap's pixels; a raster that breaks off discards the whole
  // picture, not just the rest.
  if (!in.Bits(bitmap.Pixels().data(), bitmap.Pixels().size())) return {};
  return bitmap;
}

platform::Bitmap ReadColour(Tokens& in) {
  std::optional<long> w = in.Number(), h = in.Number(), maxValue = in.Number();
  // Refusing a maximum of 0 also protects the division in scale.
  if (!SizeOk(w, h) || !maxValue || *maxValue <= 0 || *maxValue > 255) return {};
  platform::Bitmap bitmap{static_cast<int>(*w), static_cast<int>(*h)};
  for (int y = 0; y < *h; ++y)
    for (int x = 0; x < *w; ++x) {
      std::optional<long> r = in.Number(), g = in.Number(), b = in.Number();
      if (!r || !g || !b || *r > *maxValue || *g > *maxValue || *b > *maxValue) return {};
      // Stretches 0..maxValue to 0..255, rounding down: with a maximum of 15, 7 becomes 119 and 15
      // becomes 255.
      auto scale = [&](long v) { return std::uint8_t(v * 255 / *maxValue); };
      bitmap.SetPixel(x, y, {scale(*r), scale(*g), scale(*b)});
    }
  return bitmap;
}

void ClearGlyphTables() {
  for (auto& row : masters) row.fill({});
  stretched.clear();
  for (auto& row : SignGlyphs) row.fill({});
  for (auto& row : PlanetGlyphs) row.fill({});
  for (auto& row : AspectGlyphs) row.fill({});
}

}  // namespace

platform::Bitmap ReadBitmapFile(const std::string& text) {
  if (text.size() < 2 || text[0] != 'P') return {};
  Tokens in(text, 2);
  if (text[1] == '1') return ReadMono(in);
  if (text[1] == '3') return ReadColour(in);
  return {};
}

const platform::Bitmap& GlyphBitmap(GlyphKind kind, int row, int column) {
  // Static, so that a miss can also return a reference.
  static const platform::Bitmap none;
  if (row < 1) return none;
  if (kind == GlyphKind::kSign && row <= 14 && column >= 0 && column < 4) return SignGlyphs[row][column];
  if (kind == GlyphKind::kPlanet && row <= 14 && column >= 0 && column < 5) return PlanetGlyphs[row][column];
  // Aspects have a single size, kept in column 1; column 0 is never filled.
  if (kind == GlyphKind::kAspect && row <= 16 && column == 1) return AspectGlyphs[row][column];
  return none;
}

platform::Bitmap LoadBitmapResource(const std::string& name) {
  for (const char* extension : {".pbm", ".ppm"}) {
    std::string path = platform::ProgramPath("\\data\\glyphs\\" + name + extension);
    // The first file that can be read decides: a damaged .pbm gives an empty bitmap and the .ppm
    // is not tried.
    if (std::optional<std::string> text = platform::ReadFileBytes(path)) return ReadBitmapFile(*text);
  }
  return {};
}

void LoadGlyphs() {
  ClearGlyphTables();
  for (int row = 1; row <= 14; ++row) {
    for (int col = 0; col < 4; ++col)
      SignGlyphs[row][col] = LoadBitmapResource(kSignGlyphPrefixes[col] + std::to_string(row));
    for (int col = 0; col < 5; ++col)
      PlanetGlyphs[row][col] = LoadBitmapResource(kPlanetGlyphPrefixes[col] + std::to_string(row));
  }
  for (int row = 1; row <= 16; ++row)
    AspectGlyphs[row][1] = LoadBitmapResource(kAspectGlyphPrefix + std::to_string(row));
  // Asks for 16 rows of each kind; a name without a file leaves its master empty, and GlyphAtSize
  // then falls back to the table's bitmap.
  for (GlyphKind kind : {GlyphKind::kSign, GlyphKind::kPlanet, GlyphKind::kAspect})
    for (int row = 1; row <= 16; ++row)
      masters[static_cast<int>(kind)][row] = LoadBitmapResource(MasterPrefix(kind) + std::to_string(row));
}

// The reference may point into the cache, so use it before another call that could empty the
// cache, and before LoadGlyphs or ReleaseGlyphs.
const platform::Bitmap& GlyphAtSize(GlyphKind kind, int row, int column, int width, int height) {
  const platform::Bitmap& glyph = GlyphBitmap(kind, row, column);
  // The column's own bitmap must exist, even where a master could supply the drawing.
  if (glyph.Empty() || row > 16 || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
    return glyph;
  const platform::Bitmap& master = masters[static_cast<int>(kind)][row];
  if (master.Empty()) return glyph;
  // The column is left out of the key, since all columns of a row share one master.
  auto key = std::make_tuple(static_cast<int>(kind), row, width, height);
  auto found = stretched.find(key);
  if (found != stretched.end()) return found->second;
  // Emptied as a whole before the insertion, so the cache never holds more than 512 glyphs.
  if (stretched.size() >= kCacheLimit) stretched.clear();
  return stretched.emplace(key, DrawDown(master, width, height)).first->second;
}

void LoadBackgroundBitmaps(int displayColours) {
  bool monochrome = displayColours == 2;
  BackgroundBitmaps.captureIndicator = LoadBitmapResource("df2");
  BackgroundBitmaps.captureBanner = LoadBitmapResource(monochrome ? "fim" : "fi");
  // Assigned in both cases, so a later call with 16 colours or fewer drops a background loaded
  // before.
  BackgroundBitmaps.background = displayColours > 16 ? LoadBitmapResource("a25") : platform::Bitmap();
}

void ReleaseGlyphs() {
  ClearGlyphTables();
  BackgroundBitmaps = {};
}

}  // namespace display
