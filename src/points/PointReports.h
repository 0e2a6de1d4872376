// PointReports.h: " &Midpoint Calculations" and " Arabic &Points
// Calculation": their dialog, their three reports each, and the command
// handlers.
//
// Exports PointKind, PointReport (the three reports), MidpointDialog (the
// dialog of either command), MidpointReport (writes one report to the
// report file), and the handlers: MidpointsDialog and ArabicPointsDialog
// (commands 155 and 157) re-dispatch 700 or 710 + the chosen report (1..3)
// on OK and 700 or 710 on Cancel, which nothing answers; ShowPointReport
// (701..703 and 711..713) writes the report and shows it in a text window
// of the command's kind; every other identifier of 700..713 does nothing.
//
// The list reports the table of the Current chart; the inter-aspects are
// the aspects of the Current chart's points Sun .. Mid Heaven to that
// table; the comparison takes the table of the Resident chart. Aspects are
// the five major ones at one degree of orb, found by the program's one
// aspect test; orbs are written in whole minutes of arc.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace points {

enum class PointKind { Midpoints, ArabicPoints };

enum PointReport : int { kListReport = 1, kInterAspectsReport = 2, kComparisonReport = 3 };

inline constexpr int kMidpointReportBase = 700;
inline constexpr int kArabicReportBase = 710;

struct PointDialogChoice {
  PointReport report = kListReport;
  bool sortByLongitude = false;
};

// The dialog of either command, captioned by the command; nothing on Cancel
// (services::Abandon is then set).
std::optional<PointDialogChoice> MidpointDialog(PointKind kind);

// Writes report `report` of `kind` to the report file (opened and closed
// here), filling the table it lists from the Current or the Resident chart.
void MidpointReport(PointKind kind, PointReport report, bool sortByLongitude);

// The title of the window that shows the report.
std::string PointReportTitle(PointKind kind, PointReport report);

// Command handlers.
std::optional<int> MidpointsDialog(int id);
std::optional<int> ArabicPointsDialog(int id);
std::optional<int> ShowPointReport(int id);

}  // namespace points
