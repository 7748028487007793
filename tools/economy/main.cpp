/*
 * Plays careers for two kinds of player, one taking a hint every third level and one at every
 * level, and prints their coins as Markdown tables. Run reads the options and plays both players
 * once for each seed, PlayCareer gathers a career into an Outcome, and the print functions and
 * Judge work from the two lists of outcomes. The lists run in seed order and the notes in level
 * order, so one index means the same seed or the same level in both. The exit code tells whether
 * the targets held.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "economy/Career.h"

namespace quillet {
namespace {

// Career takes a hint when the level's number divides by this, so 3 means levels 3, 6, 9 and so
// on.
constexpr int kSparingPlayer = 3;  // levels between hints
constexpr int kKeenPlayer = 1;
// Rich is more coins than would buy this many hints of the cheapest kind.
constexpr int kRichInHints = 25;

// Needs at least one note, since both methods read the notes without a check; Run sees to that
// when it caps noteEvery.
struct Outcome {
  std::vector<Career::Note> notes;
  std::map<std::string, int> coinsBySource;
  int hintPrice = 0;
  const Career::Note& Last() const { return notes.back(); }
  // Only the noted levels count, so a peak between two notes does not show.
  int MostCoins() const { return std::ranges::max(notes, {}, &Career::Note::coins).coins; }
};

// The plan's hintEvery is not used as it stands here: PlayCareer sets it for each player in a
// copy.
struct Settings {
  Career::Plan plan;
  int seeds = 1;
  std::vector<std::string> resources;
};

Outcome PlayCareer(const Settings& settings, int hintEvery, uint64_t seed) {
  // mkdtemp writes the folder's real name over the X's, so the string must be writable. Each
  // career starts in a new, empty folder, with no saves from another.
  std::string folder = std::filesystem::temp_directory_path() / "quillet-economy-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
  Career::Plan plan = settings.plan;
  plan.hintEvery = hintEvery;
  Career career(plan, folder, seed, settings.resources);
  const auto reportErrors = [&career] {
    for (const std::string& error : career.Errors()) fmt::print("The game reported: {}\n", error);
  };
  try {
    // Braces evaluate from left to right, so Play has finished before the sources and the price
    // are read. Arguments in parentheses would not promise that order.
    Outcome outcome{career.Play(), career.CoinsBySource(), career.HintPrice()};
    reportErrors();
    std::filesystem::remove_all(folder);
    return outcome;
  } catch (const DriverError&) {
    reportErrors();
    fmt::print("The saves are kept in {}\n", folder);
    throw;
  }
}

// The mean of the seeds, and their range when there are several.
std::string Balance(const std::vector<Outcome>& runs, size_t note) {
  int least = std::numeric_limits<int>::max();
  int most = 0;
  int64_t sum = 0;
  for (const Outcome& run : runs) {
    const int coins = run.notes[note].coins;
    least = std::min(least, coins);
    most = std::max(most, coins);
    sum += coins;
  }
  // Whole coins, with the fraction dropped: 100 and 101 give 100.
  const int64_t mean = sum / std::ssize(runs);
  return runs.size() == 1 ? std::to_string(mean) : fmt::format("{} ({} to {})", mean, least, most);
}

void PrintBalances(const std::vector<Outcome>& sparing, const std::vector<Outcome>& keen) {
  fmt::print(
      "| level | coins, a hint every {} levels | coins, a hint every level |\n|---:|---:|---:|\n",
      kSparingPlayer);
  for (size_t i = 0; i < sparing.front().notes.size(); ++i) {
    fmt::print("| {} | {} | {} |\n", sparing.front().notes[i].level, Balance(sparing, i),
               Balance(keen, i));
  }
}

void PrintTallies(int hintEvery, const std::vector<Outcome>& runs) {
  for (size_t seed = 1; const Outcome& run : runs) {
    const Career::Note& last = run.Last();
    // The starting value is still there when no hint was ever wanted with the stock empty.
    const bool bought = last.leastCoinsAtAHint != std::numeric_limits<int>::max();
    fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", hintEvery, seed++,
               last.hintsFromStock + last.hintsBought, last.hintsFromStock, last.hintsBought,
               last.shortfalls, last.bonusWords,
               bought ? std::to_string(last.leastCoinsAtAHint) : "none", run.MostCoins());
  }
}

void PrintSources(const Outcome& sparing, const Outcome& keen) {
  fmt::print(
      "\n| coins from, seed 1 | a hint every {} levels | a hint every level |\n|---|---:|---:|\n",
      kSparingPlayer);
  // A source that only one player met still gets its row, with 0 for the other.
  std::map<std::string, std::pair<int, int>> rows;
  for (const auto& [source, coins] : sparing.coinsBySource) rows[source].first = coins;
  for (const auto& [source, coins] : keen.coinsBySource) rows[source].second = coins;
  for (const auto& [source, coins] : rows) {
    fmt::print("| {} | {} | {} |\n", source, coins.first, coins.second);
  }
  fmt::print("| spent on hints | {} | {} |\n", sparing.Last().coinsOnHints,
             keen.Last().coinsOnHints);
}

// Answers whether both players fared as they should in every run.
bool Judge(const std::vector<Outcome>& sparing, const std::vector<Outcome>& keen) {
  const auto wasShort = [](const Outcome& run) { return run.Last().shortfalls > 0; };
  const Outcome& richest = std::ranges::max(sparing, {}, &Outcome::MostCoins);
  const int price = richest.hintPrice;
  const bool neverShort = std::ranges::none_of(sparing, wasShort);
  // At a price of 100 the limit is 2500 coins, and exactly 2500 still passes. The price is 0 if
  // that career never came to price a hint, and then any coins at all miss.
  const bool notRich = richest.MostCoins() <= kRichInHints * price;
  // A single keen run that never fell short is enough to miss.
  const bool sometimesShort = std::ranges::all_of(keen, wasShort);
  fmt::print(
      "\nA hint every {} levels: never short ({}); at most {} hints' worth of coins ({}): "
      "{} coins at most, {} hints at {}.\n",
      kSparingPlayer, neverShort ? "held" : "missed", kRichInHints, notRich ? "held" : "missed",
      richest.MostCoins(), price > 0 ? richest.MostCoins() / price : 0, price);
  fmt::print("A hint every level: sometimes short ({}).\n", sometimesShort ? "held" : "missed");
  return neverShort && notRich && sometimesShort;
}

int Run(int argc, char** argv) {
  Settings settings;
  Career::Plan& plan = settings.plan;
  CLI::App app(
      "Plays two casual players' first levels and notes their coins. See docs/economy.md.");
  app.add_option("--levels", plan.levels)->check(CLI::PositiveNumber);
  app.add_option("--levels-a-day", plan.levelsADay)->check(CLI::PositiveNumber);
  app.add_option("--bonus-words", plan.bonusWordsALevel, "Found in each level")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--note-every", plan.noteEvery, "Levels")->check(CLI::PositiveNumber);
  app.add_option("--seeds", settings.seeds, "Runs of each player, each with its own chance")
      ->check(CLI::PositiveNumber);
  app.add_option("--resources", settings.resources,
                 "Searched before the shipped assets, to try new values")
      ->check(CLI::ExistingDirectory);
  // On a bad option or a call for help, this returns from Run with the parser's own exit code.
  CLI11_PARSE(app, argc, argv);
  // With 5 levels and a note every 10 there would be no note at all; this makes it one, at level
  // 5. With 25 levels the notes, and so the tallies, stop at level 20.
  plan.noteEvery = std::min(plan.noteEvery, plan.levels);

  try {
    std::vector<Outcome> sparing;
    std::vector<Outcome> keen;
    for (int seed = 1; seed <= settings.seeds; ++seed) {
      sparing.push_back(PlayCareer(settings, kSparingPlayer, seed));
      keen.push_back(PlayCareer(settings, kKeenPlayer, seed));
    }
    fmt::print(
        "Levels 1 to {}, {} a day, {} bonus word(s) a level, free rewards taken, {} seed(s).\n\n",
        plan.levels, plan.levelsADay, plan.bonusWordsALevel, settings.seeds);
    PrintBalances(sparing, keen);
    fmt::print(
        "\n| a hint every | seed | hints | from stock | bought | short, so a video | bonus words | "
        "fewest coins before buying one | most coins |\n"
        "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    PrintTallies(kSparingPlayer, sparing);
    PrintTallies(kKeenPlayer, keen);
    PrintSources(sparing.front(), keen.front());
    return Judge(sparing, keen) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print("{}\n", failure.what());
    // Tells a run that broke off from one that ended but missed its targets.
    return 2;
  }
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) { return quillet::Run(argc, argv); }
