// Harness.cpp: the scripted user and the temporary program folder.
#include "Harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "app/Startup.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace kestrel_test {

namespace fs = std::filesystem;

namespace {

// Thrown when a loop waits for an event nobody will send: the test's script
// is missing an answer.
struct Starved : std::runtime_error {
  Starved() : std::runtime_error("the program waited for an event that no script provides") {}
};

// The separator depends on text collected so far, so none leads: "&OK" and "Cancel" give
// "&OK|Cancel".
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& p : parts) text += (text.empty() ? "" : "|") + p;
  return text;
}

}  // namespace

ProgramFolder::ProgramFolder(bool withUserPrep, bool withUserChart) {
  // mkdtemp replaces the six X in the string's own buffer, so path_ can be set only after the
  // call.
  std::string tmpl = (fs::temp_directory_path() / "kestrel-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = tmpl;
  fs::copy(KESTREL_STAGE_DIR, path_, fs::copy_options::recursive);
  if (!withUserPrep) fs::remove(path_ / "userprep.exe");
  if (!withUserChart) fs::remove(path_ / "CHARTS" / "user");
  platform::ProgramDirectory = path_.string();
}

// The error_code form of remove_all reports failure without throwing, which keeps a failed removal
// from ending the test program.
ProgramFolder::~ProgramFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// Three hooks capture this, so the object must stay where it is until the destructor clears them.
// Pop-up menus and choosers have no script here: one that appears fails the test and gets 0 or no
// value as its answer.
ScriptedUser::ScriptedUser() {
  platform::SetAlertHook([this](const platform::AlertRequest& r) { return Alert(r); });
  platform::SetDialogHook([this](int d, const std::string& c) { Dialog(d, c); });
  platform::SetHelpHook([this](const std::string& f, int c) { help_.emplace_back(f, c); });
  platform::SetPopupMenuHook([](const std::string& title, const std::vector<int>&) {
    ADD_FAILURE() << "unexpected pop-up menu \"" << title << "\"";
    return 0;
  });
  platform::SetChooserHook([](const platform::ChooserRequest& r) -> std::optional<std::string> {
    ADD_FAILURE() << "unexpected chooser \"" << r.title << "\"";
    return std::nullopt;
  });
  platform::SetIdleHandler([] { throw Starved(); });
  platform::SetTickMilliseconds(1);
}

// Leftover answers and dialogs count as failures, so a script must be used up completely by the
// end of the test.
ScriptedUser::~ScriptedUser() {
  for (const Answer& a : answers_) ADD_FAILURE() << "an expected box with button \"" << a.label << "\" never came";
  for (const auto& d : dialogs_) ADD_FAILURE() << "an expected dialog \"" << d.first << "\" never opened";
  platform::ClearPromptHooks();
  platform::SetIdleHandler(nullptr);
  platform::SetTickMilliseconds(55);
}

void ScriptedUser::AnswerAlert(const std::string& buttonLabel, const std::string& textPart) {
  answers_.push_back({buttonLabel, textPart});
}

void ScriptedUser::OnDialog(const std::string& caption, std::function<void(int)> actions) {
  dialogs_.emplace_back(caption, std::move(actions));
}

// Answers are used strictly in the order given, and one is used up even if its text or button does
// not match. The result counts from 1: for the buttons "&OK" and "Cancel", the label "Cancel"
// returns 2.
int ScriptedUser::Alert(const platform::AlertRequest& request) {
  seen_.push_back(request);
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected box \"" << request.text << "\" [" << Joined(request.buttons) << "]";
    return request.defaultButton;
  }
  Answer answer = answers_.front();
  answers_.pop_front();
  if (!answer.textPart.empty() && request.text.find(answer.textPart) == std::string::npos)
    ADD_FAILURE() << "box \"" << request.text << "\" does not contain \"" << answer.textPart << "\"";
  for (int i = 0; i < static_cast<int>(request.buttons.size()); ++i)
    if (request.buttons[i] == answer.label) return i + 1;
  ADD_FAILURE() << "box \"" << request.text << "\" has no button \"" << answer.label << "\" ["
                << Joined(request.buttons) << "]";
  return request.defaultButton;
}

// Only the front script is compared, so dialogs must open in the order they were registered. An
// unexpected one is destroyed before Starved unwinds the code that opened it.
void ScriptedUser::Dialog(int dialog, const std::string& caption) {
  if (dialogs_.empty() || dialogs_.front().first != caption) {
    ADD_FAILURE() << "unexpected dialog \"" << caption << "\"";
    platform::DestroyDialog(dialog);
    throw Starved();
  }
  // The script leaves the queue before it runs, so a dialog opened by its actions meets the next
  // script at the front.
  auto actions = std::move(dialogs_.front().second);
  dialogs_.pop_front();
  actions(dialog);
}

void QueueCommand(int id) {
  platform::Event event;
  event.kind = platform::EventKind::Command;
  event.window = platform::kMainWindow;
  event.id = id;
  platform::PostEvent(event);
}

// Events posted by a handler are handled in the same loop, so a chain of commands finishes before
// the return.
void RunUntilIdle() {
  platform::Event event;
  while (platform::PollEvent(event)) app::HandleEvent(event);
}

bool StartProgram(const ProgramFolder& folder) {
  app::ResetProgramState();
  platform::SetResourceOverride(platform::ResourceOverride{64 << 20, 80, 80, 80});
  app::StartupOptions options;
  options.programDirectory = folder.Path().string();
  bool started = app::StartupSteps(options);
  // Whatever start-up queued is handled here, so the test begins with an empty queue.
  RunUntilIdle();
  return started;
}

void StopProgram() {
  app::ReleaseProgram();
  platform::SetResourceOverride(std::nullopt);
  platform::SetColourCountOverride(std::nullopt);
  // Events still queued are dropped unhandled, so they cannot reach the next test in this process.
  platform::Event drain;
  while (platform::PollEvent(drain)) {
  }
}

}  // namespace kestrel_test
