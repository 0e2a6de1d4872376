// FuzzTargets.cpp: the fuzz targets, one reader each.
//
// Sections: the field rule; stored charts; places, zones and daylight
// saving; colours and glyphs; interpretation texts; userprep's archive
// lines; the installer's compressed files; the installation script; typed
// birth data; printed text files and the ephemeris's typed step; the
// program's data files.
#include "FuzzTargets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "ElementFigures.h"
#include "chart/Dst.h"
#include "chart/Places.h"
#include "model/PlaceZones.h"
#include "engine/Calendar.h"
#include "engine/LocalTime.h"
#include "installer/InstallerFiles.h"
#include "installer/InstallerState.h"
#include "installer/Script.h"
#include "model/BirthDataReader.h"
#include "model/BirthEntryCommit.h"
#include "model/ChartLine.h"
#include "model/Colours.h"
#include "model/Glyphs.h"
#include "model/ProgramData.h"
#include "model/CastState.h"
#include "model/PlanetaryDataLines.h"
#include "model/ProgramState.h"
#include "model/ReadField.h"
#include "model/TimeZones.h"
#include "model/UniversalTime.h"
#include "platform/FileLines.h"
#include "platform/LzFile.h"
#include "platform/Prompts.h"
#include "printing/TextPrint.h"
#include "search/SearchDialog.h"
#include "texts/TextFiles.h"
#include "userprep/ArchiveFormat.h"
#include "userprep/SafePath.h"

