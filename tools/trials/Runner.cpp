#include "trials/Runner.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

namespace quillet::trials {
namespace {

// How a program built with the thread sanitizer ends once it has reported a race.
constexpr int kThreadSanitizerStatus = 66;
constexpr std::chrono::milliseconds kBetweenLooks{20};

int RunCase(const Case& each, const std::string& folder, uint64_t seed) {
  try {
    Playtest game(folder, seed);
    each.run(game);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print("{}: {}\n", each.name, failure.what());
    return EXIT_FAILURE;
  }
}

// The driver built beside this program, which plays a failed case's script again.
std::string Driver() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? "quillet-drive" : (self.parent_path() / "quillet-drive").string();
}

std::string HowItEnded(int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == kThreadSanitizerStatus) {
    return "the thread sanitizer reported";
  }
  return WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "failed";
}

}  // namespace

pid_t ForkOwned() {
  const pid_t parent = getpid();
  std::fflush(stdout);
  const pid_t child = fork();
  Require(child >= 0, "Cannot fork");
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(EXIT_FAILURE);  // the parent was gone before the line above
  return 0;
}

// The processes that a case leaves behind become the runner's, which ends and reaps them.
Runner::Runner(int jobs, double secondsPerCase) : jobs_(jobs), secondsPerCase_(secondsPerCase) {
  prctl(PR_SET_CHILD_SUBREAPER, 1);
}

void Runner::Launch(const Case& each, uint64_t seed) {
  if (std::ssize(running_) >= jobs_) AwaitOne();
  std::string folder = std::filesystem::temp_directory_path() / "quillet-trial-XXXXXX";
  Require(mkdtemp(folder.data()), "Cannot make {}", folder);
  const pid_t child = ForkOwned();
  if (child == 0) {
    setpgid(0, 0);
    std::exit(RunCase(each, folder, seed));
  }
  setpgid(child, child);  // as the child does, whichever comes first
  running_[child] = {each.name, folder, seed,
                     SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                              std::chrono::duration<double>(secondsPerCase_))};
}

bool Runner::Finish() {
  while (!running_.empty()) AwaitOne();
  fmt::print("{} passed, {} failed\n", passed_, failed_);
  return passed_ > 0 && failed_ == 0;
}

void Runner::AwaitOne() {
  while (true) {
    int status = 0;
    const pid_t child = waitpid(-1, &status, WNOHANG);
    if (child > 0 && running_.contains(child)) return Ended(child, status);
    EndOverdue();
    std::this_thread::sleep_for(kBetweenLooks);
  }
}

void Runner::EndOverdue() {
  for (auto& [child, running] : running_) {
    if (running.outOfTime || SteadyClock::now() < running.deadline) continue;
    running.outOfTime = true;
    kill(-child, SIGKILL);
  }
}

// The group goes too: a case's own children may outlive it.
void Runner::Ended(pid_t child, int status) {
  kill(-child, SIGKILL);
  while (waitpid(-child, nullptr, 0) > 0) {
  }
  const Running ended = running_.extract(child).mapped();
  if (status == 0 && !ended.outOfTime) {
    ++passed_;
    fmt::print("ok    {}\n", ended.name);
    std::filesystem::remove_all(ended.folder);
    return;
  }
  ++failed_;
  const std::string how =
      ended.outOfTime ? fmt::format("ran out of time ({} s)", secondsPerCase_) : HowItEnded(status);
  fmt::print("FAIL  {}: {}, seed {}. To replay it: sh {}/{} {}\n", ended.name, how, ended.seed,
             ended.folder, Playtest::kReplayScript, Driver());
}

}  // namespace quillet::trials
