// PointReports.cpp: the midpoint and Arabic point dialog, reports and
// command handlers.
//
// Sections: the words of each kind; the dialog; the report lines (list,
// aspects); the reports; the commands.
#include "points/PointReports.h"

#include <algorithm>
#include <array>

#include "aspects/FindAspect.h"
#include "engine/AngleText.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "output/ReportFile.h"
#include "platform/Dialogs.h"
#include "platform/Windows.h"
#include "points/PointTables.h"
#include "services/Dialog.h"

namespace points {

namespace {

// ---- The words of each kind --------------------------------------------------

struct KindWords {
  const char* caption;        // the dialog's caption: the command's label
  const char* members;        // "Planets" / "Points"
  const char* table;          // "Midpoints" / "Arabic Points"
  const char* listTitle;      // the list window's title, before the name
  const char* listHeading;    // the list report's line, before the name
  // PointReportTitle puts the Current chart's name after this one as well, hence the space at its
  // end.
  const char* interTitle;     // the inter-aspects window's title
  const char* interHeading;   // the inter-aspects report's heading
  const char* compareTitle;   // the comparison window's title, before the name
  const char* compareHeading; // the comparison report's heading, before the name
};

// Filled by position, so the order must match the fields of KindWords. Leading and trailing spaces
// are part of the text: names are joined on with nothing in between.
constexpr KindWords kMidpointWords{"Midpoint Calculations", "Planets", "Midpoints", " MIDPOINTS : ",
                                   " Midpoint Calculation For ", " MIDPOINT INTER-ASPECTS ",
                                   "  Aspects to Midpoints ", " ASPECTS TO MIDPOINTS OF ",
                                   "  Aspects to Midpoints of "};
constexpr KindWords kArabicWords{"Arabic Points Calculation", "Points", "Arabic Points", " ARABIC POINTS : ",
                                 "Arabic Points Calculation For ", " ARABIC POINTS INTER-ASPECTS ",
                                 " Arabic Points : Inter-Aspects ", " ASPECTS TO ARABIC POINTS OF ",
                                 " Aspects to Arabic Points of "};

const KindWords& Words(PointKind kind) { return kind == PointKind::Midpoints ? kMidpointWords : kArabicWords; }

constexpr char kOneDegreeLine[] = " Aspects to One Degree of Orb - Displayed in Minutes of Orb";
constexpr std::size_t kPageRuleLength = 74;
constexpr int kLastChartPoint = 13;   // the points that meet the tables: Sun .. Mid Heaven
constexpr double kOneDegreeOrb = 1.0;
constexpr int kMinutesPerDegree = 60;

// A reference into the shared label array, not a copy, so it follows the chart that is loaded at
// the time of use.
const std::string& CurrentName() { return chart::ChartLabels[chart::kCurrentName]; }
const std::string& ResidentName() { return chart::ChartLabels[chart::kResidentName]; }

// ---- The dialog ---------------------------------------------------------------

enum DialogControl : int {
  kListRadio = 101, kCompareRadio = 102, kInterRadio = 103, kSortLongitudeBox = 104, kSortMembersBox = 105,
  kOptionsGroup = 106, kCancel = 107, kOk = 108
};

constexpr int kDialogWidth = 520;
constexpr int kDialogHeight = 250;

int BuildPointDialog(const KindWords& words) {
  using platform::ControlKind;
  platform::Size screen = platform::ScreenSize();
  // Centres the dialog: on a 1024 x 768 screen it starts at x = 512 - 260 = 252 and y = 384 - 125
  // = 259.
  int dialog = services::BeginDialog(words.caption, screen.width / 2 - kDialogWidth / 2,
                                     screen.height / 2 - kDialogHeight / 2, kDialogWidth, kDialogHeight);
  auto add = [dialog](ControlKind kind, int id, const std::string& text, int x, int y, int w, int h) {
    platform::AddControl(dialog, {kind, id, text, 0, x, y, w, h});
  };
  const std::string table = words.table;
  add(ControlKind::Radio, kListRadio, "Calculate " + table + " of Current Chart", 20, 15, 480, 24);
  add(ControlKind::Radio, kCompareRadio, "Compare Current Chart to " + table + " of Resident Chart", 20, 42, 480, 24);
  add(ControlKind::Radio, kInterRadio, "Calculate Inter-Aspects of Current Chart", 20, 69, 480, 24);
  add(ControlKind::Group, kOptionsGroup, " Options", 20, 105, 220, 85);
  add(ControlKind::Check, kSortLongitudeBox, "Sort by Longitude", 35, 128, 195, 24);
  add(ControlKind::Check, kSortMembersBox, std::string("Sort by ") + words.members, 35, 155, 195, 24);
  add(ControlKind::Button, kCancel, "&Cancel", 360, 115, 130, 30);
  add(ControlKind::DefaultButton, kOk, "&OK", 360, 160, 130, 30);
  platform::SetCheck(dialog, kListRadio, true);
  // One sort box has to be ticked from the start, because the handler in MidpointDialog keeps the
  // pair opposite by setting one from the other.
  platform::SetCheck(dialog, kSortMembersBox, true);
  return dialog;
}

// The list report is the answer when neither of the other two radio buttons is marked, so its own
// button need not be asked.
PointReport MarkedReport(int dialog) {
  if (platform::Checked(dialog, kCompareRadio)) return kComparisonReport;
  if (platform::Checked(dialog, kInterRadio)) return kInterAspectsReport;
  return kListReport;
}

}  // namespace

// Shows the dialog and returns the choice, or nothing when it ends without OK. The handler answers
// true for Cancel and OK and false for everything else.
std::optional<PointDialogChoice> MidpointDialog(PointKind kind) {
  int dialog = BuildPointDialog(Words(kind));
  platform::ShowDialog(dialog);
  std::optional<PointDialogChoice> chosen;
  services::RunDialog(dialog, [&](const platform::Event& event) {
    switch (event.id) {
      // The two sorts exclude each other: ticking one clears the other.
      case kSortLongitudeBox:
        // The partner is set to the opposite of the box just clicked. Clearing a ticked box
        // therefore ticks the other one, and the pair is never both on or both off.
        platform::SetCheck(dialog, kSortMembersBox, !platform::Checked(dialog, kSortLongitudeBox));
        return false;
      case kSortMembersBox:
        platform::SetCheck(dialog, kSortLongitudeBox, !platform::Checked(dialog, kSortMembersBox));
        return false;
      case kCancel:
        // Besides leaving the choice empty, Cancel raises the shared Abandon flag.
        services::Abandon = true;
        return true;
      case kOk:
        // The controls are read here, while the dialog still exists; EndDialog comes after the
        // run.
        chosen = PointDialogChoice{MarkedReport(dialog), platform::Checked(dialog, kSortLongitudeBox)};
        return true;
      default:
        return false;
    }
  });
  services::EndDialog(dialog);
  return chosen;
}

namespace {

// ---- The report lines -----------------------------------------------------------

// One entry of either table as the reports use it.
struct TableEntry {
  std::string label;  // the midpoint's label, or the Arabic point's formula
  std::string name;   // the Arabic point's name; empty for a midpoint
  double longitude = 0;
};

// Copies the shared table of this kind into one common form, so that sorting and writing leave the
// table itself alone. The tables count from 1, and slot 0 is skipped. An empty name marks a
// midpoint for ListLine and EntryName.
std::vector<TableEntry> TableEntries(PointKind kind) {
  std::vector<TableEntry> entries;
  if (kind == PointKind::Midpoints) {
    for (int k = 1; k <= kMidpointCount; ++k) {
      const MidpointEntry& e = Midpoints[static_cast<std::size_t>(k)];
      entries.push_back({e.label, "", e.longitude});
    }
  } else {
    for (int k = 1; k <= kArabicPointCount; ++k) {
      const ArabicEntry& e = ArabicPoints[static_cast<std::size_t>(k)];
      entries.push_back({e.formula, e.name, e.longitude});
    }
  }
  return entries;
}

// Fills up with spaces but never cuts: "Sun" at width 5 gets two spaces, while a text longer than
// the width pushes the later columns to the right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// Degrees and minutes within the sign, then the sign, as the listing writes them.
std::string PositionText(double longitude) {
  engine::SplitAngle s = engine::SplitLongitude(longitude);
  // Degree 12 and minute 34 are written as 12'34, then two spaces and the sign's name.
  return s.degree + "'" + s.minute + "  " + model::SignNames[static_cast<std::size_t>(s.sign)];
}

std::string ListLine(const TableEntry& entry) {
  // For a midpoint the position starts after 2 + 10 characters. An Arabic point's formula gets 22,
  // its position 19, and the name follows last, where its length disturbs no column.
  if (entry.name.empty()) return "  " + Padded(entry.label, 10) + PositionText(entry.longitude);
  return "  " + Padded(entry.label, 22) + Padded(PositionText(entry.longitude), 19) + " = " + entry.name;
}

// The name an aspect line gives an entry: a midpoint's label, an Arabic point's name.
const std::string& EntryName(const TableEntry& entry) { return entry.name.empty() ? entry.label : entry.name; }

std::string AspectLine(int point, int aspect, const TableEntry& entry, double orbDeg) {
  // 0.75 degrees gives 45 and 0.999 gives 59, not 60.
  const auto minutes = static_cast<int>(orbDeg * kMinutesPerDegree);  // whole minutes, truncated
  std::string minuteText = std::to_string(minutes);
  return "  " + Padded(model::PlanetNames[static_cast<std::size_t>(point)], 11) +
         Padded(model::AspectNames[static_cast<std::size_t>(aspect)].substr(3), 13) +
         Padded(EntryName(entry), 36) + std::string(3 - std::min<std::size_t>(3, minuteText.size()), ' ') +
         minuteText;
}

// Writes the aspects of the Current chart's points to the entries: the five
// major aspects at one degree; the switches and orbs are as before afterwards.
void WriteAspectsToEntries(const std::vector<TableEntry>& entries) {
  // FindAspect is handed just two longitudes, so the switches and orbs for this report have to be
  // put into the shared tables. Both are saved first and put back at the end; an early return
  // added in between would have to restore them too.
  const aspects::OrbTable keptOrbs = aspects::CurrentOrbs;
  aspects::SaveActiveFlags();  // also limits the test to aspects 1..5
  for (int a = 1; a <= aspects::kMajorAspectCount; ++a) {
    aspects::ActiveAspects[a] = 1;
    aspects::CurrentOrbs[a] = kOneDegreeOrb;
  }
  for (int point = 1; point <= kLastChartPoint; ++point) {
    for (const TableEntry& entry : entries) {
      // The chart point is from the Current chart in both aspect reports; the entries may come
      // from either chart.
      aspects::AspectResult hit = aspects::FindAspect(chart::Current.Longitude[point], entry.longitude);
      // Aspect 0 means no hit and writes nothing, so a report can consist of its heading alone.
      if (hit.aspect != 0) output::WriteReportLine(AspectLine(point, hit.aspect, entry, hit.orbDistance));
    }
  }
  aspects::RestoreActiveFlags();
  aspects::CurrentOrbs = keptOrbs;
}

// ---- The reports --------------------------------------------------------------

void FillFromCurrent(PointKind kind) {
  if (kind == PointKind::Midpoints) CurrentMidpoints();
  else CurrentArabicPoints();
}

// Fills the same tables as FillFromCurrent, so the entries of the chart used before are
// overwritten.
void FillFromResident(PointKind kind) {
  if (kind == PointKind::Midpoints) ResidentMidpoints();
  else ResidentArabicPoints();
}

void WriteList(const KindWords& words, std::vector<TableEntry> entries, bool sortByLongitude) {
  if (sortByLongitude)
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TableEntry& a, const TableEntry& b) { return a.longitude < b.longitude; });
  output::WriteReportLine(words.listHeading + CurrentName());
  output::WriteReportLine(" ");
  for (const TableEntry& entry : entries) output::WriteReportLine(ListLine(entry));
}

