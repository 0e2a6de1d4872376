// PrintCommand.cpp: the `orrery print` command-line verb.
#include "cli/PrintCommand.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "display/ChartWindow.h"
#include "display/ColourCommands.h"
#include "model/Colours.h"
#include "model/Modes.h"
#include "platform/Files.h"
#include "platform/Windows.h"
#include "printing/DynamicPrint.h"
#include "printing/Printing.h"
#include "printing/TextPrint.h"

namespace cli {

namespace {

// Turns the verb's arguments into one PDF print job and an exit status. The options are parsed and
// checked first, then a printer device carrying the output path goes to either the text or the
// chart path, and both end in the same report of the outcome. The printing code takes its settings
// from shared variables of the printing and model namespaces, so each path sets them before it
// makes the print call. Options not known here are kept in order for the chart verb's own reader,
// which judges them when the chart is cast.
constexpr char kUsage[] =
    "usage: orrery print --kind presentation|wheel --out FILE.pdf [--resolution 100|75|50|35]\n"
    "                    [--hard-fill] <the chart options of orrery chart>\n"
    "       orrery print --kind text --text FILE --out FILE.pdf [--program-dir DIR]\n";

struct PrintOptions {
  std::string kind, out, text, resolution = "100", programDir;
  bool hardFill = false;
  std::vector<std::string> chartArgs;
};

int Usage(const std::string& why) {
  std::cerr << "orrery print: " << why << "\n" << kUsage;
  return kUsageError;
}

// Works on a lowercased copy, so "Chart.PDF" passes while the caller's path keeps its spelling.
// The length test refuses a bare ".pdf", which has four characters and no name.
bool EndsInPdf(std::string path) {
  for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return path.size() > 4 && path.ends_with(".pdf");
}

// Maps the exact option text to a scale factor, "75" to 0.75; other spellings such as "075" give
// nullopt.
std::optional<double> ResolutionOf(const std::string& text) {
  if (text == "100") return 1.0;
  if (text == "75") return 0.75;
  if (text == "50") return 0.5;
  if (text == "35") return 0.35;
  return std::nullopt;
}

// Returns the reason for a refusal, or nullopt when the options are good. A repeated option keeps
// its last value, and the word after a value option is taken even if it starts with dashes.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, PrintOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string* value = arg == "--kind" ? &o.kind : arg == "--out" ? &o.out : arg == "--text" ? &o.text
                       : arg == "--resolution" ? &o.resolution : nullptr;
    if (arg == "--hard-fill") o.hardFill = true;
    else if (value && i + 1 < args.size()) *value = args[++i];
    else if (value) return arg + " needs a value";
    else o.chartArgs.push_back(arg);
  }
  if (o.kind != "presentation" && o.kind != "wheel" && o.kind != "text")
    return "--kind takes presentation, wheel or text";
  if (!EndsInPdf(o.out)) return "--out names a .pdf file";
  if (!ResolutionOf(o.resolution)) return "--resolution takes 100, 75, 50 or 35";
  if (o.kind != "text") return std::nullopt;
  if (o.text.empty()) return "--kind text needs --text FILE";
  // Text printing casts no chart, so nothing else would read the leftover words: a lone
  // --program-dir with its value is accepted here and anything more is refused.
  if (o.chartArgs.size() == 2 && o.chartArgs[0] == "--program-dir") o.programDir = o.chartArgs[1];
  else if (!o.chartArgs.empty()) return "unknown option " + o.chartArgs[0];
  return std::nullopt;
}

int Report(const PrintOptions& o, const printing::PrintOutcome& outcome) {
  if (outcome.kind != printing::PrintOutcome::Kind::Printed) {
    std::cerr << "orrery print: cannot write " << o.out << ": " << outcome.reason << "\n";
    return kDataError;
  }
  std::cout << "orrery print: wrote " << o.out << " (" << outcome.pages << (outcome.pages == 1 ? " page" : " pages")
            << ")\n";
  return 0;
}

int PrintText(const PrintOptions& o, const platform::PrinterDevice& device) {
  if (!StartVerb(o.programDir, model::kRenderVerb, "print")) return kDataError;
  const std::optional<std::string> bytes = platform::ReadFileBytes(o.text);
  if (!bytes) {
    std::cerr << "orrery print: cannot read " << o.text << "\n";
    return kDataError;
  }
  const std::vector<std::string> lines = printing::PrintableLines(*bytes, false);
  // The width is measured over all lines and stored before printing starts.
  printing::DocumentWidth = printing::DocumentWidthOf(lines);
  return Report(o, printing::PrintTextOnDevice(lines, device));
}

int PrintChart(const PrintOptions& o, const platform::PrinterDevice& device) {
  // Casting comes first, so a refused chart leaves the display and print settings below untouched.
  if (const int status = CastChartFromOptions(o.chartArgs, model::kRenderVerb, "print"); status != 0) return status;
  model::DisplayWheelOnly = false;
  display::SwitchToPrinterScheme();
  // Dereferenced without a test because ParseOptions has already refused any text that
  // ResolutionOf does not know.
  printing::PrintResolution = *ResolutionOf(o.resolution);
  printing::SuppressHardFill = !o.hardFill;
  printing::FullPresentation = o.kind == "presentation";
  const auto drawWheel = [](platform::Canvas& page) { display::DrawChartWindow(page); };
  return Report(o, printing::PrintPageOnDevice(device, drawWheel));
}

}  // namespace

int RunPrintCommand(const std::vector<std::string>& args) {
  PrintOptions options;
  if (std::optional<std::string> why = ParseOptions(args, options)) return Usage(*why);
  // The page is drawn off the screen; no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::PrinterDevice device;
  device.pdfPath = options.out;
  return options.kind == "text" ? PrintText(options, device) : PrintChart(options, device);
}

}  // namespace cli
