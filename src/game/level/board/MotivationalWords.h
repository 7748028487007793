#pragma once

#include <string>
#include <vector>

#include "foundation/events/ControllerEvents.h"
#include "platform/engine/Node.h"

namespace quillet {

class Animator;
class Text;

// Praises the first word of a level, its main word, and every third word after a praise.
class MotivationalWords : public Component {
 public:
  bool UseMotivationalWords = true;
  Ref<Animator> animator;  // "State_0" to "State_2"; its node is the banner
  Ref<Text> wordText;
  Color fantasticColor, fantasticOutlineColor;
  Color niceColor, niceOutlineColor;
  Color sweetColor, sweetOutlineColor;
  Ref<Node> flashParticles, haloParticles, smokeParticles;

  void Show(const GEvent_Game_ShowMotivationalWord& info);
  void OnStart() override;

 private:
  // Deals its entries in a random order, each once before any repeats.
  struct Deck {
    std::vector<std::string> original;
    std::vector<std::string> left;

    std::string Draw();
  };

  bool Deserves(bool isMainWord);
  void Praise();
  void Dress(const std::string& look);
  void Hide();

  Deck states{{"State_0", "State_1", "State_2"}};
  Deck words{{"SWEET", "FANTASTIC", "NICE", "SUPER"}};
  bool active = false;
  bool firstWord = false;
  int wordsCounter = 0;
};

}  // namespace quillet
