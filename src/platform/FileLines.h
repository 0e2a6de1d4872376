// FileLines.h: the lines of a text file.
//
// Exports SplitFileLines: lines end at LF, a CR before the LF is dropped,
// and text after the last line end is a line too (a file need not end in a
// line end); a final line end does not start an empty line.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

// Views into text, which must outlive them.
std::vector<std::string_view> SplitFileLines(std::string_view text);

}  // namespace platform
