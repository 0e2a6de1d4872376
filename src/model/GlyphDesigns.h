// GlyphDesigns.h: the master drawings of the program's glyphs, as pen
// strokes.
//
// Exports kSignDesigns, kPointDesigns and kAspectDesigns: every sign, point
// and aspect glyph drawn in a box of 100 x 100 design units (x to the right,
// y downward) in the stroke text of platform/StrokePath.h. They are the one
// copy of the glyph art: the program draws its glyphs on screen from them
// (model/GlyphDrawing.h), and tools/glyphs/MakeGlyphs.cpp renders them into
// the bitmap glyph files used for printing. The pen width is chosen by who
// draws, for each size. The shapes follow the standard astrological
// symbols; the drawings are our own.
#pragma once

#include <array>

namespace display {

struct GlyphDesign {
  int row;              // row of the glyph table (sign, point or aspect index)
  const char* name;     // for the reader
  const char* strokes;
};

// Signs 1..12, Aries first.
inline constexpr std::array<GlyphDesign, 12> kSignDesigns{{
    {1, "Aries",
     "L 50 92 50 38; C 50 38 47 12 27 10; C 27 10 10 9 9 27; C 9 27 9 38 17 43;"
     "C 50 38 53 12 73 10; C 73 10 90 9 91 27; C 91 27 91 38 83 43"},
    {2, "Taurus", "O 50 66 24; A 50 13 31 197 343"},
    {3, "Gemini", "L 35 22 35 78; L 65 22 65 78; C 10 10 36 26 64 26 90 10; C 10 90 36 74 64 74 90 90"},
    {4, "Cancer",
     "O 27 38 12; C 27 26 48 12 74 14 92 30; O 73 62 12; C 73 74 52 88 26 86 8 70"},
    {5, "Leo",
     "O 26 68 14; C 38 60 26 40 30 14 54 12; C 54 12 78 10 86 34 72 58;"
     "C 72 58 62 74 66 92 88 86"},
    {6, "Virgo",
     "L 12 24 12 86; C 12 30 14 18 31 18 32 32; L 32 32 32 86; C 32 30 34 18 51 18 52 32;"
     "L 52 32 52 72; C 52 72 52 92 64 92 72 80; C 52 50 70 30 96 44 82 68; C 82 68 76 80 70 84 64 90"},
    {7, "Libra", "L 8 86 92 86; P 8 66 31 66; A 50 54 22 213 -33; P 69 66 92 66"},
    {8, "Scorpio",
     "L 10 24 10 84; C 10 30 12 18 29 18 30 32; L 30 32 30 84; C 30 30 32 18 49 18 50 32;"
     "L 50 32 50 74; C 50 74 50 90 64 92 86 76; L 86 76 72 72; L 86 76 86 90"},
    {9, "Sagittarius", "L 12 88 88 12; L 88 12 54 12; L 88 12 88 46; L 26 46 54 74"},
    {10, "Capricorn",
     "C 6 22 14 10 24 18; L 24 18 36 82; L 36 82 50 24; C 50 24 54 10 64 10; C 64 10 74 10 74 28;"
     "L 74 28 72 62; O 80 72 12; C 70 80 64 94 50 96"},
    {11, "Aquarius", "P 8 42 24 28 40 42 56 28 72 42 88 28; P 12 72 28 58 44 72 60 58 76 72 92 58"},
    {12, "Pisces", "A 2 50 38 56 -56; A 98 50 38 124 236; L 14 50 86 50"},
}};

// Points 1..14 (PointIndex): Sun .. Fortuna.
inline constexpr std::array<GlyphDesign, 14> kPointDesigns{{
    {1, "Sun", "O 50 50 38; D 50 50 11"},
    // A crescent, horns to the left: circles through the same two tips, from
    // the outer edge (rightmost at x 90) to the inner one (at x 70).
    {2, "Moon",
     "A 50 50 40 -125 125; A 46.76 50 38.24 -121 121; A 43.39 50 36.61 -116.5 116.5;"
     "A 39.83 50 35.17 -111.3 111.3; A 36.03 50 33.97 -105.3 105.3"},
    {3, "Mercury", "A 50 12 17 200 340; O 50 44 17; L 50 61 50 96; L 34 80 66 80"},
    {4, "Venus", "O 50 34 26; L 50 60 50 96; L 32 79 68 79"},
    {5, "Mars", "O 40 60 26; L 58 42 88 12; L 88 12 62 12; L 88 12 88 38"},
    {6, "Jupiter", "C 14 30 14 8 48 6 46 30; L 46 30 18 66; L 12 66 90 66; L 72 20 72 94"},
    {7, "Saturn",
     "L 30 6 30 70; L 14 20 46 20; C 30 50 38 34 66 34 66 54; C 66 54 66 68 52 76 58 86;"
     "C 58 86 62 94 76 92 82 84"},
    {8, "Uranus", "L 20 10 20 56; L 80 10 80 56; L 20 33 80 33; L 50 10 50 70; O 50 82 11"},
    {9, "Neptune", "A 50 22 32 186 354; L 18 22 18 8; L 82 22 82 8; L 50 6 50 94; L 32 76 68 76"},
    {10, "Pluto", "A 50 32 30 195 345; O 50 28 12; L 50 62 50 96; L 33 80 67 80"},
    {11, "North Node", "A 50 44 29 0 180; L 21 44 21 68; L 79 44 79 68; O 21 79 10; O 79 79 10"},
    {12, "Ascendant", "P 6 88 24 12 42 88; L 13 62 35 62; A 74 50 22 50 310"},
    {13, "Mid Heaven", "P 4 88 4 12 22 56 40 12 40 88; A 74 50 22 50 310"},
    {14, "Fortuna", "O 50 50 38; L 23 23 77 77; L 77 23 23 77"},
}};

// Aspects 1..16 (AspectIndex).
inline constexpr std::array<GlyphDesign, 16> kAspectDesigns{{
    {1, "Conjunct", "O 38 64 22; L 54 48 86 12"},
    {2, "Opposition", "O 22 78 15; O 78 22 15; L 33 67 67 33"},
    {3, "Trine", "P 50 10 92 86 8 86 50 10"},
    {4, "Square", "P 12 12 88 12 88 88 12 88 12 12"},
    {5, "Sextile", "L 50 8 50 92; L 14 29 86 71; L 14 71 86 29"},
    {6, "Inconjunct", "L 12 14 88 14; L 50 14 14 90; L 50 14 86 90"},
    {7, "Semi-sextile", "L 12 86 88 86; L 50 86 14 10; L 50 86 86 10"},
    {8, "Semi-square", "L 10 86 90 86; L 10 86 80 14"},
    {9, "Sesqiquadrate", "P 10 42 54 42 54 86 10 86 10 42; L 54 42 90 8"},
    {10, "Quintile", "O 46 44 34; L 58 66 88 94"},
    {11, "Semi-quintile", "L 50 10 50 86; L 10 86 90 86"},
    {12, "Bi-quintile", "L 10 8 10 88; A 22 70 14 180 -180; O 68 46 22; L 76 60 94 90"},
    {13, "Tridectile", "L 6 12 50 12; L 28 12 28 88; A 74 66 18 0 360; L 92 20 92 88"},
    {14, "Septile", "L 14 12 86 12; L 86 12 40 90; L 36 52 74 52"},
    {15, "Nonagon", "L 16 88 16 12; L 16 12 84 88; L 84 88 84 12"},
    {16, "Vigintile", "P 12 12 50 88 88 12"},
}};

}  // namespace display
