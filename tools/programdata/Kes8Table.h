// Kes8Table.h: the source of the program data file "\data\kes8.dat".
//
// Holds the fifteen blocks of the file as constant tables, in file order; the
// writer (WriteKes8.cpp) turns them into 385 fields with CR LF line ends.
// The program reads the blocks with no separator, header or count, so the
// size of every table is fixed by a static_assert. Indexes in the comments
// are those the program uses (1-based: entry 1 is the Sun, Aries, the
// conjunction). Units: angles and longitudes in degrees, offsets in hours.
// Sources: the aspect angles follow from the aspects' names (a whole turn
// divided by 1, 2, 3, 4, 6, 12/5, 12, 8, 8/3, 5, 10, 5/2, 10/3, 7, 9, 20);
// the dignities are the classical rulerships, exaltations, detriments and
// falls of the planets (Ptolemy, Tetrabiblos I.17-19), with the rulerships of
// Uranus, Neptune and Pluto and their exaltations as most modern astrologers
// assign them; the zones are the nautical time zones (15 degrees of
// longitude an hour, centred on multiples of 15 degrees) and the common
// half-hour standard times.
#pragma once

#include <array>
#include <string_view>

namespace kes8 {

// ---- Block 1: ConjunctionNature, rows 1..10, columns 1..14 -----------------
// The nature of a conjunction of the row's point with the column's point:
// 0 harmonious, 1 stressful, 2 mixed. Points are grouped as astrologers
// commonly read their meetings:
//   lights and Mercury (Sun, Moon, Mercury) and benefics (Venus, Jupiter)
//     meet one another harmoniously;
//   the malefics (Mars, Saturn) make every meeting with the lights and
//     Mercury stressful, and each other's too;
//   a benefic meeting a malefic is mixed;
//   the outer planets (Uranus, Neptune, Pluto) are mixed with the lights,
//     Mercury, the benefics, Saturn and one another, and stressful with Mars;
//   with the node, the Ascendant, the Mid Heaven and Fortuna the Sun to Venus
//     are harmonious and Mars to Pluto mixed, except Fortuna with Jupiter to
//     Pluto, which is stressful (these four columns mirror the rows 11..14
//     that the program sets itself, so a pair reads the same either way).
// The program replaces row 7 (Saturn), columns 8..14, by 2 whatever stands
// here; the table writes 2 there too. Saturn with Fortuna is therefore the
// one pair that reads differently by order: mixed here, stressful in the
// program's row 14. A point with itself is 0.
inline constexpr std::array<std::array<int, 14>, 10> kConjunctionNature{{
    // Sun Moo Mer Ven Mar Jup Sat Ura Nep Plu N.N Asc M.C For
    {    0,  0,  0,  0,  1,  0,  1,  2,  2,  2,  0,  0,  0,  0},  // 1 Sun
    {    0,  0,  0,  0,  1,  0,  1,  2,  2,  2,  0,  0,  0,  0},  // 2 Moon
    {    0,  0,  0,  0,  1,  0,  1,  2,  2,  2,  0,  0,  0,  0},  // 3 Mercury
    {    0,  0,  0,  0,  2,  0,  2,  2,  2,  2,  0,  0,  0,  0},  // 4 Venus
    {    1,  1,  1,  2,  0,  2,  1,  1,  1,  1,  2,  2,  2,  2},  // 5 Mars
    {    0,  0,  0,  0,  2,  0,  2,  2,  2,  2,  2,  2,  2,  1},  // 6 Jupiter
    {    1,  1,  1,  2,  1,  2,  0,  2,  2,  2,  2,  2,  2,  2},  // 7 Saturn
    {    2,  2,  2,  2,  1,  2,  2,  0,  2,  2,  2,  2,  2,  1},  // 8 Uranus
    {    2,  2,  2,  2,  1,  2,  2,  2,  0,  2,  2,  2,  2,  1},  // 9 Neptune
    {    2,  2,  2,  2,  1,  2,  2,  2,  2,  0,  2,  2,  2,  1},  // 10 Pluto
}};

// ---- Block 2: 13 numbers, read and not used --------------------------------
inline constexpr std::array<int, 13> kReservedNumbers{};

// ---- Block 3: MonthLengths 1..12, days (February 28; the program sets it to
// 29 in leap years) --------------------------------------------------------
inline constexpr std::array<int, 12> kMonthLengths{31, 28, 31, 30, 31, 30,
                                                   31, 31, 30, 31, 30, 31};

// ---- Block 4: AspectAngles 1..16, degrees ----------------------------------
// The Septile is a seventh of the circle in full double precision.
inline constexpr std::array<double, 16> kAspectAngles{
    0.0,          // 1 Conjunct
    180.0,        // 2 Opposition
    120.0,        // 3 Trine
    90.0,         // 4 Square
    60.0,         // 5 Sextile
    150.0,        // 6 Inconjunct
    30.0,         // 7 Semi-sextile
    45.0,         // 8 Semi-square
    135.0,        // 9 Sesqiquadrate
    72.0,         // 10 Quintile
    36.0,         // 11 Semi-quintile
    144.0,        // 12 Bi-quintile
    108.0,        // 13 Tridectile
    360.0 / 7.0,  // 14 Septile
    40.0,         // 15 Nonagon
    18.0,         // 16 Vigintile
};

// ---- Block 5: TraitNames 1..8 ----------------------------------------------
// 1..3 the qualities (codes 1 cardinal, 2 fixed, 3 mutable), 4..7 the
// elements (codes 1 fire, 2 earth, 3 air, 4 water, stored at code + 3), 8 a
// placeholder the program replaces by the chart's weekday before each
// listing.
inline constexpr std::array<std::string_view, 8> kTraitNames{
    "Cardinal", "Fixed", "Mutable", "Fire", "Earth", "Air", "Water",
    "Weekday"};

// ---- Block 6: DignityCodes, points 1..12 -----------------------------------
// Twelve digits per point, one per sign from Aries to Pisces (the listing
// also reads digit n for house n). The codes name DignityNames (block 7):
//   1 Rulership (the sign's ruler in the traditional and the modern scheme
//     alike), 2 Exaltation, 3 Detriment (the sign opposite a rulership of
//     either scheme), 4 Fall (opposite the exaltation), 5 Traditional
//     Rulership (Mars in Scorpio, Jupiter in Pisces, Saturn in Aquarius,
//     whose modern rulers are Pluto, Neptune and Uranus), 6 Modern Rulership
//     (Uranus in Aquarius, Neptune in Pisces, Pluto in Scorpio); 0 none.
// Where two dignities meet in one sign the stronger is kept: Mercury rules
// and is exalted in Virgo (1), and has its detriment and fall in Pisces (3).
// Modern exaltations: Uranus in Scorpio, Neptune in Cancer, Pluto in Leo;
// the node is exalted in Gemini. The Ascendant has no dignities.
inline constexpr std::array<std::string_view, 12> kDignityCodes{
    //Ari Tau Gem Can Leo Vir Lib Sco Sag Cap Aqu Pis
    "200010400030",  // 1 Sun: rules Leo, exalted Aries
    "020100040300",  // 2 Moon: rules Cancer, exalted Taurus
    "001001003003",  // 3 Mercury: rules Gemini and Virgo
    "310004130002",  // 4 Venus: rules Taurus and Libra, exalted Pisces
    "130400350200",  // 5 Mars: rules Aries (and Scorpio), exalted Capricorn
    "003203001405",  // 6 Jupiter: rules Sagittarius (and Pisces), exalted Cancer
    "400330200150",  // 7 Saturn: rules Capricorn (and Aquarius), exalted Libra
    "040030020060",  // 8 Uranus: rules Aquarius, exalted Scorpio
    "000203000406",  // 9 Neptune: rules Pisces, exalted Cancer
    "030020060040",  // 10 Pluto: rules Scorpio, exalted Leo
    "002000004000",  // 11 North Node: exalted Gemini
    "000000000000",  // 12 Ascendant
};

// ---- Block 7: DignityNames 1..6 (the listing shows the first three
// characters, so each begins differently) ------------------------------------
inline constexpr std::array<std::string_view, 6> kDignityNames{
    "Rulership",   "Exaltation",           "Detriment",
    "Fall",        "Traditional Rulership", "Modern Rulership"};

// ---- Block 8: PlanetNames 1..14 (15 "Vertex" and 16 "East Point" are set by
// the program). The first three characters name the point's text files
// ("\text\signs\Sun.SGN", "\aspects\N.N_G.", ...). ---------------------------
inline constexpr std::array<std::string_view, 14> kPlanetNames{
    "Sun",    "Moon",   "Mercury", "Venus",  "Mars",      "Jupiter", "Saturn",
    "Uranus", "Neptune", "Pluto",  "N.Node", "Ascendant", "M.C.",    "Fortuna"};

// ---- Block 9: AspectNames 1..16: a three-letter abbreviation, then the
// aspect's name, which is also the name of its profile-text directory -------
inline constexpr std::array<std::string_view, 16> kAspectNames{
    "ConConjunct",      "OppOpposition",    "TriTrine",
    "SquSquare",        "SexSextile",       "IncInconjunct",
    "SSxSemi-sextile",  "SSqSemi-square",   "SesSesqiquadrate",
    "QuiQuintile",      "SQuSemi-quintile", "BQuBi-quintile",
    "TdcTridectile",    "SepSeptile",       "NonNonagon",
    "VigVigintile"};

// ---- Block 10: SignNames 1..13 (13 is Aries again, for a sign number that
// has run one past Pisces) ------------------------------------------------
inline constexpr std::array<std::string_view, 13> kSignNames{
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",
    "Virgo", "Libra",   "Scorpio",     "Sagittarius", "Capricorn",
    "Aquarius", "Pisces", "Aries"};

// ---- Block 11: 3 fields, read and not used ---------------------------------
inline constexpr std::array<int, 3> kReservedFields{};

// ---- Blocks 12..15: ZoneTable rows 1..33 -----------------------------------
// Each row: the band of longitude (unsigned degrees, lower and upper bound),
// the zone offset in hours for that band, and the zone's name. Rows 1..14 are
// the west list, 16..33 the east list, row 15 is in neither (never
// searched). Each list first gives the whole-hour nautical zones, whose bands
// run 7.5 degrees either side of the zone's meridian, then the half-hour
// standard times, whose band is their meridian alone: "By Longitude" thus
// gives the nautical zone, and the chart header finds a name for a
// half-hour offset too. The lists are searched in ascending row order and a
// later row wins, so a longitude on the boundary of two bands takes the zone
// farther from Greenwich, and a half-hour meridian its half-hour row.
struct Zone {
  double lowerDeg;
  double upperDeg;
  double offsetHours;
  std::string_view name;
};

inline constexpr std::array<Zone, 33> kZones{{
    // West list.
    {0.0, 7.5, 0.0, "GMT"},        // 1 Greenwich
    {7.5, 22.5, 1.0, "AZOT"},      // 2 Azores
    {22.5, 37.5, 2.0, "FNT"},      // 3 Fernando de Noronha
    {37.5, 52.5, 3.0, "BRT"},      // 4 Brasilia
    {52.5, 67.5, 4.0, "AST"},      // 5 Atlantic
    {67.5, 82.5, 5.0, "EST"},      // 6 Eastern
    {82.5, 97.5, 6.0, "CST"},      // 7 Central
    {97.5, 112.5, 7.0, "MST"},     // 8 Mountain
    {112.5, 127.5, 8.0, "PST"},    // 9 Pacific
    {127.5, 142.5, 9.0, "AKST"},   // 10 Alaska
    {142.5, 157.5, 10.0, "HST"},   // 11 Hawaii
    {157.5, 172.5, 11.0, "SST"},   // 12 Samoa
    {172.5, 180.0, 12.0, "IDLW"},  // 13 date line, west
    {52.5, 52.5, 3.5, "NST"},      // 14 Newfoundland
    // In neither list.
    {0.0, 0.0, 0.0, "UT"},         // 15
    // East list.
    {0.0, 7.5, 0.0, "GMT"},        // 16 Greenwich
    {7.5, 22.5, 1.0, "CET"},       // 17 Central European
    {22.5, 37.5, 2.0, "EET"},      // 18 Eastern European
    {37.5, 52.5, 3.0, "MSK"},      // 19 Moscow
    {52.5, 67.5, 4.0, "GST"},      // 20 Gulf
    {67.5, 82.5, 5.0, "PKT"},      // 21 Pakistan
    {82.5, 97.5, 6.0, "OMST"},     // 22 Omsk
    {97.5, 112.5, 7.0, "ICT"},     // 23 Indochina
    {112.5, 127.5, 8.0, "AWST"},   // 24 Western Australia, China
    {127.5, 142.5, 9.0, "JST"},    // 25 Japan
    {142.5, 157.5, 10.0, "AEST"},  // 26 Eastern Australia
    {157.5, 172.5, 11.0, "SBT"},   // 27 Solomon Islands
    {172.5, 180.0, 12.0, "NZST"},  // 28 New Zealand
    {52.5, 52.5, 3.5, "IRST"},     // 29 Iran
    {67.5, 67.5, 4.5, "AFT"},      // 30 Afghanistan
    {82.5, 82.5, 5.5, "IST"},      // 31 India
    {97.5, 97.5, 6.5, "MMT"},      // 32 Myanmar
    {142.5, 142.5, 9.5, "ACST"},   // 33 Central Australia
}};

}  // namespace kes8
