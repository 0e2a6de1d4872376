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
#include <optional>
#include <ostream>

#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "cli/DerivedCommands.h"
#include "cli/ProgressCommand.h"
#include "derived/Animation.h"
#include "model/OrbSettings.h"
#include "display/AspectGridPicture.h"
#include "display/ChartHeader.h"
#include "display/ChartWindow.h"
#include "display/ColourCommands.h"
#include "model/Colours.h"
#include "model/Glyphs.h"
#include "display/GraphicAspects.h"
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
    "       orrery render --out FILE.png|FILE.pdf --size WIDTHxHEIGHT --kind grid|graphic --mode 1..5\n"
    "                     <the chart options of orrery chart> [--resident-<chart option> TEXT ...]\n"
    "                     [--overlay-cusps]\n"
    "       the chart and planetary forms also take [--derived harmonic|composite|return <the options of\n"
    "       that verb>], and --kind animation draws a frame of the animation at the chart's moment\n"
    "       either form also takes [--printer-screen]: the printer colour scheme in place of the default\n";

// ---- Options -----------------------------------------------------------------

enum class PictureKind { kChart, kAnimation, kPlanetary, kGrid, kGraphic };

struct RenderOptions {
  std::string out;
  int width = 0, height = 0;
  PictureKind kind = PictureKind::kChart;
  int aspectMode = 0;                   // 1..5 for the grid and graphic pictures
  bool overlayCusps = false;            // " &Overlay Cusps"
  bool printerScreen = false;           // "&Printer Screen" in place of the default scheme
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
  // `text` is a copy, so the caller's file name keeps its case. Only the copy is lowered, so
  // `tail` must be passed in small letters; "Wheel.PNG" then matches ".png".
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// "WIDTHxHEIGHT" with both sides whole numbers within the limits.
bool ParseSize(const std::string& text, int& width, int& height) {
  std::size_t x = text.find('x');
  // Both sides need one to five characters. For "1200x900" the x is at 4, leaving "1200" and
  // "900". With at most five digits the largest value is 99999, so std::stoi below cannot
  // overflow.
  if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 5 || text.size() - x - 1 > 5) return false;
  std::string w = text.substr(0, x), h = text.substr(x + 1);
  // Digits only: this turns away signs, blanks and a second x, as in "10x20x3", where the height
  // part would be "20x3".
  if (w.find_first_not_of("0123456789") != std::string::npos ||
      h.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // The sides are stored before the range check, so after a false result they may hold refused
  // values; "50x900" leaves 50 and 900 behind.
  width = std::stoi(w);
  height = std::stoi(h);
  return width >= kSmallestSide && height >= kSmallestSide && width <= kLargestSide && height <= kLargestSide;
}

std::optional<PictureKind> KindOf(const std::string& kind) {
  if (kind == "chart") return PictureKind::kChart;
  if (kind == "planetary") return PictureKind::kPlanetary;
  if (kind == "animation") return PictureKind::kAnimation;
  if (kind == "grid") return PictureKind::kGrid;
  if (kind == "graphic") return PictureKind::kGraphic;
  return std::nullopt;
}

// The kind letter of a --derived value, 0 for anything else.
int DerivedKindOf(const std::string& text) {
  if (text == "harmonic") return 'H';
  if (text == "composite") return 'X';
  return text == "return" ? 'R' : 0;
}

bool IsAspectPicture(PictureKind kind) { return kind == PictureKind::kGrid || kind == PictureKind::kGraphic; }

bool HasResidentOptions(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg.starts_with("--resident-")) return true;
  return false;
}

// The options of the aspect pictures: a mode 1..5, and the Resident chart's
// options and the overlay only with them.
bool CheckAspectOptions(const RenderOptions& o, const std::string& mode) {
  if (!IsAspectPicture(o.kind)) {
    if (!mode.empty() || o.overlayCusps || HasResidentOptions(o.chartArgs))
      return Usage("--mode, --overlay-cusps and --resident-... go with --kind grid or graphic");
    return true;
  }
  if (mode.size() != 1 || mode[0] < '1' || mode[0] > '5') return Usage("--mode takes an aspect mode 1..5");
  if (o.progress.kind != 0) return Usage("--progress-kind goes with --kind chart or planetary");
  return true;
}

