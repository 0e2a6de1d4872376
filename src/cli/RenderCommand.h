// RenderCommand.h: the `orrery render` command-line verb.
//
// orrery render --out FILE.png|FILE.pdf --size WIDTHxHEIGHT
//               [--kind chart|planetary|animation] <the chart options of orrery chart>
//               [--progress-kind P|V|Z|T|M|W|D --target TEXT [--converse]
//                [--daily-angles] [--natal-display]]
//               [--derived harmonic|composite|return <the options of that verb>]
// orrery render --out FILE.png|FILE.pdf --size WIDTHxHEIGHT --kind grid|graphic
//               --mode 1..5 <the chart options> [--resident-<chart option> TEXT ...]
//               [--overlay-cusps]
// (either form also takes --printer-screen)
//
// Casts the chart exactly as `orrery chart` does (the same options, read by
// the same code, with the same messages), or with --progress-kind the
// derived chart exactly as `orrery progress --kind` makes it (with
// --natal-display drawn as the bi-wheel, the natal chart's points in a ring
// around it), or with --derived the chart `orrery harmonic`, `composite` or
// `return` makes from the same options, then draws the chart window
// picture (or, with --kind planetary, the Planetary Data window; with
// --kind animation a frame of "&Animate Current Chart" at the chart's
// moment; with --kind grid or graphic the GRID or GRAPHIC window of aspect
// mode 1..5, the Resident chart cast from the --resident- options as
// `orrery aspects` casts it, or the chart itself without them) for a
// client area of WIDTH x HEIGHT pixels with the program's own drawing code,
// offscreen, in the default colour scheme (the printer colour scheme with
// --printer-screen), and writes it as a PNG picture
// or a one-page PDF. Exit status 0; 2 for a usage error or a refused birth
// text; 1 when a data file cannot be read or the picture cannot be written;
// 3 when a return search stopped short of its tolerance (the picture is
// still written).
#pragma once

#include <string>
#include <vector>

namespace cli {

int RunRenderCommand(const std::vector<std::string>& args);

}  // namespace cli