namespace kestrel_fuzz {

namespace {

// The lines of an input by the program's one line rule.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::string_view line : platform::SplitFileLines(bytes)) lines.emplace_back(line);
  return lines;
}

// ---- The field rule ----------------------------------------------------------

bool FieldsHold(const std::string& bytes) {
  model::FieldInput in{bytes, 0};
  for (;;) {
    const std::size_t before = in.pos;
    std::optional<std::string> field = model::ReadField(in);
    if (!field) return true;
    if (field->size() > model::kMaxFieldLength || in.pos <= before) return false;
    model::ParseNumberField(*field);
    model::ParseInt16Field(*field);
  }
}

bool LinesHold(const std::string& bytes) {
  model::FieldInput in{bytes, 0};
  for (;;) {
    const std::size_t before = in.pos;
    if (!model::ReadLine(in)) return true;
    if (in.pos <= before) return false;
  }
}

bool ReadFieldTarget(const std::string& bytes) { return FieldsHold(bytes) && LinesHold(bytes); }

// ---- Stored charts ------------------------------------------------------------

// A universal time whose fields are all in range.
// A year 0 comes through as typed: Data Entry and the chart files take it,
// and the engine counts it as 1 AD, so it is in range here.
bool UtInRange(const engine::Moment& ut) {
  if (ut.month < 1 || ut.month > 12) return false;
  const engine::MonthTable months = engine::MonthLengthsOf(ut.year, engine::kCommonYearMonths);
  return ut.day >= 1 && ut.day <= months[ut.month] && ut.hour >= 0 && ut.hour <= 23 && ut.minute >= 0 &&
         ut.minute <= 59;
}

// Birth fields through the universal-time arithmetic as a loaded chart goes:
// the result must be in range (a month out of range once indexed past the
// month table, a huge daylight saving wrapped the 16-bit year).
bool CastsInRange(const chart::BirthTable& b) {
  return UtInRange(engine::LocalToUniversal(chart::LocalMomentOf(b), engine::kCommonYearMonths));
}

// Each line as a category file's chart line; a chart it accepts reads back
// the same and comes through the universal-time arithmetic in range.
bool ChartLineTarget(const std::string& bytes) {
  for (const std::string& line : LinesOf(bytes)) {
    std::optional<chartfiles::StoredChart> stored = chartfiles::ParseChartRecordLine(line);
    if (!stored) continue;
    const std::string again = chartfiles::ChartRecordLine(*stored);
    if (!chartfiles::ParseChartRecordLine(again)) return false;
    if (!CastsInRange(stored->birth)) return false;
  }
  return true;
}

// ---- Places, zones and daylight saving ------------------------------------------

bool PlaceRecordTarget(const std::string& bytes) {
  for (std::size_t at = 0; at + chart::kPlaceRecordBytes <= bytes.size(); at += chart::kPlaceRecordBytes) {
    const chart::PlaceRecord record = chart::DecodePlaceRecord(std::string_view(bytes).substr(at));
    chart::PlaceLatitudeText(chart::PlaceLatitude(record));
    chart::PlaceLongitudeText(chart::PlaceLongitude(record));
  }
  for (const std::string& line : LinesOf(bytes)) chart::TakePlace(line);
  return true;
}

// The bytes as a zone file: a zone found for a record is a line's text after
// the record's own name and a tab, never a piece of another line.
bool PlaceZoneTarget(const std::string& bytes) {
  for (std::size_t index = 0; index < 8; ++index) {
    for (const char* name : {"LONDON ENG GB", "A", ""}) {
      const std::string zone = chart::RecordZone(bytes, index, name);
      if (zone.find('\n') != std::string::npos) return false;
      if (!zone.empty() && bytes.find(std::string(name) + "\t" + zone) == std::string::npos) return false;
    }
  }
  return true;
}

bool DstTarget(const std::string& bytes) {
  for (std::size_t at = 0; at + chart::kDstRecordBytes <= bytes.size(); at += chart::kDstRecordBytes)
    chart::DecodeDstRecord(std::string_view(bytes).substr(at));
  for (const std::string& line : LinesOf(bytes)) {
    chart::ReadDstRegion(line);
    chart::ReadFlexibleDate(line, false);
    chart::ReadFlexibleTime(line);
  }
  return true;
}

// The bytes as a rule file for the regions "TEST 0001.1" and "OTHER 0002.3":
// when the database check finds it sound, every record holds finite numbers
// and a correction of -1 or 0..24 hours.
bool DstDatabaseTarget(const std::string& bytes) {
  const std::vector<std::string> regions = {"TEST  0001.1", "OTHER  0002.3"};
  if (chart::DstDatabaseProblem(regions, bytes)) return true;  // refused: nothing is read from it
  for (std::size_t at = 0; at + chart::kDstRecordBytes <= bytes.size(); at += chart::kDstRecordBytes) {
    const chart::DstRecord record = chart::DecodeDstRecord(std::string_view(bytes).substr(at, chart::kDstRecordBytes));
    if (!std::isfinite(record.start) || !std::isfinite(record.end) || !std::isfinite(record.regionCode)) return false;
    if (record.hours != -1 && !(record.hours >= 0 && record.hours <= 24)) return false;
  }
  return true;
}

bool ZoneTextTarget(const std::string& bytes) {
  for (const std::string& line : LinesOf(bytes)) {
    chart::CountryKeyText(line);
    chart::ZoneTextFromChoice(line);
  }
  return true;
}

// ---- Colours and glyphs ------------------------------------------------------------

bool ColourSchemeTarget(const std::string& bytes) {
  display::LoadColourBytes(bytes);
  display::ApplyColourTable();
  return display::ColourSchemeBytes().size() == static_cast<std::size_t>(display::kSchemeFileBytes);
}

bool GlyphFileTarget(const std::string& bytes) {
  const platform::Bitmap picture = display::ReadBitmapFile(bytes);
  return picture.Width() <= 4096 && picture.Height() <= 4096;
}

// ---- Interpretation texts -----------------------------------------------------------

bool TextSectionTarget(const std::string& bytes) {
  for (int n : {0, 1, 2, 7, 12, 13, 100}) {
    texts::FindTextSection(bytes, n);
    texts::FindAspectTextSection(bytes, n);
  }
  return true;
}

// ---- userprep's archive lines -----------------------------------------------------

// A stored path the safe-path rule accepts names no empty, dot-only or
// drive name: it never climbs out of the program folder.
bool ArchiveLineTarget(const std::string& bytes) {
  for (const std::string& line : LinesOf(bytes)) {
    userprep::IsEndLine(line);
    std::optional<std::string> stored = userprep::EntryStoredPath(line);
    if (!stored) continue;
    userprep::BelowTopDirectory(*stored);
    const userprep::StoredPathCheck check = userprep::CheckStoredPath(*stored);
    if (check.verdict != userprep::PathVerdict::kSafe) continue;
    for (const std::string& name : check.names)
      if (name.empty() || name.find_first_not_of(". ") == std::string::npos ||
          name.find(':') != std::string::npos)
        return false;
  }
  return true;
}

// ---- The installer's compressed files ------------------------------------------

// A file the reader expands has the length its header declares and
// expands again the same after compressing; one it refuses says why.
bool LzExpandTarget(const std::string& bytes) {
  std::string error;
  std::optional<std::string> out = platform::LzExpand(bytes, &error);
  if (!out) return !error.empty();
  if (bytes.size() < 14) return false;
  std::uint32_t declared = 0;
  for (int i = 3; i >= 0; --i) declared = (declared << 8) | static_cast<unsigned char>(bytes[10 + i]);
  if (out->size() != declared) return false;
  std::optional<std::string> again = platform::LzExpand(platform::LzCompress(*out));
  return again && *again == *out;
}

// ---- The installation script ----------------------------------------------------

// Each line through the scan pass (the [CONTROL] and [COMPONENTS] keys; the
// install pass copies and runs programs, which a fuzzer must not), every
// box answered with its first button but a box shown again at once, which
// gets its last one (a user who stops retrying: the DISKBOX question repeats
// until the label is right or Cancel is pressed); the macros and the target
// path rule.
bool InstallScriptTarget(const std::string& bytes) {
  auto previous = std::make_shared<platform::AlertRequest>();
  platform::SetAlertHook([previous](const platform::AlertRequest& box) {
    const bool again = box.text == previous->text && box.buttons == previous->buttons;
    *previous = box;
    return again ? static_cast<int>(box.buttons.size()) : 1;
  });
  installer::Installer = installer::InstallerState{};
  for (const std::string& line : LinesOf(bytes)) {
    try {
      installer::HandleScriptLine(installer::Pass::Scan, line);
    } catch (const installer::InstallerEnd&) {
      installer::Installer = installer::InstallerState{};
    }
    installer::ExpandMacros(line, 3);
    installer::NormalTargetPath(line);
  }
  return installer::Installer.componentCount >= 0;
}

// ---- Typed birth data ---------------------------------------------------------------

// The element table the program loads from its element file.
void LoadElementTable() {
  static const bool loaded = [] {
    for (int i = 0; i < engine::kElementFileCount; ++i) model::ElementTable[i] = elements::kElementFigures[i].value;
    return true;
  }();
  (void)loaded;
}

// Eight lines as the eight fields of the Data Entry dialog; an accepted
// entry is committed and cast as the dialog's OK does.
bool BirthEntryTarget(const std::string& bytes) {
  LoadElementTable();
  std::vector<std::string> lines = LinesOf(bytes);
  lines.resize(8);
  const chart::BirthEntryTexts texts{lines[0], lines[1], lines[2], lines[3],
                                     lines[4], lines[5], lines[6], lines[7]};
  for (int dateFormat : {0, 1}) {
    chart::CheckDateInput(lines[1], dateFormat);
    const chart::BirthEntry entry = chart::ReadBirthEntry(texts, dateFormat, chart::BirthTable{});
    if (entry.accepted) chart::CommitBirthEntry(entry);
  }
  return true;
}

// Each line as the daylight-saving text of a Data Entry (London, 12:00 on
// 1 June 1990, zone 0); an accepted entry comes through the universal-time
// arithmetic in range.
bool TypedSavingTarget(const std::string& bytes) {
  for (const std::string& line : LinesOf(bytes)) {
    const chart::BirthEntryTexts texts{"Ann", "01 06 1990", "12 00", "LONDON", "51 30N", "000 05W", line, "0W"};
    const chart::BirthEntry entry = chart::ReadBirthEntry(texts, 0, chart::BirthTable{});
    if (entry.accepted && !CastsInRange(entry.fields)) return false;
  }
  return true;
}

// ---- Printed text files and the typed step ------------------------------------

// A text file as printed: no line keeps a line end or a TAB, and the document
// width is the longest trimmed line + 10, at least 80.
bool PrintTextTarget(const std::string& bytes) {
  const std::vector<std::string> lines = printing::PrintableLines(bytes, false);
  std::size_t longest = 0;
  for (const std::string& line : lines) {
    if (line.find_first_of("\n\t") != std::string::npos) return false;
    const auto first = line.find_first_not_of(' ');
    if (first != std::string::npos) longest = std::max(longest, line.find_last_not_of(' ') - first + 1);
  }
  return printing::DocumentWidthOf(lines) == std::max<int>(80, static_cast<int>(longest) + 10);
}

// Each line as the typed "Step-Days": a step is never 0 and stays within
// the longest step.
bool StepDaysTarget(const std::string& bytes) {
  for (const std::string& line : LinesOf(bytes)) {
    const std::optional<int> step = search::ReadStepDays(line);
    if (step && (*step == 0 || std::abs(*step) > search::kLongestStepDays)) return false;
  }
  return true;
}

// ---- The program's data files ------------------------------------------------

// The staged element figures, put in force after a reset (which empties them).
void FillElementTable() {
  for (int i = 0; i < engine::kElementFileCount; ++i) model::ElementTable[i] = elements::kElementFigures[i].value;
}

// A chart cast and listed with the tables in force, as Data Entry's OK and
// the Planetary Data listing do.
void CastSampleChart() {
  const chart::BirthEntryTexts texts{"Ann", "01 06 1990", "12 00", "LONDON", "51 30N", "000 05W", "0", "0W"};
  const chart::BirthEntry entry = chart::ReadBirthEntry(texts, 0, chart::BirthTable{});
  if (!entry.accepted) return;
  chart::CommitBirthEntry(entry);
  display::BuildPlanetaryData();
}

// The bytes as "\data\kes2.dat": a file of at least 185 values is taken bit
// for bit and a chart is cast with it; a shorter one is refused and leaves
// the table as it was.
bool ElementFileTarget(const std::string& bytes) {
  model::ResetProgramState();
  FillElementTable();
  const engine::PlanetElementTable before = model::ElementTable;
  const std::size_t values = bytes.size() / 8;
  if (model::LoadElementBytes(bytes)) return values < 185 && model::ElementTable == before;
  if (values < 185) return false;
  for (std::size_t k = 0; k < std::min(values, before.size()); ++k)
    if (std::memcmp(&model::ElementTable[k], bytes.data() + 8 * k, 8) != 0) return false;
  CastSampleChart();
  return true;
}

// The bytes as "\data\kes8.dat": a refused file changes no table; the
// tables of an accepted one cast and list a chart.
bool Kes8Target(const std::string& bytes) {
  model::ResetProgramState();
  FillElementTable();
  const engine::MonthTable monthsBefore = model::Cast.MonthLengths;
  if (model::LoadProgramDataBytes(bytes))
    return model::Cast.MonthLengths == monthsBefore && model::PlanetNames[1].empty();
  CastSampleChart();
  return true;
}

// The bytes as "\data\header.txt": an accepted file gives 19 titles, none
// holding a line end; a refused one leaves the titles as they were.
bool HeaderTextTarget(const std::string& bytes) {
  model::ResetProgramState();
  model::ProfileHeaderLines[0] = "kept";
  if (model::LoadHeaderBytes(bytes)) return model::ProfileHeaderLines[0] == "kept";
  for (const std::string& line : model::ProfileHeaderLines)
    if (line.find('\n') != std::string::npos) return false;
  return true;
}

constexpr std::array<FuzzTarget, 20> kTargets{{
    {"readfield", ReadFieldTarget},
    {"chartline", ChartLineTarget},
    {"placerecord", PlaceRecordTarget},
    {"dst", DstTarget},
    {"zonetext", ZoneTextTarget},
    {"colourscheme", ColourSchemeTarget},
    {"glyphfile", GlyphFileTarget},
    {"textsection", TextSectionTarget},
    {"archiveline", ArchiveLineTarget},
    {"birthentry", BirthEntryTarget},
    {"lzexpand", LzExpandTarget},
    {"installscript", InstallScriptTarget},
    {"dstdatabase", DstDatabaseTarget},
    {"typedsaving", TypedSavingTarget},
    {"placezone", PlaceZoneTarget},
    {"printtext", PrintTextTarget},
    {"stepdays", StepDaysTarget},
    {"elementfile", ElementFileTarget},
    {"kes8", Kes8Target},
    {"headertxt", HeaderTextTarget},
}};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

const FuzzTarget* FindFuzzTarget(const std::string& name) {
  auto it = std::find_if(kTargets.begin(), kTargets.end(),
                         [&](const FuzzTarget& t) { return name == t.name; });
  return it == kTargets.end() ? nullptr : &*it;
}

}  // namespace kestrel_fuzz
