// ReportFile.cpp: writing, showing and capturing the report file, and
// showing a text file the user chooses.
#include "output/ReportFile.h"

#include "model/Modes.h"
#include "services/WindowTable.h"
#include "output/CaptureFile.h"
#include "platform/FileLines.h"
#include "output/TextWindows.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "model/CommandIds.h"

namespace output {

namespace {

// Windows opened for a chosen file carry the menu command's id as their kind.
constexpr int kAsciiKind = model::Id(model::Command::ShowAsciiFile);

// The report being written, kept open while its lines go out one by one,
// and whether every line written so far is whole.
platform::AppendingFile report;
bool reportWhole = true;

}  // namespace

// The path is made on first need and then kept, so writing, showing and deleting all meet the same
// file. While no folder is available it stays empty, and the next call tries again.
std::string ReportPath() {
  if (model::ReportFilePath.empty()) {
    const std::string folder = platform::WindowsDirectory();
    if (!folder.empty()) model::ReportFilePath = platform::OwnFileName(folder, "temx-", ".txt");
  }
  return model::ReportFilePath;
}

bool OpenReportFile() {
  CloseReportFile();
  std::string path = ReportPath();
  // Only this process writes under its name: what stands there is its own
  // earlier report, and the new one is made exclusively.
  if (path.empty()) return false;
  platform::RemoveFile(path);
  reportWhole = platform::CreateNewFile(path) && report.Open(path);
  return reportWhole;
}

bool ReportFileIsOpen() { return report.IsOpen(); }

void WriteReportLine(std::string_view line) {
  if (!report.IsOpen() || !reportWhole) return;
  reportWhole = report.Append(std::string(line) + "\r\n");
}

void CloseReportFile() {
  if (!report.Close()) reportWhole = false;
}

bool ReportFileWhole() { return reportWhole; }

void CopyFileToCapture(const std::string& hostPath) {
  std::optional<std::string> bytes = platform::ReadFileBytes(hostPath);
  if (!bytes) return;
  for (std::string_view line : platform::SplitFileLines(*bytes)) WriteCaptureLine(line);
}

int ShowReport(const std::string& title, int kind) {
  CloseReportFile();
  return ShowReportIn(services::OpenWindow(title, kind));
}

int ShowReportIn(int n) {
  CloseReportFile();
  std::string path = ReportPath();
  if (n != 0 && !platform::WindowExists(n)) n = 0;
  if (n != 0) {
    ShowTextFile(path, n, TextOrigin::Program);
    if (CaptureOpen) {
      FlashCaptureBanner();
      CopyFileToCapture(path);
    }
  }
  platform::RemoveFile(path);
  return n;
}

std::optional<int> ShowAsciiFile(int) {
  std::optional<std::string> chosen =
      platform::ChooseOpenFile("LOAD ASCII TEXT FILE", platform::ProgramDirectory + "\\ascii\\*.TXT");
  if (!chosen) return std::nullopt;
  int n = services::OpenWindow(" ASCII LOAD.." + *chosen, kAsciiKind);
  if (n != 0) ShowTextFile(*chosen, n, TextOrigin::Outside);
  return std::nullopt;
}

}  // namespace output