void WriteAspectReport(const std::string& heading, const std::vector<TableEntry>& entries) {
  output::WriteReportLine(heading);
  output::WriteReportLine(kOneDegreeLine);
  output::WriteReportLine(" ");
  WriteAspectsToEntries(entries);
}

}  // namespace

// Writes one complete report to the report file, from opening it to closing it. The sort choice
// affects the list; both aspect reports follow the table order.
void MidpointReport(PointKind kind, PointReport report, bool sortByLongitude) {
  const KindWords& words = Words(kind);
  // Must come before TableEntries, which reads whatever the shared tables hold. A comparison takes
  // its entries from the Resident chart and its aspecting points from the Current one.
  if (report == kComparisonReport) FillFromResident(kind);
  else FillFromCurrent(kind);
  output::OpenReportFile();
  output::WriteReportLine(" ");
  switch (report) {
    case kListReport: WriteList(words, TableEntries(kind), sortByLongitude); break;
    case kInterAspectsReport: WriteAspectReport(words.interHeading, TableEntries(kind)); break;
    case kComparisonReport: WriteAspectReport(words.compareHeading + ResidentName(), TableEntries(kind)); break;
  }
  output::WriteReportLine(std::string(kPageRuleLength, '-'));
  output::CloseReportFile();
}

std::string PointReportTitle(PointKind kind, PointReport report) {
  const KindWords& words = Words(kind);
  switch (report) {
    case kInterAspectsReport: return words.interTitle + CurrentName();
    case kComparisonReport: return words.compareTitle + ResidentName();
    // The list title is built after the switch, which also gives any value not named here a title.
    case kListReport: break;
  }
  return words.listTitle + CurrentName();
}

