#include "trials/Runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace quillet::trials {
namespace {

// How a program built with the thread sanitizer ends once it has reported a race.
constexpr int kThreadSanitizerStatus = 66;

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
  if (!WIFSIGNALED(status)) return "failed";
  return WTERMSIG(status) == SIGALRM ? "ran out of time" : strsignal(WTERMSIG(status));
}

}  // namespace

void Runner::Launch(const Case& each, uint64_t seed) {
  if (std::ssize(running_) >= jobs_) AwaitOne();
  std::string folder = std::filesystem::temp_directory_path() / "quillet-trial-XXXXXX";
  Require(mkdtemp(folder.data()), "Cannot make {}", folder);
  std::fflush(stdout);
  const pid_t child = fork();
  Require(child >= 0, "Cannot fork");
  if (child == 0) {
    alarm(secondsPerCase_);
    std::exit(RunCase(each, folder, seed));
  }
  running_[child] = {each.name, folder};
}

bool Runner::Finish() {
  while (!running_.empty()) AwaitOne();
  fmt::print("{} passed, {} failed\n", passed_, failed_);
  return passed_ > 0 && failed_ == 0;
}

void Runner::AwaitOne() {
  int status = 0;
  const auto [name, folder] = running_.extract(wait(&status)).mapped();
  if (status == 0) {
    ++passed_;
    fmt::print("ok    {}\n", name);
    std::filesystem::remove_all(folder);
  } else {
    ++failed_;
    fmt::print("FAIL  {}: {}. To replay it: sh {}/{} {}\n", name, HowItEnded(status), folder,
               Playtest::kReplayScript, Driver());
  }
}

}  // namespace quillet::trials
