#pragma once

#include <vector>

#include "game/level/WordData.h"
#include "game/level/board/UILetter.h"
#include "platform/engine/Template.h"

namespace quillet {

// One row of the word list.
class UIWord : public Component {
 public:
  Pool<UILetter> CellPool;
  WordData MyData;
  std::vector<Ref<UILetter>> myLetters;

  void Initialize(const WordData& word);
};

// The board as a list instead of a crossword: the main word on a row of its own, and the others in
// one or two columns. It answers the same events as the grid.
class UIWordsPanelController : public Component {
 public:
  static inline PerRun<float> CurrentScale{1.f};

  float DivideTo2Columns = 5;  // from this many words on
  Ref<UIWord> MainWord;
  Ref<Node> Column2GO;
  Ref<Node> emptyWord;  // evens the second column out
  Ref<Node> mainColumn;
  Ref<Node> secondColumn;  // holds both columns of other words
  Pool<UIWord> PoolColumn1;
  Pool<UIWord> PoolColumn2;

  void OnEnabled() override;
  void OnSizeChanged() override { ScaleToFit(); }

 private:
  void Initialize(const GEvent_UIWordsPanelController_Initialize& event);
  void AddRow(UIWord& row, const WordData& word);
  void EqualizeCells();
  void ScaleToFit();
  void OnCorrectWord(const GEvent_Controller_PreviewController_WordCorrect& event);

  std::vector<Ref<UIWord>> UIWordsInUse;
  std::vector<Ref<UILetter>> cells_;  // in the order in which they were built
};

}  // namespace quillet