// ---- The commands ---------------------------------------------------------------

namespace {

// Turns the dialog's answer into a report id: the base of the kind plus the report's number. After
// Cancel the bare base is returned, and the stored sort choice stays as it was.
std::optional<int> RunPointDialog(PointKind kind, int base) {
  std::optional<PointDialogChoice> choice = MidpointDialog(kind);
  if (!choice) return base;
  // ShowPointReport receives nothing but the id, so the sort choice travels to it through the
  // program data.
  model::Program.points.SortByLongitude = choice->sortByLongitude;
  return base + choice->report;
}

}  // namespace

std::optional<int> MidpointsDialog(int) { return RunPointDialog(PointKind::Midpoints, kMidpointReportBase); }

std::optional<int> ArabicPointsDialog(int) { return RunPointDialog(PointKind::ArabicPoints, kArabicReportBase); }

std::optional<int> ShowPointReport(int id) {
  // Undoes the sum made in RunPointDialog: kArabicReportBase + kInterAspectsReport comes out as
  // the Arabic kind and the inter-aspects report. The midpoint ids must therefore all lie at or
  // below the Arabic base.
  const bool arabic = id > kArabicReportBase;
  const int report = id - (arabic ? kArabicReportBase : kMidpointReportBase);
  // Rejects ids that name no report before the number is cast to PointReport.
  if (report < kListReport || report > kComparisonReport) return std::nullopt;
  const PointKind kind = arabic ? PointKind::ArabicPoints : PointKind::Midpoints;
  MidpointReport(kind, static_cast<PointReport>(report), model::Program.points.SortByLongitude);
  // Comes after MidpointReport, which has written and closed the report file by then. The title
  // uses the same kind and report, so window and text agree.
  output::ShowReport(PointReportTitle(kind, static_cast<PointReport>(report)), id);
  return std::nullopt;
}

}  // namespace points
