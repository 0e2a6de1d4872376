// AspectText.h: the interpretation of one aspect, written to the report
// file, as the aspect listings in text mode and the searches use it.
//
// Exports AspectText, WrapAspectParagraph and WrappedAspectLines, with the
// notice lines of a mixed conjunction. The texts come from the prediction
// files "\aspects\" + the first three characters of the lower point's name
// + "_G." (harmonious) or "_B." (adverse); the section is the text index of
// the higher point (texts/TextFiles.h holds those rules). Points are
// PointIndex values 1..14, aspects AspectIndex values 1..16. Names come from
// model::PlanetNames and model::AspectNames; lines are wrapped to model::CPL.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace texts {

// The quality of an aspect as the files are chosen by it.
enum AspectQuality : int { kHarmoniousQuality = 0, kAdverseQuality = 1, kMixedQuality = 2 };

// The four lines between the two texts of a mixed conjunction.
extern const std::array<std::string, 4> MixedConjunctionNotice;

// Writes the interpretation of aspect between pointA and pointB to the open
// report file: unless fromSearch, a header line (the two names and the
// aspect's name, and suffix, in capitals, then " Orb of Influence - ",
// orbText, a blank and the first 8 characters of orbUnit), then the
// section's paragraph wrapped to model::CPL. Nothing is written when the
// file is missing, the section is not there or its paragraph is 10
// characters or shorter. A mixed conjunction writes the harmonious text,
// the notice and the adverse text under one header. In the listings to one
// degree of orb (listingMode 2 or 3, not from a search) aspects above 5
// get no text.
void AspectText(int pointA, int pointB, int aspect, int quality, const std::string& orbText,
                const std::string& orbUnit, const std::string& suffix, int listingMode, bool fromSearch);

// The lines a paragraph is written as: cut before CPL characters at the
// last blank within them (a word longer than the line is cut at the line's
// length), the rest as the last line, then a line of one blank.
std::vector<std::string> WrappedAspectLines(const std::string& paragraph, int cpl);

// Writes WrappedAspectLines(paragraph, model::CPL) to the report file.
void WrapAspectParagraph(const std::string& paragraph);

}  // namespace texts
