// ProgramStartBench.cpp: the time of a whole run of `orrery chart --user
// --listing`, from the start of the process to its exit, through orrery
// (which runs the text verbs without loading the GUI toolkit) and through
// orrery-desktop (which loads it), so that the start-up cost can be
// compared from session to session.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs program with the verb's arguments, its output thrown away; false
// when it could not be started or did not exit with 0.
bool RunOnce(const std::string& program) {
  std::vector<std::string> words = {program, "chart", "--user", "--listing", "--program-dir", KESTREL_STAGE_DIR};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunProgram(benchmark::State& state, const char* name) {
  const std::string program = std::string(KESTREL_STAGE_DIR) + "/" + name;
  for (auto _ : state) {
    if (!RunOnce(program)) {
      state.SkipWithError("the program failed");
      break;
    }
  }
}

void BM_ChartVerbThroughOrrery(benchmark::State& state) { RunProgram(state, "orrery"); }
void BM_ChartVerbThroughOrreryDesktop(benchmark::State& state) { RunProgram(state, "orrery-desktop"); }

BENCHMARK(BM_ChartVerbThroughOrrery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChartVerbThroughOrreryDesktop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
