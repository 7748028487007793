/*
 * Turns a correct-word event into the answering event, carrying over its session, word and flight
 * details and adding one target node for each board cell. Targets keep the order of the given
 * cells: lastLetterFirst travels along only as a flag, and the list is not turned round here.
 */
#pragma once

#include <vector>

#include "game/level/board/UILetter.h"

namespace quillet {

// How either form of the board answers a correct word: with the cells that its letters fly to.
inline void AnnounceLandingCells(const GEvent_Controller_PreviewController_WordCorrect& word,
                                 const std::vector<Ref<UILetter>>& cells, bool lastLetterFirst) {
  GEvent_Controller_UILetterController_WordCorrect answer{.session = word.session,
                                                          .wordIndex = word.wordIndex,
                                                          .correctWord = word.correctWord,
                                                          .isLastWord = word.isLastWord,
                                                          .PreviewTransform = word.PreviewTransform,
                                                          .ReverseAnimation = lastLetterFirst,
                                                          .color = word.color,
                                                          .Rocket_Delay = word.Rocket_Delay};
  answer.UserEvent = word.UserEvent;
  // With an empty list the loop adds nothing and the answer is still fired, so listeners must cope
  // with a word that has no targets.
  for (const Ref<UILetter>& cell : cells) answer.TargetsTransform.emplace_back(cell->node());
  answer.FireEvent("Letter Controller: Adding Letters Positions");
}

}  // namespace quillet