// The harmonic, composite or return chart drawn instead of the chart.
bool TakeDerived(RenderOptions& o, const std::string& derivedKind) {
  if (IsAspectPicture(o.kind)) return Usage("--derived goes with --kind chart, planetary or animation");
  if (o.progress.kind != 0) return Usage("--derived and --progress-kind name two charts");
  if (DerivedKindOf(derivedKind) == 0) return Usage("--derived takes harmonic, composite or return");
  if (!TakeDerivedOptions(o.chartArgs, DerivedKindOf(derivedKind), "render", o.derived)) {
    std::cerr << kUsage;
    return false;
  }
  return true;
}

bool ParseOptions(const std::vector<std::string>& args, RenderOptions& o) {
  std::string size, kind = "chart", mode, derivedKind;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string* value = arg == "--out"    ? &o.out
                         : arg == "--size" ? &size
                         : arg == "--kind" ? &kind
                         : arg == "--mode" ? &mode
                         : arg == "--derived" ? &derivedKind
                                              : nullptr;
    bool* flag = arg == "--natal-display"    ? &o.natalDisplay
                 : arg == "--overlay-cusps"  ? &o.overlayCusps
                 : arg == "--printer-screen" ? &o.printerScreen
                                             : nullptr;
    if (flag) {
      *flag = true;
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
  std::optional<PictureKind> picture = KindOf(kind);
  if (!picture) return Usage("--kind takes chart, planetary, animation, grid or graphic");
  o.kind = *picture;
  if (!TakeProgressOptions(o.chartArgs, "--progress-kind", "render", o.progress)) {
    std::cerr << kUsage;
    return false;
  }
  if (o.natalDisplay && o.progress.kind == 0) return Usage("--natal-display goes with --progress-kind");
  // The derived chart's own options (the composite's --resident- ones
  // among them) are taken out before the rest are checked.
  if (!derivedKind.empty() && !TakeDerived(o, derivedKind)) return false;
  if (!CheckAspectOptions(o, mode)) return false;
  if (IsAspectPicture(o.kind)) o.aspectMode = mode[0] - '0';
  return true;
}

// The chart (or charts) the options name, cast; 0, or the exit status after
// the message (a return search that stopped short is still drawn).
int CastRenderedChart(const RenderOptions& o) {
  if (o.progress.kind != 0) return CastProgressedChart(o.chartArgs, o.progress, model::kRenderVerb, "render");
  if (o.derived.kind != 0) return CastDerivedChart(o.chartArgs, o.derived, model::kRenderVerb, "render");
  if (IsAspectPicture(o.kind)) return CastBothCharts(SplitResidentArgs(o.chartArgs), model::kRenderVerb, "render");
  return CastChartFromOptions(o.chartArgs, model::kRenderVerb, "render");
}

// ---- The picture -------------------------------------------------------------

// The picture on an image canvas of the options' size.
std::unique_ptr<platform::Canvas> DrawPicture(const RenderOptions& o) {
  platform::InitHost();
  if (o.printerScreen) display::SwitchToPrinterScheme();
  std::unique_ptr<platform::Canvas> canvas =
      platform::CreateImageCanvas(o.width, o.height, display::ItemColour(display::kMainScreen));
  model::DisplayWheelOnly = false;
  model::OverlayCusps = o.overlayCusps;
  switch (o.kind) {
    case PictureKind::kPlanetary:
      display::ZoneText = display::FormZoneText();
      display::DrawPlanetaryData(*canvas);
      break;
    case PictureKind::kGrid: display::DrawAspectGrid(*canvas, o.aspectMode); break;
    case PictureKind::kGraphic: display::DrawGraphicAspects(*canvas, o.aspectMode); break;
    case PictureKind::kAnimation: derived::DrawAnimationFrame(*canvas); break;
    case PictureKind::kChart: display::DrawChartWindow(*canvas); break;
  }
  return canvas;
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
  if (!platform::WriteCanvasPicture(*DrawPicture(options), options.out, &error)) {
    std::cerr << "orrery render: " << error << "\n";
    return kDataError;
  }
  std::cout << "orrery render: wrote " << options.out << " (" << options.width << "x" << options.height << ")\n";
  return status;
}

}  // namespace cli
