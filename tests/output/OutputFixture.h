// OutputFixture.h: a started program in a temporary folder for the tests of
// text windows, the report file, the capture file and the clipboard.
//
// The private Windows directory is moved into the temporary folder (so the
// report file never touches the tester's own settings), "\ascii" exists,
// and the file chooser answers from a queue the test fills.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Harness.h"
#include "app/Dispatch.h"
#include "model/ProgramState.h"
#include "output/CaptureFile.h"
#include "platform/Prompts.h"

namespace output_test {

class OutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.File("config"));
    std::filesystem::create_directories(folder.File("ascii"));
    const char* before = std::getenv("XDG_CONFIG_HOME");
    configBefore = before ? before : "";
    setenv("XDG_CONFIG_HOME", folder.File("config").c_str(), 1);
    ASSERT_TRUE(kestrel_test::StartProgram(folder));
    platform::SetChooserHook([this](const platform::ChooserRequest& request) -> std::optional<std::string> {
      choosers.push_back(request.title + " " + request.pattern);
      chooserKinds.push_back(request.kind);
      if (chosen.empty()) {
        ADD_FAILURE() << "unexpected chooser \"" << request.title << "\"";
        return std::nullopt;
      }
      std::optional<std::string> answer = chosen.front();
      chosen.pop_front();
      return answer;
    });
  }
  void TearDown() override {
    kestrel_test::StopProgram();
    model::ResetProgramState();
    if (configBefore.empty()) unsetenv("XDG_CONFIG_HOME");
    else setenv("XDG_CONFIG_HOME", configBefore.c_str(), 1);
  }
  std::string configBefore;   // the per-user folder of the test process

  // Writes bytes to a file below the program folder; returns its host path.
  std::string WriteFile(const std::string& relative, const std::string& bytes) {
    std::filesystem::path path = folder.File(relative);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Opens "\ascii\capture.TXT" as the Disk Capture File through menu
  // command 107, and closes it again.
  std::string CapturePath() const { return folder.File("ascii/capture.TXT").string(); }
  void OpenCapture() {
    user.AnswerAlert(" Yes  ", " Open Disk Capture File| for ASCII Output?");
    chosen.push_back(CapturePath());
    app::DispatchCommand(107);
    ASSERT_TRUE(output::CaptureOpen);
  }
  void CloseCapture() {
    user.AnswerAlert(" Yes  ", " Close Disk File? ");
    app::DispatchCommand(107);
    ASSERT_FALSE(output::CaptureOpen);
  }
  // Closes the capture file and returns its lines.
  std::vector<std::string> CapturedLines() {
    CloseCapture();
    std::vector<std::string> lines;
    std::string text = ReadFile(CapturePath());
    for (std::size_t start = 0, end; start < text.size(); start = end + 2) {
      end = text.find("\r\n", start);
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

  kestrel_test::ProgramFolder folder;
  kestrel_test::ScriptedUser user;
  std::deque<std::optional<std::string>> chosen;   // answers of the file chooser
  std::vector<std::string> choosers;               // title and pattern of each chooser shown
  std::vector<platform::ChooserRequest::Kind> chooserKinds;
};

}  // namespace output_test
