// ReportFile.h: the report file every text report is written to, its
// showing in a text window, and "S&how ASCII File".
//
// The report file is this process's own "temx-<process>-XXXXXX.txt" in the
// private Windows directory (model::ReportFilePath, named at start-up), made
// exclusively by each report and removed after it and when the program
// ends, so that programs running side by side never read each other's
// reports. A report opens it (OpenReportFile: any old file of its own is
// deleted, a new empty one created exclusively), writes its lines through
// WriteReportLine (each followed by CR LF, appended through
// platform::AppendToFile) and closes it; ShowReport then
// shows it in a new text window, appends it to the Disk Capture File when
// that is open, and deletes it. Only one report is written at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace output {

// The host path of the report file; made now when the start-up made none.
// Empty when the per-user folder is refused.
std::string ReportPath();

// Deletes an old report file and opens a new, empty one, made exclusively.
// False when it cannot be created (the report's lines are then dropped).
bool OpenReportFile();
bool ReportFileIsOpen();
void WriteReportLine(std::string_view line);
void CloseReportFile();

// False when the last report could not be made or a line of it could not be
// written (a full disk): the lines after the failure were dropped, so the
// file holds only the report's beginning.
bool ReportFileWhole();

// After a report was written: opens a text window (title, kind), shows the
// report in it, copies every line of the report to the Disk Capture File
// while that is open (after the capture banner), and deletes the report
// file, also when no window could be opened. Returns the window number, 0
// when none was opened. A report file still open is closed first.
int ShowReport(const std::string& title, int kind);

// The same for a window opened before the report was written (a search
// draws its progress there); when window n is gone, the report file is
// deleted unseen. Returns n, or 0.
int ShowReportIn(int n);

// Appends every line of the text file at hostPath, the last one included
// whether or not it ends in a line end, to the Disk Capture File.
void CopyFileToCapture(const std::string& hostPath);

// Menu command 108 "S&how ASCII File": the file chooser "LOAD ASCII TEXT
// FILE" over "\ascii\*.TXT"; a chosen file is shown in a window titled
// " ASCII LOAD.." followed by its path. Nothing goes to the capture file.
std::optional<int> ShowAsciiFile(int id);

}  // namespace output
