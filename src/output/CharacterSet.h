// CharacterSet.h: turning the bytes of a text file into the program's text.
//
// The program's strings are 8-bit text in the ISO 8859-1 (Latin-1) set; the
// host layer shows them as such. Text files come in three forms: files the
// program wrote itself (already in its own set), files in the UTF-8 of the
// host, and 8-bit files in the old OEM set (code page 437). Exports
// ProgramTextFromFile, which chooses the decoding, and the two decoders it
// uses. Control characters other than TAB, CR and LF become blanks, so a
// stray byte never shows as a box; characters the program's set lacks
// become the nearest plain character, or "?".
#pragma once

#include <string>
#include <string_view>

namespace output {

// Where a text file came from.
enum class TextOrigin {
  Outside,   // any file the user opens: UTF-8 when valid, else OEM
  Program    // written by the program (the report file): UTF-8 when
             // valid, else already in the program's set
};

// True when bytes are valid UTF-8 and hold at least one multi-byte
// sequence (pure ASCII is not taken as UTF-8: it needs no decoding).
bool IsUtf8Text(std::string_view bytes);

// UTF-8 to the program's set; a leading byte-order mark is dropped.
// Invalid sequences give "?" for each byte.
std::string Utf8ToProgramText(std::string_view bytes);

// OEM code page 437 to the program's set; ASCII is unchanged.
std::string OemToProgramText(std::string_view bytes);

// The file's bytes as program text, by origin (see TextOrigin).
std::string ProgramTextFromFile(std::string_view bytes, TextOrigin origin);

}  // namespace output
