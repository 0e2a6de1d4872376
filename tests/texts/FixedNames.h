// FixedNames.h: the point and aspect names every installed text file is
// named after, as "\data\kes8.dat" holds them (entries 0..16; 0 is empty,
// 15 and 16 are set by the program). The rule tests use them as input.
#pragma once

#include <array>
#include <string>

namespace texts_test {

inline const std::array<std::string, 17> kPlanetNames = {
    "",        "Sun",    "Moon",    "Mercury",   "Venus", "Mars",
    "Jupiter", "Saturn", "Uranus",  "Neptune",   "Pluto", "N.Node",
    "Ascendant", "M.C.", "Fortuna", "Vertex", "East Point"};

inline const std::array<std::string, 17> kAspectNames = {
    "",
    "ConConjunct",   "OppOpposition",    "TriTrine",       "SquSquare",
    "SexSextile",    "IncInconjunct",    "SSxSemi-sextile", "SSqSemi-square",
    "SesSesqiquadrate", "QuiQuintile",   "SQuSemi-quintile", "BQuBi-quintile",
    "TdcTridectile", "SepSeptile",       "NonNonagon",     "VigVigintile"};

}  // namespace texts_test
