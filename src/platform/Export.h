// Export.h: pictures written out of the program, and the chooser that names
// a file to be written.
//
// Exports WritePicture (a picture as a PNG file, or as a one-page PDF
// document holding it, chosen by the file's extension), WriteCanvasPicture
// (the same straight from an image canvas's surface) and ChooseSavePath
// (the standard save-file chooser; tests answer it through the chooser hook
// of Prompts.h with the kind SaveFile). Plain C++ header; Qt behind it.
#pragma once

#include <optional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace platform {

// Writes picture to hostPath: ".png" as PNG, ".pdf" as a PDF page of the
// picture's size at 96 dots per inch (letter case of the extension
// ignored). Any other extension, an empty picture or a failed write returns
// false and, when error is given, says why; no partial file is left.
bool WritePicture(const Bitmap& picture, const std::string& hostPath, std::string* error = nullptr);

// WritePicture of the picture drawn on imageCanvas, a canvas made by
// CreateImageCanvas (Windows.h), encoded from its surface without a copy;
// any other canvas is refused as an empty picture. The file is the one
// WritePicture(CanvasImage(imageCanvas), ...) writes, byte for byte.
bool WriteCanvasPicture(Canvas& imageCanvas, const std::string& hostPath, std::string* error = nullptr);

// The standard save-file chooser titled title, opened on pattern (a host
// folder and a file pattern such as ".../data/*.col"); nothing when
// cancelled.
std::optional<std::string> ChooseSavePath(const std::string& title, const std::string& pattern);

}  // namespace platform
