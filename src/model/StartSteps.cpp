// StartSteps.cpp: the table of load steps and the program folder rule.
#include "model/StartSteps.h"

#include <array>
#include <filesystem>

#include "model/AspectSet.h"
#include "model/CastState.h"
#include "model/ProgramState.h"
#include "model/ChartRecord.h"
#include "model/Colours.h"
#include "model/Glyphs.h"
#include "model/Modes.h"
#include "model/OrbSettings.h"
#include "platform/Files.h"

namespace model {

namespace {

// A step marked with this mask runs for every StartProgram bit, 1 + 2 + 4 + 8 + 16 = 31. A new
// program bit has to be added here too, or that program skips even the reset of the tables.
constexpr unsigned kEveryProgram = kDesktop | kChartVerb | kRenderVerb | kAspectsVerb | kLookupVerb;

// Normalises the path as text only, without looking at the disk. Normalising keeps a trailing
// slash, so the loop strips it: "/opt/kes/" becomes "/opt/kes", while the root "/" stays because
// the last character is never removed.
std::string FolderWithoutSlash(const std::filesystem::path& dir) {
  std::string text = dir.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// ---- The steps ------------------------------------------------------------

DataFileError StartValues(const StartContext&) {
  // Has to be the first step: it replaces the whole of Program, so anything a step had loaded into
  // it earlier would be lost.
  ResetProgramState();
  return std::nullopt;
}

// Each process has a report file of its own, so that reports of programs
// running side by side never mix.
DataFileError ReportFile(const StartContext&) {
  std::string problem;
  const std::string folder = platform::WindowsDirectory(&problem);
  // An empty folder name is the sign of failure. The returned message ends start-up even if its
  // text is empty, since the caller only tests whether there is one.
  if (folder.empty()) return problem;
  ReportFilePath = platform::OwnFileName(folder, "temx-", ".txt");
  return std::nullopt;
}

DataFileError Glyphs(const StartContext&) {
  display::LoadGlyphs();
  return std::nullopt;
}

// The desktop shows "file not found" in its window for a missing scheme and
// goes on; a picture drawn on the command line needs the scheme.
DataFileError ColourScheme(const StartContext& context) {
  const std::string scheme = context.monochrome ? "\\data\\mono.col" : "\\data\\default.col";
  const bool loaded = display::LoadColourFile(scheme);
  // Runs after a failed load as well, because the desktop carries on from here without the scheme.
  display::ApplyColourTable();
  if (loaded || context.program == kDesktop) return std::nullopt;
  return "the colour scheme " + platform::ProgramPath(scheme) + " is missing";
}

DataFileError ElementFile(const StartContext&) { return LoadElementFile(); }

DataFileError ProgramDataFiles(const StartContext&) { return LoadProgramData(); }

DataFileError OrbSettings(const StartContext& context) {
  // The hook is connected before LoadOrbs so that it is already in place while the orbs load. The
  // command-line verbs load the same orbs without it.
  if (context.program == kDesktop) aspects::ConnectDefaultColourReload(display::ReloadDefaultColourTable);
  return aspects::LoadOrbs();
}

// Takes the flag from aspects::DefaultOrbs[0], so it belongs after the orb settings step. Programs
// that skip it keep the date format the reset gave them.
DataFileError SavedDateFormat(const StartContext&) {
  ApplyDateFormat();
  return std::nullopt;
}

DataFileError ProgramColours(const StartContext&) {
  display::SetDefaultColours();
  return std::nullopt;
}

DataFileError HeaderLines(const StartContext&) { return LoadHeaderLines(); }

// Table order is run order. The kLookupVerb bit, 16, matches just the three kEveryProgram rows:
// the reset, the element file and the program data. The desktop runs all ten.
constexpr std::array<LoadStep, 10> kSteps{{
    {"every table at its start value", kEveryProgram, StartValues},
    {"the report file of this process in the per-user folder", kDesktop | kAspectsVerb, ReportFile},
    {"the glyph bitmaps", kDesktop | kRenderVerb, Glyphs},
    {"the colour scheme", kDesktop | kRenderVerb, ColourScheme},
    {"the planetary element file", kEveryProgram, ElementFile},
    {"the program data files", kEveryProgram, ProgramDataFiles},
    {"the orb settings file", kDesktop | kRenderVerb | kAspectsVerb, OrbSettings},
    {"the saved date format", kDesktop, SavedDateFormat},
    {"the program colours", kDesktop | kRenderVerb, ProgramColours},
    {"the header lines of the reports", kDesktop, HeaderLines},
}};

}  // namespace

std::span<const LoadStep> LoadSteps() { return kSteps; }

void FixProgramDirectory(const std::string& given) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!given.empty()) {
    platform::ProgramDirectory = FolderWithoutSlash(fs::absolute(given, ec));
    return;
  }
  // On Linux this link names the running executable, so /opt/kes/bin/orrery gives the folder
  // /opt/kes/bin.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  platform::ProgramDirectory = FolderWithoutSlash(ec ? fs::current_path(ec) : self.parent_path());
}

DataFileError StartProgramTables(const StartContext& context) {
  for (const LoadStep& step : kSteps) {
    if ((step.neededBy & context.program) == 0) continue;
    // The first message stops the run, and the tables filled by earlier steps keep their data.
    // Calling again starts over, since the first step resets everything.
    if (DataFileError error = step.run(context)) return error;
  }
  return std::nullopt;
}

}  // namespace model
