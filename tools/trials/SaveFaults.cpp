// The trials of the save files: power cuts, kills, and a disk that takes no more.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "DovrinLocalization/Localization.h"
#include "foundation/persistence/Profile.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "trials/Keeping.h"
#include "trials/Player.h"
#include "trials/Runner.h"
#include "trials/Trials.h"

namespace quillet::trials {
namespace {

namespace fs = std::filesystem;
using Step = DiskFiles::Step;
using StepListener = std::function<void(Step, const std::string& path)>;

int Coins(const Profile& profile) { return profile.Currency.ValueOr(CurrencyManager::MONEY); }

// How far a saved profile had come. Later saves compare as greater. A level left for another
// language stays in the history as aborted, and is no level won.
struct Progress {
  int64_t savedAt = 0;
  int levels = 0;
  int coins = 0;

  static Progress Of(const Profile& profile) {
    return {profile.Save_Time.Ticks(), Player::LevelsWon(profile), Coins(profile)};
  }
  static Progress OnDisk() { return Of(*std::make_shared<Profile>()->Load()); }
};

void RequireKept(Progress completed, Progress found) {
  Require(found.savedAt >= completed.savedAt && found.levels >= completed.levels,
          "A save with {} levels was complete, but an older one with {} was loaded",
          completed.levels, found.levels);
  Require(found.savedAt != completed.savedAt || found.coins == completed.coins,
          "The save held {} coins, but {} were loaded", completed.coins, found.coins);
}

// What the game had saved when the power went, and what it held as it saved on: a start finds one
// of the two, whole. Before the first save, nothing is known.
struct Saved {
  Kept completed;
  Kept underWay;

