/*
 * Builds the word list from the session's words, then sizes it in two steps that depend on each
 * other. Initialize deals the words into rows and collects their cells; EqualizeCells gives the
 * cells one square size; ScaleToFit measures the result and scales the columns to the panel. A
 * size change later repeats only the last step. When a word is solved, OnCorrectWord looks up its
 * row and announces the row's cells as landing places.
 */
#include "game/level/board/UIWordsPanelController.h"

#include <span>

#include "game/level/LevelSession.h"
#include "game/level/board/Landing.h"
#include "platform/ui/Layout.h"

namespace quillet {
namespace {

constexpr float kRowGap = 25;
constexpr float kMainRowGap = 5;

}  // namespace

void UIWord::Initialize(const WordData& word) {
  MyData = word;
  CellPool.ReturnAll();
  myLetters.clear();
  for (const LetterData& letter : word.Letters())
    myLetters.emplace_back(CellPool.Take())->Initialize(letter);
}

void UIWordsPanelController::OnEnabled() {
  using Self = UIWordsPanelController;
  GEvent_UIWordsPanelController_Initialize::RegisterWhileEnabled(this, &Self::Initialize);
  GEvent_Controller_PreviewController_WordCorrect::RegisterWhileEnabled(this, &Self::OnCorrectWord);
}

void UIWordsPanelController::Initialize(const GEvent_UIWordsPanelController_Initialize& event) {
  PoolColumn1.ReturnAll();
  PoolColumn2.ReturnAll();
  UIWordsInUse.clear();
  cells_.clear();
  const auto& words = event.session->Words();
  // This return comes before the subtraction below, which would wrap around to a huge unsigned
  // number for an empty list.
  if (words.empty()) return;

  const auto wanted = static_cast<float>(event.session->Parameters().WordsToFind().size());
  const bool twoColumns = DivideTo2Columns <= wanted;
  const size_t others = words.size() - 1;
  MainWord->node().SetActive(true);
  Column2GO->SetActive(twoColumns);
  AddRow(*MainWord, words.front());
  for (size_t i = 0; i < others; ++i) {
    // The first half goes to column 1, which also gets the extra row of an odd number. With 5
    // others, i = 0, 1, 2 stay in column 1 (2 * 2 < 5), and 3 and 4 go to column 2, where
    // emptyWord then fills the gap.
    AddRow(twoColumns && 2 * i >= others ? PoolColumn2.Take() : PoolColumn1.Take(), words[i + 1]);
  }
  emptyWord->SetActive(twoColumns && others % 2 == 1).SetSiblingIndex(Column2GO->ChildCount());
  EqualizeCells();
  ScaleToFit();
}

void UIWordsPanelController::AddRow(UIWord& row, const WordData& word) {
  row.Initialize(word);
  UIWordsInUse.emplace_back(row);
  cells_.insert(cells_.end(), row.myLetters.begin(), row.myLetters.end());
}

void UIWordsPanelController::EqualizeCells() {
  if (cells_.size() < 2) return;
  // Sizes are read just below, so the layout of the new rows has to be settled first. The second
  // call applies the new cell sizes before ScaleToFit measures the rows.
  Layout::ForceNow(node());
  float side = cells_.back()->node().Size().y;
  for (const auto& cell : std::span(cells_).subspan(1))
    side = std::min(side, cell->node().Size().y);
  for (const auto& cell : cells_)
    cell->layoutElement->SetMin({side, side}).SetPreferred({side, side});
  Layout::ForceNow(node());
}

void UIWordsPanelController::ScaleToFit() {
  // OnSizeChanged can call this before there are any words, when front() would be invalid.
  if (cells_.empty()) return;
  float height = cells_.front()->node().Size().y + kMainRowGap;
  // Column 2 never has more rows than column 1, so column 1 alone decides the height. With cells
  // and rows 80 high and three rows, that is 80 + 5 + 3 * (80 + 25) = 400.
  for (const auto& row : PoolColumn1.Copies()) height += row->node().Size().y + kRowGap;
  // The width counts at any scale: a list that is both tall and wide must still fit.
  const float width = std::max(mainColumn->Size().x, secondColumn->Size().x);
  CurrentScale = std::min(Progress(node().Size().y, height), Progress(node().Size().x, width));
  mainColumn->SetScale(*CurrentScale);
  secondColumn->SetScale(*CurrentScale);
}

void UIWordsPanelController::OnCorrectWord(
    const GEvent_Controller_PreviewController_WordCorrect& event) {
  for (const Ref<UIWord>& row : UIWordsInUse) {
    if (row->MyData.WordID() != event.correctWord->WordID() || row->myLetters.empty()) continue;
    return AnnounceLandingCells(event, row->myLetters, row->node().IsWithin(*Column2GO));
  }
}

}  // namespace quillet
