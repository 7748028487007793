/*
 * Turns the command line into the list of cases of one trial, launches the chosen ones through a
 * Runner, and makes its verdict the exit status.
 */
#include <CLI/CLI.hpp>

#include "trials/Runner.h"

namespace quillet::trials {
namespace {

struct Trial {
  Cases (*cases)(int length);
  int fullLength;
};

// The keys are also the names that the command line accepts, so the lookup after parsing cannot
// miss.
const std::map<std::string, Trial> kTrials = {
    {"play-through", {PlayThrough, 1020}},  {"random-input", {RandomInput, 5000}},
    {"power-cuts", {PowerCuts, 20}},        {"kills", {Kills, 20}},
    {"kill-anywhere", {KillAnywhere, 300}}, {"disk-faults", {DiskFaults, 40}},
    {"remote-keys", {RemoteKeys, 2}},       {"damaged-input", {DamagedInput, 5000}},
    {"real-window", {RealWindow, 4}},       {"first-session", {FirstSession, 15}}};

int Run(int argc, char** argv) {
  std::string name;
  std::string match;
  // Zero stands for no length given, since the option itself takes only positive numbers.
  int length = 0;
  int every = 1;
  int jobs = 1;
  double seconds = 1800;
  CLI::App app("Plays the whole game at length, at random and under faults. See docs/trials.md.");
  app.add_option("trial", name)->required()->check(CLI::IsMember(kTrials));
  app.add_option("--length", length, "Instead of the full length")->check(CLI::PositiveNumber);
  app.add_option("--match", match, "Only the cases whose names hold this text");
  app.add_option("--every", every, "Only one case in so many")->check(CLI::PositiveNumber);
  app.add_option("--jobs", jobs, "Cases at a time")->check(CLI::PositiveNumber);
  app.add_option("--seconds", seconds, "When a case counts as hung")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  const Trial& trial = kTrials.at(name);
  const Cases cases = trial.cases(length > 0 ? length : trial.fullLength);
  Runner runner(jobs, seconds);
  // The stride counts over the whole list before names are matched, and the seed comes from the
  // place in that list. With --every 3, places 0, 3 and 6 keep seeds 1, 4 and 7, as in a full run.
  for (size_t i = 0; i < cases.size(); i += every) {
    if (cases[i].name.find(match) != std::string::npos) runner.Launch(cases[i], /*seed=*/i + 1);
  }
  // Fails too when no case was launched, as with a --match that fits no name.
  return runner.Finish() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace quillet::trials

int main(int argc, char** argv) { return quillet::trials::Run(argc, argv); }
