/*
 * Builds the crossword's cells from the session's grid, sizes them to the panel and answers events
 * with the cells of a word. GenerateGrid fills a map from word ID to cells, and the listeners for
 * correct words and bees look words up in it. Cells come from pools and are handed back at each
 * rebuild, so the map is valid only for the grid built last.
 */
#include "game/level/board/UIGridPanelController.h"

#include "game/generator/CrosserManager.h"
#include "game/level/LevelSession.h"
#include "game/level/board/Landing.h"

namespace quillet {

const UIGridPanelController::Cells* UIGridPanelController::GetWordUILetters(int wordid) const {
  const auto found = LettersDic.find(wordid);
  return found == LettersDic.end() ? nullptr : &found->second;
}

// Each axis must hold n cells and n - 1 gaps, and the tighter one decides. A 620 by 500 panel with
// gaps of 10 and a 6 by 5 grid allows (620 - 50) / 6 = 95 across and (500 - 40) / 5 = 92 down, so
// cells are 92 square. Counting at least one cell avoids a division by zero, and the clamp keeps a
// tiny panel from giving a negative side.
Vec2 UIGridPanelController::CalculateCellSize(IntVector gridSize) const {
  const auto fitting = [this](Axis axis, int cells) {
    const auto count = static_cast<float>(std::max(cells, 1));
    return (GridRT->Size()[axis] - myGrid->spacing[axis] * (count - 1)) / count;
  };
  const float side = std::clamp(
      std::min(fitting(kHorizontal, gridSize.X), fitting(kVertical, gridSize.Y)), 0.f, MaxCellSize);
  return {side, side};
}

void UIGridPanelController::OnEnabled() {
  using Self = UIGridPanelController;
  GEvent_UIWordsPanelController_Initialize::RegisterWhileEnabled(this, &Self::Initialize);
  GEvent_Controller_PreviewController_WordCorrect::RegisterWhileEnabled(
      this, &Self::OnPreview_CorrectWord_Listener);
  GEvent_Data_BeesTaken::RegisterWhileEnabled(this, &Self::Bees_Listener);
}

void UIGridPanelController::Initialize(const GEvent_UIWordsPanelController_Initialize& event) {
  GenerateGrid(*event.session);
  UpdateCrosserPriority();
}

void UIGridPanelController::GenerateGrid(const LevelSession& session) {
  EmptyPool.ReturnAll();
  LetterPool.ReturnAll();
  // The map refers to cells that have just gone back to the pool and may now serve other words.
  LettersDic.clear();
  const auto& grid = session.Grid;
  gridSize_ = grid.Size();
  myGrid->columns = gridSize_.X;
  for (int row = 0; row < gridSize_.Y; ++row) {
    for (int column = 0; column < gridSize_.X; ++column) {
      // Letters and blanks come from two pools under one parent, and reused nodes keep their old
      // places among the children. Moving each to the end as it is taken leaves the children in
      // row order, as the grid layout needs.
      TakeCell(grid[{column, row}]).SetSiblingIndex(myGrid->node().ChildCount());
    }
  }
  for (auto& [word, cells] : LettersDic) {
    // Cells were collected row by row. Sorting by the letter's index within the word lets callers
    // take the first cell as the word's start and use id.Y as a position.
    std::ranges::stable_sort(
        cells, {}, [id = word](const auto& cell) { return cell->MyData.GetIDForWord(id).Y; });
  }
  FitCells();
}

Node& UIGridPanelController::TakeCell(const LetterData& letter) {
  if (letter.IsEmptyCell()) return EmptyPool.Take().node();
  UILetter& cell = LetterPool.Take();
  cell.Initialize(letter);
  // A cell where words cross carries an ID for each of them and is listed under each.
  for (IntVector id : letter.LetterID()) LettersDic[id.X].emplace_back(cell);
  return cell.node();
}

// At once, because bees may ask where a cell is in the very frame that builds it.
void UIGridPanelController::FitCells() {
  myGrid->cellSize = CalculateCellSize(gridSize_);
  // The scale is derived from cellSize, so the size must be set first. Cells of 92 against a
  // designed 100 give 0.92.
  CurrentScale = myGrid->ScaleSize_X();
  Layout::ForceNow(myGrid->node());
}

// Tells the generator what share of the screen the panel has, so that the next crossword suits it.
void UIGridPanelController::UpdateCrosserPriority() const {
  std::optional<Rect> share;
  for (const Node* level = &node(); level->Parent(); level = level->Parent()) {
    if (level->AnchorMax() == Vec2{}) continue;
    const Rect anchors = Rect::Between(level->AnchorMin(), level->AnchorMax());
    share = share ? Rect::Between(share->Min() * anchors.Size(), share->Max() * anchors.Size())
                  : anchors;
  }
  // Without a usable share the generator keeps the anchors it had.
  if (!share || share->Empty()) return;
  Tarnwick::CrossAlgorithm::CrosserManager::MinAnchor = share->Min();
  Tarnwick::CrossAlgorithm::CrosserManager::MaxAnchor = share->Max();
}

void UIGridPanelController::OnPreview_CorrectWord_Listener(
    const GEvent_Controller_PreviewController_WordCorrect& event) {
  const Cells* cells = GetWordUILetters(event.correctWord->WordID());
  // A word without cells is answered too, with an empty list.
  AnnounceLandingCells(event, cells ? *cells : Cells(), /*lastLetterFirst=*/false);
}

void UIGridPanelController::Bees_Listener(const GEvent_Data_BeesTaken& event) {
  GEVent_UIWordsPanelController_BeesTaken answer;
  for (const WordData* word : event.WordsImplicated) {
    if (const Cells* cells = GetWordUILetters(word->WordID())) {
      answer.UIWordsWithBees.emplace_back(word->WordID(), *cells);
    }
  }
  for (IntVector id : event.AffectedLettersID) {
    const Cells* cells = GetWordUILetters(id.X);
    // Stale or foreign IDs are skipped by the range check. The marks are set before the answer
    // fires, so its listeners already find them on the cells.
    if (cells && id.Y >= 0 && id.Y < std::ssize(*cells)) (*cells)[id.Y]->WordIndexBeeHint = id.X;
  }
  if (!answer.UIWordsWithBees.empty())
    answer.FireEvent("UI: Words with Bees for BeeParticleController Fired");
}

}  // namespace quillet
