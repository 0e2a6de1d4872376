// Harness.h: the scripted user and the temporary program folder of the tests.
//
// ScriptedUser installs answers to every prompt of the host layer: AlertBox
// answers by button label, dialog actions by caption, pop-up menu choices.
// A box or dialog the test did not expect fails the test with its text.
// ProgramFolder copies the staged program folder into a temporary folder and
// makes it ProgramDirectory. StartProgram runs the real start-up offscreen.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Prompts.h"

namespace kestrel_test {

// A temporary copy of the staged program folder, removed again at the end
// of the test. userprep.exe and the sample User chart ("CHARTS/user") are
// left out unless asked for, so start-up opens no window by itself.
class ProgramFolder {
 public:
  explicit ProgramFolder(bool withUserPrep = false, bool withUserChart = false);
  ~ProgramFolder();
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File(const std::string& relative) const { return path_ / relative; }

 private:
  std::filesystem::path path_;
};

class ScriptedUser {
 public:
  ScriptedUser();
  ~ScriptedUser();

  // The next AlertBox is answered by pressing the button with this label;
  // when textPart is given the box's text must contain it.
  void AnswerAlert(const std::string& buttonLabel, const std::string& textPart = "");
  // Actions to run when a dialog with this caption opens.
  void OnDialog(const std::string& caption, std::function<void(int dialog)> actions);
  // Every AlertBox seen, answered or not.
  const std::vector<platform::AlertRequest>& Alerts() const { return seen_; }
  // Help requests (file, context) seen.
  const std::vector<std::pair<std::string, int>>& HelpRequests() const { return help_; }

 private:
  struct Answer {
    std::string label, textPart;
  };
  int Alert(const platform::AlertRequest& request);
  void Dialog(int dialog, const std::string& caption);

  std::deque<Answer> answers_;
  std::deque<std::pair<std::string, std::function<void(int)>>> dialogs_;
  std::vector<platform::AlertRequest> seen_;
  std::vector<std::pair<std::string, int>> help_;
};

// Queues a menu command as the main window's menu bar would.
void QueueCommand(int id);
// Handles queued events until none is left.
void RunUntilIdle();

// Resets the program state, fixes generous free resources, and runs the
// start-up steps in folder; returns what StartupSteps returned.
bool StartProgram(const ProgramFolder& folder);
// Releases the windows of a started program.
void StopProgram();

}  // namespace kestrel_test
