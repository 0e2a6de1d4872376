// RenderCommand.cpp: the `orrery render` command-line verb.
//
// Sections: options; the data the picture needs; the picture.
// The chart is cast by the chart verb's own code (CastChartFromOptions), so
// both verbs accept exactly the same birth data and stored charts and refuse
// bad input with the same messages.
#include "cli/RenderCommand.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>

#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "cli/DerivedCommands.h"
#include "cli/ProgressCommand.h"
#include "derived/Animation.h"
#include "model/OrbSettings.h"
#include "display/ChartHeader.h"
#include "display/ChartWindow.h"
#include "model/Colours.h"
#include "model/Glyphs.h"
#include "display/PlanetaryData.h"
#include "model/Modes.h"
#include "platform/Export.h"
#include "platform/Files.h"
#include "platform/Windows.h"

namespace cli {

namespace {

constexpr int kLargestSide = 8000;
constexpr int kSmallestSide = 100;

constexpr char kUsage[] =
    "usage: orrery render --out FILE.png|FILE.pdf --size WIDTHxHEIGHT [--kind chart|planetary|animation]\n"
    "                     <the chart options of orrery chart>\n"
    "                     [--progress-kind P|V|Z|T|M|W|D --target TEXT [--converse] [--daily-angles]\n"
    "                      [--natal-display]]\n"
    "                     [--derived harmonic|composite|return <the options of that verb>]\n";

// ---- Options -----------------------------------------------------------------

struct RenderOptions {
  std::string out;
  int width = 0, height = 0;
  bool planetary = false;
  bool animation = false;               // a frame of "&Animate Current Chart"
  std::vector<std::string> chartArgs;   // everything else, for orrery chart
  ProgressOptions progress;             // the derived chart drawn instead, if any
  DerivedOptions derived;               // or the harmonic, composite or return chart
  bool natalDisplay = false;            // " Pro&gressed to Natal Display"
};

bool Usage(const std::string& why) {
  std::cerr << "orrery render: " << why << "\n" << kUsage;
  return false;
}

bool EndsWith(std::string text, const std::string& tail) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// "WIDTHxHEIGHT" with both sides whole numbers within the limits.
bool ParseSize(const std::string& text, int& width, int& height) {
  std::size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 5 || text.size() - x - 1 > 5) return false;
  std::string w = text.substr(0, x), h = text.substr(x + 1);
  if (w.find_first_not_of("0123456789") != std::string::npos ||
      h.find_first_not_of("0123456789") != std::string::npos)
    return false;
  width = std::stoi(w);
  height = std::stoi(h);
  return width >= kSmallestSide && height >= kSmallestSide && width <= kLargestSide && height <= kLargestSide;
}

// The kind letter of a --derived value, 0 for anything else.
int DerivedKindOf(const std::string& text) {
  if (text == "harmonic") return 'H';
  if (text == "composite") return 'X';
  return text == "return" ? 'R' : 0;
}

bool ParseOptions(const std::vector<std::string>& args, RenderOptions& o) {
  std::string size, kind = "chart", derivedKind;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string* value = arg == "--out"       ? &o.out
                         : arg == "--size"    ? &size
                         : arg == "--kind"    ? &kind
                         : arg == "--derived" ? &derivedKind
                                              : nullptr;
    if (arg == "--natal-display") {
      o.natalDisplay = true;
      continue;
    }
    if (!value) {
      o.chartArgs.push_back(arg);
      continue;
    }
    if (i + 1 >= args.size()) return Usage(arg + " needs a value");
    *value = args[++i];
  }
  if (o.out.empty()) return Usage("--out is required");
  if (!EndsWith(o.out, ".png") && !EndsWith(o.out, ".pdf")) return Usage("--out names a .png or .pdf file");
  if (!ParseSize(size, o.width, o.height))
    return Usage("--size takes WIDTHxHEIGHT, each side " + std::to_string(kSmallestSide) + ".." +
                 std::to_string(kLargestSide) + " pixels");
  if (kind != "chart" && kind != "planetary" && kind != "animation")
    return Usage("--kind takes chart, planetary or animation");
  o.planetary = kind == "planetary";
  o.animation = kind == "animation";
  if (!TakeProgressOptions(o.chartArgs, "--progress-kind", "render", o.progress)) {
    std::cerr << kUsage;
    return false;
  }
  if (derivedKind.empty()) {
    if (o.natalDisplay && o.progress.kind == 0) return Usage("--natal-display goes with --progress-kind");
    return true;
  }
  if (o.progress.kind != 0) return Usage("--derived and --progress-kind name two charts");
  if (DerivedKindOf(derivedKind) == 0) return Usage("--derived takes harmonic, composite or return");
  if (!TakeDerivedOptions(o.chartArgs, DerivedKindOf(derivedKind), "render", o.derived)) {
    std::cerr << kUsage;
    return false;
  }
  return true;
}

// The chart the options name, cast; 0, or the exit status after the message
// (a return search that stopped short is still drawn).
int CastRenderedChart(const RenderOptions& o) {
  if (o.progress.kind != 0) return CastProgressedChart(o.chartArgs, o.progress, model::kRenderVerb, "render");
  if (o.derived.kind != 0) return CastDerivedChart(o.chartArgs, o.derived, model::kRenderVerb, "render");
  return CastChartFromOptions(o.chartArgs, model::kRenderVerb, "render");
}

// ---- The picture -------------------------------------------------------------

platform::Bitmap DrawPicture(const RenderOptions& o) {
  platform::InitHost();
  std::unique_ptr<platform::Canvas> canvas =
      platform::CreateImageCanvas(o.width, o.height, display::ItemColour(display::kMainScreen));
  model::DisplayWheelOnly = false;
  if (o.planetary) {
    display::ZoneText = display::FormZoneText();
    display::DrawPlanetaryData(*canvas);
  } else if (o.animation) {
    derived::DrawAnimationFrame(*canvas);
  } else {
    display::DrawChartWindow(*canvas);
  }
  return platform::CanvasImage(*canvas);
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args) {
  RenderOptions options;
  if (!ParseOptions(args, options)) return kUsageError;
  // Pictures are drawn off the screen; no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int status = CastRenderedChart(options);
  if (status != 0 && status != kSearchUnfinished) return status;
  model::ProgressedToNatal = options.natalDisplay;
  std::string error;
  if (!platform::WritePicture(DrawPicture(options), options.out, &error)) {
    std::cerr << "orrery render: " << error << "\n";
    return kDataError;
  }
  std::cout << "orrery render: wrote " << options.out << " (" << options.width << "x" << options.height << ")\n";
  return status;
}

}  // namespace cli
