#pragma once

#include <map>
#include <vector>

#include "game/level/board/GridScale.h"
#include "game/level/board/UILetter.h"
#include "platform/engine/Template.h"

namespace quillet {

// The crossword. It builds a cell for each square of the session's grid, fits them to its panel,
// and knows the cells of every word.
class UIGridPanelController : public Component {
 public:
  using Cells = std::vector<Ref<UILetter>>;

  // Of a cell against its designed size, for the letters that fly there.
  static inline PerRun<float> CurrentScale{1.f};

  Ref<Node> GridRT;
  Ref<GridScale> myGrid;
  float MaxCellSize = 200;
  // The parent of both is the layout's node.
  Pool<UILetter> LetterPool;
  Pool<Component> EmptyPool;

  // In reading order. Null for a word that has none.
  const Cells* GetWordUILetters(int wordid) const;
  Vec2 CalculateCellSize(IntVector gridSize) const;

  void OnEnabled() override;
  // A turned window gives the panel another shape, which the next crossword should suit.
  void OnSizeChanged() override {
    FitCells();
    UpdateCrosserPriority();
  }

 private:
  void Initialize(const GEvent_UIWordsPanelController_Initialize& event);
  void GenerateGrid(const LevelSession& session);
  Node& TakeCell(const LetterData& letter);
  void FitCells();
  void UpdateCrosserPriority() const;
  void OnPreview_CorrectWord_Listener(const GEvent_Controller_PreviewController_WordCorrect& event);
  void Bees_Listener(const GEvent_Data_BeesTaken& event);

  IntVector gridSize_;
  std::map<int, Cells> LettersDic;
};

}  // namespace quillet