  void Require(const Kept& found) const {
    if (completed == Kept() || found == completed || found == underWay) return;
    throw Failure(fmt::format(
        "A start found neither the last completed save nor the one under way. Found against "
        "completed:\n  {}\nFound against under way:\n  {}",
        Strings::Join(found.Differences(completed), "\n  "),
        Strings::Join(found.Differences(underWay), "\n  ")));
  }
};

void RequireEachLevelOnce() {
  int due = 1;
  for (const LevelProfile& entry : Profile::instance()->LevelHistory()) {
    if (entry.LevelAborted) continue;
    Require(entry.Parameters.ID == due, "The history has level {} in place of {}",
            entry.Parameters.ID, due);
    ++due;
  }
}

// What was paid, taken or chosen is saved by the end of its frame, since a kill may come at any
// moment: the saved files hold what the game holds, no more and no less.
void RequireSaved() {
  const Kept held = Kept::OfRunningGame();
  const Kept saved = Kept::OnDisk();
  Require(held == saved, "The game holds what it has not saved. Held against saved:\n  {}",
          Strings::Join(held.Differences(saved), "\n  "));
}

bool EndsSave(Step step, const std::string& path, std::string_view file) {
  return step == Step::kFlushFolder && path.ends_with(file) && Profile::instance();
}

bool EndsProfileSave(Step step, const std::string& path) {
  return EndsSave(step, path, "/ProfileFile.dat");
}

// From the next start on.
void ListenToWrites(Playtest& game, const StepListener& listener) {
  game.prepare = [listener] {
    dynamic_cast<DiskFiles&>(Service<Files>()).beforeStep = [listener](Step step, auto& path) {
      if (step != Step::kRead) listener(step, path);
    };
  };
}

// Starts on whatever the data folder holds, after `check` has looked at it, and plays on to the
// level after the next.
void Recover(Playtest& game, const Action& check) {
  game.prepare = check;
  game.Start();
  Player player(game);
  player.ReachLevel();
  player.WinLevel();
  player.ReachLevel();
  RequireSaved();
  RequireEachLevelOnce();
}

void Recover(Playtest& game, Progress completed) {
  Recover(game, [completed] { RequireKept(completed, Progress::OnDisk()); });
  Require(Player::LevelsWon() > completed.levels, "The start lost a level");
}

void Recover(Playtest& game, const Saved& saved) {
  Recover(game, [saved] { saved.Require(Kept::OnDisk()); });
}

// Every level pays the same experience, so this tells whether one was paid twice.
std::pair<int, int> Experience() {
  return {Profile::instance()->CurrentRank(), Profile::instance()->CurrentExp()};
}

// The data folder as a power cut would have left it.
struct Wreck {
  fs::path folder;
  Saved saved;
};

// The file that holds bytes which may not have reached the disk. After the rename that takes a disk
// that lied about the flush.
fs::path Unflushed(Step step, const fs::path& path) {
  if (step == Step::kFlush) return path.filename() += ".new";
  return step == Step::kFlushFolder && fs::exists(path) ? path.filename() : "";
}

void KeepWrecks(Playtest& game, const fs::path& unflushed, const Saved& saved,
                std::vector<Wreck>& wrecks) {
  const auto copy = [&] {
    const fs::path folder = fmt::format("{}/wreck{}", game.Folder(), wrecks.size());
    fs::copy(game.DataFolder(), folder);
    wrecks.push_back({folder, saved});
    return folder;
  };
  copy();
  if (unflushed.empty()) return;
  const auto size = fs::file_size(game.DataFolder() / unflushed);
  fs::resize_file(copy() / unflushed, game.Roll(2) ? 0 : size / 2);
}

void CutPowerDuring(Playtest& game, int level, Step fatal) {
  std::vector<Wreck> wrecks;
  Kept completed;
  bool cutting = level == 1;
  ListenToWrites(game, [&](Step step, const std::string& path) {
    if (cutting && step == fatal) {
      KeepWrecks(game, Unflushed(step, path), {completed, Kept::OfRunningGame()}, wrecks);
    }
    // A start reads the level from the profile's copy, so only the profile's saves complete one.
    if (EndsProfileSave(step, path)) completed = Kept::OfRunningGame();
  });
  game.Start();

  Player player(game);
  std::map<int, std::pair<int, int>> experienceAfter;
  for (int won = 0; won <= level + 1; ++won) {
    player.ReachLevel();
    RequireSaved();
    experienceAfter[won] = Experience();
    cutting = won + 1 == level;
    game.Do("pause on");
    game.Do("pause off");
    player.WinLevel();
  }

  for (const Wreck& wreck : wrecks) {
    game.CutPower();
    fs::remove_all(game.DataFolder());
    fs::copy(wreck.folder, game.DataFolder());
    Recover(game, wreck.saved);
    Require(Experience() == experienceAfter.at(Player::LevelsWon()),
            "After {} a level was not paid exactly once", wreck.folder.string());
  }
  Require(!wrecks.empty(), "That step never came");
  fmt::print("{} power cuts\n", wrecks.size());
}

// Where a killed game leaves what it had saved and what it was saving, for the start after it.
fs::path KeptFile(const Playtest& game, std::string_view name) {
  return fs::path(game.Folder()) / fmt::format("{}.json", name);
}

// Whole at every moment, since a kill may come in mid-write.
void Keep(const fs::path& file, std::string_view text) {
  const fs::path draft = file.string() + ".new";
  std::ofstream(draft) << text;
  fs::rename(draft, file);
}

void Keep(const fs::path& file, const Kept& kept) { Keep(file, kept.Text()); }

Kept Read(const fs::path& file) {
  if (!fs::exists(file)) return {};
  std::ifstream in(file);
  return Kept::FromText(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Where the killed game's clock stood, to a step.
DateTime ClockOf(const Playtest& game) {
  std::ifstream in(KeptFile(game, "clock"));
  int64_t binary = 0;
  Require(static_cast<bool>(in >> binary), "The killed game left no clock");
  return DateTime::FromBinary(binary);
}

// Before each step of each write: keeps the last completed save and what is under way, then tells
// the pipe.
[[noreturn]] void PlayUntilKilled(Playtest& game, int pipe) {
  Kept completed = Read(KeptFile(game, "completed"));
  ListenToWrites(game, [&](Step step, const std::string& path) {
    if (EndsProfileSave(step, path)) {
      completed = Kept::OfRunningGame();
      Keep(KeptFile(game, "completed"), completed);
    }
    Keep(KeptFile(game, "under-way"), Kept::OfRunningGame());
    Keep(KeptFile(game, "clock"), std::to_string(DateTime::UtcNow().ToBinary()));
    const char step_ = 1;
    if (write(pipe, &step_, 1) < 0) _exit(EXIT_FAILURE);
  });
  game.Start();
  while (true) Player(game).WinLevel();
}

// The game plays in a process of its own, forked from the case's, which never plays.
void KillInMidSave(Playtest& game) {
  constexpr int kMostSteps = 80;
  constexpr int kMostMicroseconds = 300;
  int ends[2];
  Require(pipe(ends) == 0, "Cannot make a pipe");
  const pid_t child = ForkOwned();
  if (child == 0) {
    close(ends[0]);
    PlayUntilKilled(game, ends[1]);
  }
  close(ends[1]);
  char step = 0;
  for (int steps = game.Roll(kMostSteps); read(ends[0], &step, 1) > 0;) {
    if (steps-- != 0) continue;
    usleep(game.Roll(kMostMicroseconds));
    kill(child, SIGKILL);
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "The game ended before the kill");
}

void KillRepeatedly(Playtest& game, int kills) {
  for (; kills > 0; --kills) {
    KillInMidSave(game);
    const Saved saved{Read(KeptFile(game, "completed")), Read(KeptFile(game, "under-way"))};
    game.StartAt(ClockOf(game).AddSeconds(1));
    const std::string then = InOwnProcess([&] {
      Recover(game, saved);
      Keep(KeptFile(game, "completed"), Kept::OnDisk());
      const DateTime now = game.Now();
      game.CutPower();
      return std::to_string(now.ToBinary());
    });
    game.StartAt(DateTime::FromBinary(std::stoll(then)).AddSeconds(1));
  }
}

// Counts what the player is told of saves that fail, in the language of the moment.
void CountWarnings(Playtest& game, int& warnings) {
  game.prepare = [listen = game.prepare, &warnings] {
    if (listen) listen();
    Service<Journal>().onRecorded.Add([&warnings](const Json& line) {
      const bool toast = line["service"] == "device" && line["call"] == "toast";
      if (toast && line["args"]["text"].AsString() == Localization::Translate("<SAVE_FAILED>")) {
        ++warnings;
      }
    });
  };
}

// A full disk refuses bytes. One that is read-only refuses to make or remove a file.
void SpoilDisk(Playtest& game, int firstBadSave, bool readOnly) {
  int saves = 0;
  bool mended = false;
  Progress completed;
  ListenToWrites(game, [&](Step step, const std::string& path) {
    if (step == Step::kCreate && path.find("/temp_") != std::string::npos) ++saves;
    const bool refused =
        readOnly ? step == Step::kCreate || step == Step::kRemove : step == Step::kWrite;
    if (refused && saves >= firstBadSave && !mended) throw FileError("The disk refuses " + path);
    if (EndsProfileSave(step, path)) completed = Progress::Of(*Profile::instance());
  });
  int warnings = 0;
  CountWarnings(game, warnings);
  game.Start();
  Player player(game);
  while (saves < firstBadSave) player.WinLevel();
  player.WinLevel();
  Require(!game.TakeErrors().empty(), "The failed saves were not reported");
  Require(warnings == 1, "The player was told {} times that the game cannot save", warnings);
  RequireKept(completed, Progress::OnDisk());

  mended = true;
  player.WinLevel();
  Require(completed.levels == Player::LevelsWon(), "The next good save did not catch up");
  Recover(game, completed);
  game.RequireNoErrors();
}

// The main file cannot be replaced, and the clock is set back: only the twin holds the later saves,
// with the earlier times.
void StickMainFile(Playtest& game, int firstBadSave) {
  int saves = 0;
  Progress completed;
  ListenToWrites(game, [&](Step step, const std::string& path) {
    if (step == Step::kCreate && path.find("/temp_") != std::string::npos) ++saves;
    const bool main = path.ends_with("/ProfileFile.dat");
    if (step == Step::kRename && main && saves >= firstBadSave) throw FileError("Held: " + path);
    if (EndsSave(step, path, "/temp_ProfileFile.dat"))
      completed = Progress::Of(*Profile::instance());
  });
  game.Start();
  Player player(game);
  while (saves < firstBadSave) player.WinLevel();
  game.Do("clock -86400");
  player.WinLevel();
  player.WinLevel();
  Recover(game, completed);
}

// A level's file copied over the profile's, which the twin still holds.
void SwapKinds(Playtest& game, int save) {
  int saves = 0;
  Progress completed;
  ListenToWrites(game, [&](Step step, const std::string& path) {
    if (step == Step::kCreate && path.find("/temp_") != std::string::npos) ++saves;
    if (EndsProfileSave(step, path)) completed = Progress::Of(*Profile::instance());
  });
  game.Start();
  Player player(game);
  while (saves < save) player.WinLevel();
  player.ReachLevel();
  game.CutPower();
  const fs::path data = game.DataFolder();
  fs::copy_file(data / "SessionFile.dat", data / "ProfileFile.dat",
                fs::copy_options::overwrite_existing);
  Recover(game, completed);
}

// What another local user could have put where the game writes, had the folder been open to them:
// from one save on, a pipe at the draft of the twin, a link at the draft of the main file, and a
// pipe in place of the journal, which the next start opens. The game neither waits for a pipe nor
// writes through a link, says once that the journal cannot be written, and loses nothing.
void PlantSpecialFiles(Playtest& game, int save) {
  const fs::path elsewhere = fs::path(game.Folder()) / "elsewhere";
  constexpr std::string_view kNotTheGames = "not the game's";
  std::ofstream(elsewhere) << kNotTheGames;
  int saves = 0;
  Progress completed;
  ListenToWrites(game, [&](Step step, const std::string& path) {
    const size_t twin = path.find("/temp_");
    if (step == Step::kCreate && twin != std::string::npos && ++saves == save) {
      const std::string main = path.substr(0, twin + 1) + path.substr(twin + 6);
      Require(mkfifo((path + ".new").c_str(), S_IRUSR | S_IWUSR) == 0, "Cannot make a pipe");
      Require(symlink(elsewhere.c_str(), (main + ".new").c_str()) == 0, "Cannot make a link");
      const fs::path journal = fs::path(game.DataFolder()) / "journal.jsonl";
      fs::remove(journal);
      Require(mkfifo(journal.c_str(), S_IRUSR | S_IWUSR) == 0, "Cannot make a pipe");
    }
    if (EndsProfileSave(step, path)) completed = Progress::Of(*Profile::instance());
  });
  game.Start();
  Player player(game);
  while (saves < save) player.WinLevel();
  player.WinLevel();
  game.RequireNoErrors();
  Recover(game, completed);

  const std::vector<std::string> errors = game.TakeErrors();
  Require(errors.size() == 1 && Strings::Contains(errors[0], "journal.jsonl cannot be written"),
          "The game reported: {}", Strings::Join(errors, "\n"));
  std::ifstream read(elsewhere);
  const std::string kept{std::istreambuf_iterator<char>(read), {}};
  Require(kept == kNotTheGames, "A save was written through a link, to {}", elsewhere.string());
}

}  // namespace

Cases PowerCuts(int levels) {
  constexpr std::pair<const char*, Step> kSteps[] = {{"create", Step::kCreate},
                                                     {"write", Step::kWrite},
                                                     {"flush", Step::kFlush},
                                                     {"rename", Step::kRename},
                                                     {"folder flush", Step::kFlushFolder},
                                                     {"remove", Step::kRemove}};
  Cases cases;
  for (int level = 1; level <= levels; ++level) {
    for (const auto& [name, step] : kSteps) {
      cases.push_back(
          {fmt::format("level {}, before {}", level, name),
           [level, fatal = step](Playtest& game) { CutPowerDuring(game, level, fatal); }});
    }
  }
  return cases;
}

Cases Kills(int kills) {
  constexpr int kPlayers = 50;
  Cases cases;
  for (int player = 1; player <= kPlayers; ++player) {
    cases.push_back(
        {fmt::format("player {}", player), [=](Playtest& game) { KillRepeatedly(game, kills); }});
  }
  return cases;
}

Cases DiskFaults(int saves) {
  Cases cases;
  for (int save = 1; save <= saves; ++save) {
    for (const bool readOnly : {false, true}) {
      cases.push_back({fmt::format("{} from save {}", readOnly ? "read-only" : "full", save),
                       [=](Playtest& game) { SpoilDisk(game, save, readOnly); }});
    }
  }
  // After the others, whose seeds stay as they were.
  for (int save = 1; save <= saves; ++save) {
    cases.push_back({fmt::format("main file held and clock set back from save {}", save),
                     [=](Playtest& game) { StickMainFile(game, save); }});
    cases.push_back({fmt::format("a level's file over the profile's after save {}", save),
                     [=](Playtest& game) { SwapKinds(game, save); }});
  }
  for (int save = 1; save <= saves; ++save) {
    cases.push_back({fmt::format("pipes and links in the data folder from save {}", save),
                     [=](Playtest& game) { PlantSpecialFiles(game, save); }});
  }
  return cases;
}

}  // namespace quillet::trials
