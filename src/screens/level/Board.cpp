/*
 * Assembles a level's board as either a grid or a list of words, along with the flying letters,
 * praise and clue panel that go with both forms. Each builder adds nodes under a part of the
 * frame, puts a game controller on them and hands it its references, settings and pools. A pool
 * gets a function that builds an item and a node to hold the items, so cells, rows and letters are
 * described here but not created one by one. Cells in both forms come from BuildCell.
 */
#include "screens/level/Board.h"

#include "game/level/board/GameParticles.h"
#include "game/level/board/UIGridPanelController.h"
#include "game/level/board/UIWordsPanelController.h"
#include "screens/kit/Kit.h"
#include "screens/level/Cell.h"
#include "screens/level/CluePanel.h"
#include "screens/level/Praise.h"

namespace quillet {
namespace {

constexpr float kCellGap = 8;
constexpr float kRowGap = 20;

UIGridPanelController& AddGrid(Node& board) {
  Node& root = board.AddChild("Grid").Stretch();
  auto& grid = root.Add<UIGridPanelController>();
  grid.GridRT = root;
  grid.MaxCellSize = 190;
  grid.myGrid = root.Add<GridScale>();
  grid.myGrid->originalCellSize = {kCellSize, kCellSize};
  grid.myGrid->spacing = {kCellGap, kCellGap};
  grid.LetterPool.original = BuildCell;
  grid.EmptyPool.original = [](Node& parent) -> Component& {
    // The pool's items are components, so a blank square carries a bare one just to be returned.
    return parent.AddChild("Empty").Add<Component>();
  };
  grid.LetterPool.parent = grid.EmptyPool.parent = root;
  return grid;
}

// A row or a column that is exactly as large as its children ask for.
Node& AddSnug(Node& parent, std::string name, Axis direction, float gap) {
  Node& node = parent.AddChild(std::move(name));
  auto& layout = node.Add<LinearLayout>(direction, gap);
  // The layout gives children their preferred sizes and the fitter then takes their total, so
  // nested rows and columns size themselves from the inside out.
  layout.controlWidth = layout.controlHeight = true;
  layout.alignment = kTop;
  auto& fitter = node.Add<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::Fit::kPreferred;
  return node;
}

UIWord& BuildRow(Node& parent) {
  auto& row = AddSnug(parent, "Word", kHorizontal, kCellGap).Add<UIWord>();
  row.CellPool.original = BuildCell;
  // Cells hang directly from the row, so its layout spaces them: five cells make it five cell
  // widths plus four gaps of 8, 32 in all.
  row.CellPool.parent = row.node();
  return row;
}

void AddWordList(Node& board) {
  auto& list = board.AddChild("WordList").Stretch().Add<UIWordsPanelController>();
  // Both hang from the top, so that they scale as one; the second starts below the main word.
  list.mainColumn = AddSnug(list.node(), "MainColumn", kVertical, 0).Pivoted(kTop).At(kTop);
  list.secondColumn = AddSnug(list.node(), "Columns", kHorizontal, 60).Pivoted(kTop).At(kTop);
  // One cell's height plus the usual gap of 20 clears the main word. As padding it shrinks along
  // with the column, which an offset of the node would not.
  list.secondColumn->Get<LinearLayout>()->padding.top = kCellSize + kRowGap;
  list.MainWord = BuildRow(*list.mainColumn);
  list.PoolColumn1.parent = AddSnug(*list.secondColumn, "Column1", kVertical, kRowGap);
  list.PoolColumn2.parent = list.Column2GO =
      AddSnug(*list.secondColumn, "Column2", kVertical, kRowGap);
  list.PoolColumn1.original = list.PoolColumn2.original = BuildRow;
  list.emptyWord = list.Column2GO->AddChild("EmptyWord");
  // Asks for a row's height but no width, so that it holds a place in the second column without
  // widening it.
  list.emptyWord->Add<LayoutElement>().SetPreferred({0, kCellSize});
}

void AddFlyingLetters(Node& effects) {
  Node& flights = effects.AddChild("FlyingLetters");
  // A canvas of its own lets the letters sort above a tutorial's lifted target, at 37 against 35.
  flights.Add<Canvas>(Layer::kFlyingLetters);
  auto& particles = flights.Add<GameParticles>();
  // First, so that the letters are drawn over it.
  particles.tray = kit::Shape(flights, "shape/pill", kWhite).Named("Tray").At(kCentre).Hidden();
  particles.trayGroup = particles.tray->node().Add<CanvasGroup>();
  particles.keys_AnimationTime = 0.3f;
  particles.keys_AnimationCurveX = ease::InOut;
  particles.keys_AnimationCurveY = ease::Out;
  particles.particleKey_pool_Green.original = BuildFlyingLetter;
  particles.particleKey_pool_Green.parent = particles.node();
}

}  // namespace

void BuildBoard(const LevelFrame& frame, BoardForm form) {
  // Stays null for the word list, and BuildCluePanel is handed that null, so it can't count on a
  // grid.
  UIGridPanelController* grid = form == BoardForm::kGrid ? &AddGrid(frame.board) : nullptr;
  if (!grid) AddWordList(frame.board);
  AddFlyingLetters(frame.effects);
  BuildPraise(frame.preview);
  BuildCluePanel(frame, grid);
}

}  // namespace quillet
