// Where the wand's clue bubble lands over every shipped level, in portrait and landscape: how often
// it hides a cell of another word (any, one still to find, one with its letter shown), and how
// often it has to shrink. It counts rather than times. Each level is measured at its start and
// again once every other word is found.
//
//   quillet-clues [--stride N] [--shots FOLDER] [en|es|fr|de ...]
//
// --stride 10 takes every tenth level alone; --shots keeps a picture of each bubble that hides a
// cell once half of the words are found. A language takes a few minutes: run one a process.
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string_view>

#include "driver/Autoplayer.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "game/level/board/UIDescriptionPanel.h"
#include "game/level/board/UIGridPanelController.h"
#include "game/level/board/UILetter.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Stage.h"
#include "screens/level/CluePanel.h"

namespace quillet {
namespace {

constexpr int kLevels = 1000;
constexpr int kShowFrames = 20;  // the bubble grows for 0.3 s
constexpr Vec2 kSizes[] = {{540, 1080}, {1920, 1080}};
constexpr const char* kShapes[] = {"portrait", "landscape"};

struct Tally {
  int clues = 0;
  int hiding = 0;       // a cell of another word
  int hidingOpen = 0;   // a cell of another word that is still to be found
  int hidingShown = 0;  // a cell of another word, with its letter shown
  int cellsHidden = 0;  // of other words, all told
  int shrunk = 0;       // smaller than full size
  int beyond = 0;       // the board, into the free space round it
  double scales = 0;    // added up, for the mean
};

std::vector<Ref<UILetter>> GridCells(const UIDescriptionPanel& panel) {
  std::vector<Ref<UILetter>> cells;
  for (const Ref<Node>& child : panel.gridController->node().Children()) {
    if (child->ActiveInHierarchy()) {
      if (const auto cell = child->Get<UILetter>()) cells.push_back(cell);
    }
  }
  return cells;
}

// Shows the bubble of each word that is still to be found, and adds what it hides to `tally`.
void ShowEachClue(Driver& driver, Tally& tally, const std::string& shots, int level,
                  std::string_view shape) {
  UIDescriptionPanel& panel = *UIDescriptionPanel::i();
  const Rect board = Stage::ScreenRect(*panel.gridController->node().Parent());
  for (const WordData& word : std::vector(GameFlow::i()->CurrentSession->Words())) {
    if (word.IsCompleted()) continue;
    if (!UIDescriptionPanel::Initialize(word.WordID(), /*tooltip=*/true)) continue;
    driver.Frames(kShowFrames);
    const Rect bubble = Stage::ScreenRect(*panel.topBubbleRT);
    const auto* own = panel.gridController->GetWordUILetters(word.WordID());
    if (!own) continue;
    const std::vector<const UILetter*> open = CellsToFind(*panel.gridController);
    int hidden = 0;
    bool shown = false, ofOpen = false;
    for (const Ref<UILetter>& cell : GridCells(panel)) {
      const bool ours = std::ranges::any_of(
          *own, [&cell](const Ref<UILetter>& mine) { return mine.Get() == cell.Get(); });
      if (ours || bubble.Intersection(Stage::ScreenRect(cell->node())).Empty()) continue;
      ++hidden;
      shown = shown || cell->MyData.IsShown();
      ofOpen = ofOpen || std::ranges::find(open, cell.Get()) != open.end();
    }
    // The panel is as large as its canvas, and unscaled within it.
    const float scale = bubble.height / (Stage::LocalToScreen(panel.node()).yAxis.y *
                                         panel.topBubbleRT->LocalRect().height);
    ++tally.clues;
    tally.hiding += hidden > 0;
    tally.hidingOpen += ofOpen;
    tally.hidingShown += shown;
    tally.cellsHidden += hidden;
    tally.shrunk += scale < 0.99f;
    tally.scales += scale;
    const bool inside = bubble.x >= board.x - 0.5f && bubble.y >= board.y - 0.5f &&
                        bubble.Max().x <= board.Max().x + 0.5f &&
                        bubble.Max().y <= board.Max().y + 0.5f;
    tally.beyond += !inside;
    if (hidden > 0 && !shots.empty()) {
      driver.Shot(
          fmt::format("{}/{}-{:04}-{}-{}.png", shots, shape, level, word.FullWord(), hidden));
    }
  }
  panel.Close();
  driver.Frames(kShowFrames);
}

struct Run {
  Language language;
  int stride = 1;
  std::string shots;
};

// Every level from its start, and again once every other word has been found.
void Measure(const Run& run, std::string_view code) {
  if (!run.shots.empty()) std::filesystem::create_directories(run.shots);
  Tally tallies[2][2];
  for (int level = 1; level <= kLevels; level += run.stride) {
    const std::string folder =
        std::filesystem::temp_directory_path() / fmt::format("quillet-clues-{}", getpid());
    {
      Driver driver({.dataFolder = folder}, [&] {
        Autoplayer::SaveVeteran(
            level, [&](Profile& profile) { profile.Settings.ChosenLanguage = run.language; });
      });
      Autoplayer(driver).ReachLevel();
      for (int shape = 0; shape < 2; ++shape) {
        driver.Resize(kSizes[shape]);
        driver.Wait(1);
        ShowEachClue(driver, tallies[0][shape], "", level, kShapes[shape]);
      }
      LevelSession& session = *GameFlow::i()->CurrentSession;
      const std::vector<WordData> words = session.Words();
      for (size_t i = 0; i + 1 < words.size(); i += 2) {
        session.CheckWord(words[i].FullWord(), *GameFlow::i()->GetProfile(), -1, -1);
      }
      driver.Wait(2);
      for (int shape = 0; shape < 2; ++shape) {
        driver.Resize(kSizes[shape]);
        driver.Wait(1);
        ShowEachClue(driver, tallies[1][shape], run.shots, level, kShapes[shape]);
      }
      driver.Quit();
    }
    std::filesystem::remove_all(folder);
  }
  const char* moments[] = {"at the start", "half found"};
  for (int shape = 0; shape < 2; ++shape) {
    for (int moment = 0; moment < 2; ++moment) {
      const Tally& tally = tallies[moment][shape];
      const double clues = std::max(tally.clues, 1);
      fmt::print(
          "{} {:9} {:12} clues {:5}  hiding a cell {:5.1f}%  of a word to find {:5.1f}%  with its "
          "letter shown {:5.1f}%  cells per clue {:.3f}  shrunk {:4.1f}%  mean scale {:.3f}  "
          "beyond the board {:4.1f}%\n",
          code, kShapes[shape], moments[moment], tally.clues, 100 * tally.hiding / clues,
          100 * tally.hidingOpen / clues, 100 * tally.hidingShown / clues,
          tally.cellsHidden / clues, 100 * tally.shrunk / clues, tally.scales / clues,
          100 * tally.beyond / clues);
    }
  }
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  using quillet::Language;
  const std::map<std::string_view, Language> languages{{"en", Language::English},
                                                       {"es", Language::Spanish},
                                                       {"fr", Language::French},
                                                       {"de", Language::German}};
  quillet::Run run{};
  std::vector<std::string_view> codes;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--stride" && i + 1 < argc) {
      run.stride = std::max(1, std::atoi(argv[++i]));
    } else if (argument == "--shots" && i + 1 < argc) {
      run.shots = argv[++i];
    } else if (languages.contains(argument)) {
      codes.push_back(argument);
    } else {
      fmt::print(stderr, "usage: quillet-clues [--stride N] [--shots FOLDER] [en|es|fr|de ...]\n");
      return 2;
    }
  }
  if (codes.empty()) codes = {"en", "es", "fr", "de"};
  for (const std::string_view code : codes) {
    run.language = languages.at(code);
    quillet::Measure(run, code);
  }
  return 0;
}
