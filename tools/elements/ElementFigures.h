// ElementFigures.h: the figures of the planetary element file "\data\kes2.dat".
//
// The 185 numbers of the file, index 0..184: index 0 unused, then eight
// blocks of 23 (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune,
// Pluto), each L0 L1 L2 L3 (deg, rev/cy, deg/cy^2, deg/cy^3), w0..w3
// (longitude of perihelion, deg and deg/cy^n), e0..e3, i0..i3, N0..N3 (deg),
// a (AU), angular diameter at 1 AU (arcsec), magnitude at 1 AU; time in
// Julian centuries from 1899 December 31, 12h.
// Source: the project's planet-theory reference, table A.2 (Meeus and
// Duffett-Smith 1900-epoch mean elements; Pluto the published osculating
// block of 1984 January 21, to which the second method's Pluto offsets were
// fitted). Table rows: value, planet, symbol, unit.
#pragma once

#include <array>

namespace elements {

// Supplies the mean orbital elements as constants fixed at compile time, each number carried
// beside labels saying what it is. The writer in WriteElementFile.cpp walks the rows from first to
// last and appends the value of each as eight bytes, so a row's place in the table is also its
// address in the output: row 67 starts at byte 67 x 8 = 536. The three text members never reach
// that file and serve whoever reads or edits the figures. Inserting, dropping or swapping a row
// therefore shifts figures in the output even when every label is still right.
struct ElementFigure {
  // A double because several figures have more digits than a float can hold: 415.2057519 has ten,
  // a float keeps about seven, and the writer would then widen an already rounded number. A zero
  // is a real coefficient whose term drops out, and its row must stay to hold the place of the
  // rows after it. Pluto shows this best: the terms 1 to 3 of w, e, i and N are all zero, so those
  // four elements stay constant in time.
  double value;
  // Repeated on each of the 23 rows of a block, so planet and symbol together name one figure
  // while neither does alone. This and the other two texts point at string literals, which live as
  // long as the program, so the struct owns nothing. Compare them by content, since == on these
  // pointers compares addresses.
  const char* planet;
  // The digit is the power of T, the time in centuries, that the coefficient multiplies: w at T is
  // w0 + w1 T + w2 T^2 + w3 T^3. Because w is the longitude of perihelion, the argument of
  // perihelion is w - N, for Mercury at T = 0 75.899697 - 47.145944 = 28.753753 degrees. The last
  // three symbols of a block, a, diam and mag, carry no digit and are single constants.
  const char* symbol;
  // L1 is the one coefficient in revolutions, so it needs a factor of 360 before it joins L0 and
  // L2, which are in degrees. For Mercury at T = 1 the whole turns of 415.2057519 drop out and
  // 0.2057519 x 360 = 74.070684, giving L = 178.179078 + 74.070684 + 0.0003011 = 252.2500631
  // degrees. The superscripts are not ASCII: in UTF-8 each takes two bytes, so a byte count
  // overstates the width of the text.
  const char* unit;
};

// With p counting planets from 0 (Mercury) to 7 (Pluto) and k the place within a block, the index
// is 1 + 23p + k. L starts at k = 0, w at 4, e at 8, i at 12 and N at 16; a, diam and mag are 20,
// 21 and 22. So the a of Mars is 1 + 46 + 20 = 67, and Pluto's mag is 1 + 161 + 22 = 184. Too many
// rows fail to compile, but C++ fills missing ones at the end with zeros and null pointers, so
// after an edit check the index notes down to 184.
inline constexpr std::array<ElementFigure, 185> kElementFigures{{
    {0           , "(unused)", "-", ""},  // 0
    {178.179078  , "Mercury", "L0", "deg"},  // 1
    {415.2057519 , "Mercury", "L1", "rev/cy"},  // 2
    {0.0003011   , "Mercury", "L2", "deg/cy²"},  // 3
    {0           , "Mercury", "L3", "deg/cy³"},  // 4
    {75.899697   , "Mercury", "w0", "deg"},  // 5
    {1.5554889   , "Mercury", "w1", "deg/cy"},  // 6
    {0.0002947   , "Mercury", "w2", "deg/cy²"},  // 7
    {0           , "Mercury", "w3", "deg/cy³"},  // 8
    {0.20561421  , "Mercury", "e0", ""},  // 9
    {0.00002046  , "Mercury", "e1", "1/cy"},  // 10
    {-0.00000003 , "Mercury", "e2", "1/cy²"},  // 11
    {0           , "Mercury", "e3", "1/cy³"},  // 12
    {7.002881    , "Mercury", "i0", "deg"},  // 13
    {0.0018608   , "Mercury", "i1", "deg/cy"},  // 14
    {-0.0000183  , "Mercury", "i2", "deg/cy²"},  // 15
    {0           , "Mercury", "i3", "deg/cy³"},  // 16
    {47.145944   , "Mercury", "N0", "deg"},  // 17
    {1.1852083   , "Mercury", "N1", "deg/cy"},  // 18
    {0.0001739   , "Mercury", "N2", "deg/cy²"},  // 19
    {0           , "Mercury", "N3", "deg/cy³"},  // 20
    {0.3870986   , "Mercury", "a", "AU"},  // 21
    {6.74        , "Mercury", "diam", "arcsec"},  // 22
    {-0.42       , "Mercury", "mag", "mag"},  // 23
    {342.767053  , "Venus", "L0", "deg"},  // 24
    {162.5533664 , "Venus", "L1", "rev/cy"},  // 25
    {0.0003097   , "Venus", "L2", "deg/cy²"},  // 26
    {0           , "Venus", "L3", "deg/cy³"},  // 27
    {130.163833  , "Venus", "w0", "deg"},  // 28
    {1.4080361   , "Venus", "w1", "deg/cy"},  // 29
    {-0.0009764  , "Venus", "w2", "deg/cy²"},  // 30
    {0           , "Venus", "w3", "deg/cy³"},  // 31
    {0.00682069  , "Venus", "e0", ""},  // 32
    {-0.00004774 , "Venus", "e1", "1/cy"},  // 33
    {0.000000091 , "Venus", "e2", "1/cy²"},  // 34
    {0           , "Venus", "e3", "1/cy³"},  // 35
    {3.393631    , "Venus", "i0", "deg"},  // 36
    {0.0010058   , "Venus", "i1", "deg/cy"},  // 37
    {-0.000001   , "Venus", "i2", "deg/cy²"},  // 38
    {0           , "Venus", "i3", "deg/cy³"},  // 39
    {75.779647   , "Venus", "N0", "deg"},  // 40
    {0.89985     , "Venus", "N1", "deg/cy"},  // 41
    {0.00041     , "Venus", "N2", "deg/cy²"},  // 42
    {0           , "Venus", "N3", "deg/cy³"},  // 43
    {0.7233316   , "Venus", "a", "AU"},  // 44
    {16.92       , "Venus", "diam", "arcsec"},  // 45
    {-4.4        , "Venus", "mag", "mag"},  // 46
    {293.737334  , "Mars", "L0", "deg"},  // 47
    {53.17137642 , "Mars", "L1", "rev/cy"},  // 48
    {0.0003107   , "Mars", "L2", "deg/cy²"},  // 49
    {0           , "Mars", "L3", "deg/cy³"},  // 50
    {334.218203  , "Mars", "w0", "deg"},  // 51
    {1.8407584   , "Mars", "w1", "deg/cy"},  // 52
    {0.0001299   , "Mars", "w2", "deg/cy²"},  // 53
    {-0.00000119 , "Mars", "w3", "deg/cy³"},  // 54
    {0.0933129   , "Mars", "e0", ""},  // 55
    {0.000092064 , "Mars", "e1", "1/cy"},  // 56
    {-0.000000077, "Mars", "e2", "1/cy²"},  // 57
    {0           , "Mars", "e3", "1/cy³"},  // 58
    {1.850333    , "Mars", "i0", "deg"},  // 59
    {-0.000675   , "Mars", "i1", "deg/cy"},  // 60
    {0.0000126   , "Mars", "i2", "deg/cy²"},  // 61
    {0           , "Mars", "i3", "deg/cy³"},  // 62
    {48.786442   , "Mars", "N0", "deg"},  // 63
    {0.7709917   , "Mars", "N1", "deg/cy"},  // 64
    {-0.0000014  , "Mars", "N2", "deg/cy²"},  // 65
    {-0.00000533 , "Mars", "N3", "deg/cy³"},  // 66
    {1.5236883   , "Mars", "a", "AU"},  // 67
    {9.36        , "Mars", "diam", "arcsec"},  // 68
    {-1.52       , "Mars", "mag", "mag"},  // 69
    {238.049257  , "Jupiter", "L0", "deg"},  // 70
    {8.434172183 , "Jupiter", "L1", "rev/cy"},  // 71
    {0.0003347   , "Jupiter", "L2", "deg/cy²"},  // 72
    {-0.00000165 , "Jupiter", "L3", "deg/cy³"},  // 73
    {12.720972   , "Jupiter", "w0", "deg"},  // 74
    {1.6099617   , "Jupiter", "w1", "deg/cy"},  // 75
    {0.00105627  , "Jupiter", "w2", "deg/cy²"},  // 76
    {-0.00000343 , "Jupiter", "w3", "deg/cy³"},  // 77
    {0.04833475  , "Jupiter", "e0", ""},  // 78
    {0.00016418  , "Jupiter", "e1", "1/cy"},  // 79
    {-0.0000004676, "Jupiter", "e2", "1/cy²"},  // 80
    {-0.0000000017, "Jupiter", "e3", "1/cy³"},  // 81
    {1.308736    , "Jupiter", "i0", "deg"},  // 82
    {-0.0056961  , "Jupiter", "i1", "deg/cy"},  // 83
    {0.0000039   , "Jupiter", "i2", "deg/cy²"},  // 84
    {0           , "Jupiter", "i3", "deg/cy³"},  // 85
    {99.443414   , "Jupiter", "N0", "deg"},  // 86
    {1.01053     , "Jupiter", "N1", "deg/cy"},  // 87
    {0.00035222  , "Jupiter", "N2", "deg/cy²"},  // 88
    {-0.00000851 , "Jupiter", "N3", "deg/cy³"},  // 89
    {5.202561    , "Jupiter", "a", "AU"},  // 90
    {196.74      , "Jupiter", "diam", "arcsec"},  // 91
    {-9.4        , "Jupiter", "mag", "mag"},  // 92
    {266.564377  , "Saturn", "L0", "deg"},  // 93
    {3.398638567 , "Saturn", "L1", "rev/cy"},  // 94
    {0.0003245   , "Saturn", "L2", "deg/cy²"},  // 95
    {-0.0000058  , "Saturn", "L3", "deg/cy³"},  // 96
    {91.098214   , "Saturn", "w0", "deg"},  // 97
    {1.9584158   , "Saturn", "w1", "deg/cy"},  // 98
    {0.00082636  , "Saturn", "w2", "deg/cy²"},  // 99
    {0.00000461  , "Saturn", "w3", "deg/cy³"},  // 100
    {0.05589232  , "Saturn", "e0", ""},  // 101
    {-0.0003455  , "Saturn", "e1", "1/cy"},  // 102
    {-0.000000728, "Saturn", "e2", "1/cy²"},  // 103
    {0.00000000074, "Saturn", "e3", "1/cy³"},  // 104
    {2.492519    , "Saturn", "i0", "deg"},  // 105
    {-0.0039189  , "Saturn", "i1", "deg/cy"},  // 106
    {-0.00001549 , "Saturn", "i2", "deg/cy²"},  // 107
    {0.00000004  , "Saturn", "i3", "deg/cy³"},  // 108
    {112.790414  , "Saturn", "N0", "deg"},  // 109
    {0.8731951   , "Saturn", "N1", "deg/cy"},  // 110
    {-0.00015218 , "Saturn", "N2", "deg/cy²"},  // 111
    {-0.00000531 , "Saturn", "N3", "deg/cy³"},  // 112
    {9.554747    , "Saturn", "a", "AU"},  // 113
    {165.6       , "Saturn", "diam", "arcsec"},  // 114
    {-8.88       , "Saturn", "mag", "mag"},  // 115
    {244.19747   , "Uranus", "L0", "deg"},  // 116
    {1.194065406 , "Uranus", "L1", "rev/cy"},  // 117
    {0.000316    , "Uranus", "L2", "deg/cy²"},  // 118
    {-0.0000006  , "Uranus", "L3", "deg/cy³"},  // 119
    {171.548692  , "Uranus", "w0", "deg"},  // 120
    {1.4844328   , "Uranus", "w1", "deg/cy"},  // 121
    {0.0002372   , "Uranus", "w2", "deg/cy²"},  // 122
    {-0.00000061 , "Uranus", "w3", "deg/cy³"},  // 123
    {0.0463444   , "Uranus", "e0", ""},  // 124
    {-0.00002658 , "Uranus", "e1", "1/cy"},  // 125
    {0.000000077 , "Uranus", "e2", "1/cy²"},  // 126
    {0           , "Uranus", "e3", "1/cy³"},  // 127
    {0.772464    , "Uranus", "i0", "deg"},  // 128
    {0.0006253   , "Uranus", "i1", "deg/cy"},  // 129
    {0.0000395   , "Uranus", "i2", "deg/cy²"},  // 130
    {0           , "Uranus", "i3", "deg/cy³"},  // 131
    {73.477111   , "Uranus", "N0", "deg"},  // 132
    {0.4986678   , "Uranus", "N1", "deg/cy"},  // 133
    {0.0013117   , "Uranus", "N2", "deg/cy²"},  // 134
    {0           , "Uranus", "N3", "deg/cy³"},  // 135
    {19.21814    , "Uranus", "a", "AU"},  // 136
    {65.8        , "Uranus", "diam", "arcsec"},  // 137
    {-7.19       , "Uranus", "mag", "mag"},  // 138
    {84.457994   , "Neptune", "L0", "deg"},  // 139
    {0.6107942056, "Neptune", "L1", "rev/cy"},  // 140
    {0.0003205   , "Neptune", "L2", "deg/cy²"},  // 141
    {-0.0000006  , "Neptune", "L3", "deg/cy³"},  // 142
    {46.727364   , "Neptune", "w0", "deg"},  // 143
    {1.4245744   , "Neptune", "w1", "deg/cy"},  // 144
    {0.00039082  , "Neptune", "w2", "deg/cy²"},  // 145
    {-0.000000605, "Neptune", "w3", "deg/cy³"},  // 146
    {0.00899704  , "Neptune", "e0", ""},  // 147
    {0.00000633  , "Neptune", "e1", "1/cy"},  // 148
    {-0.000000002, "Neptune", "e2", "1/cy²"},  // 149
    {0           , "Neptune", "e3", "1/cy³"},  // 150
    {1.779242    , "Neptune", "i0", "deg"},  // 151
    {-0.0095436  , "Neptune", "i1", "deg/cy"},  // 152
    {-0.0000091  , "Neptune", "i2", "deg/cy²"},  // 153
    {0           , "Neptune", "i3", "deg/cy³"},  // 154
    {130.681389  , "Neptune", "N0", "deg"},  // 155
    {1.098935    , "Neptune", "N1", "deg/cy"},  // 156
    {0.00024987  , "Neptune", "N2", "deg/cy²"},  // 157
    {-0.000004718, "Neptune", "N3", "deg/cy³"},  // 158
    {30.10957    , "Neptune", "a", "AU"},  // 159
    {62.2        , "Neptune", "diam", "arcsec"},  // 160
    {-6.87       , "Neptune", "mag", "mag"},  // 161
    {95.3113544  , "Pluto", "L0", "deg"},  // 162
    {0.3980332167, "Pluto", "L1", "rev/cy"},  // 163
    {0           , "Pluto", "L2", "deg/cy²"},  // 164
    {0           , "Pluto", "L3", "deg/cy³"},  // 165
    {224.017     , "Pluto", "w0", "deg"},  // 166
    {0           , "Pluto", "w1", "deg/cy"},  // 167
    {0           , "Pluto", "w2", "deg/cy²"},  // 168
    {0           , "Pluto", "w3", "deg/cy³"},  // 169
    {0.25515     , "Pluto", "e0", ""},  // 170
    {0           , "Pluto", "e1", "1/cy"},  // 171
    {0           , "Pluto", "e2", "1/cy²"},  // 172
    {0           , "Pluto", "e3", "1/cy³"},  // 173
    {17.1329     , "Pluto", "i0", "deg"},  // 174
    {0           , "Pluto", "i1", "deg/cy"},  // 175
    {0           , "Pluto", "i2", "deg/cy²"},  // 176
    {0           , "Pluto", "i3", "deg/cy³"},  // 177
    {110.191     , "Pluto", "N0", "deg"},  // 178
    {0           , "Pluto", "N1", "deg/cy"},  // 179
    {0           , "Pluto", "N2", "deg/cy²"},  // 180
    {0           , "Pluto", "N3", "deg/cy³"},  // 181
    {39.8151     , "Pluto", "a", "AU"},  // 182
    {8.2         , "Pluto", "diam", "arcsec"},  // 183
    {-1          , "Pluto", "mag", "mag"},  // 184
}};
// Ties the declared length to 1 + 8 x 23 = 185, and so to an output of 185 x 8 = 1480 bytes:
// changing the length in the declaration alone stops the build here. size() comes from the array's
// type, so this holds the length and says nothing about the order of the rows.
static_assert(kElementFigures.size() == 185);

}  // namespace elements
