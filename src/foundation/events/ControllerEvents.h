/*
 * Defines the messages that the level's interface sends when words are shown, popups close, hints
 * are used and animations end. A sender fills in the fields and fires the event once; listeners
 * get it by const reference. Each struct names itself as the argument of GEvent, which gives it a
 * listener list of its own, so a copied struct must have that argument changed too. Fields keep
 * their defaults unless the sender sets them.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/events/GEvent.h"
#include "platform/engine/Color.h"

// How the level's views, hints and popups talk to one another.
namespace quillet {

class LevelSession;
class Node;
class UILetter;
struct LetterData;
struct RewardData;
struct WordData;
// Declared without its values, which is enough for a field here. The underlying type is int, and
// the full definition must agree.
enum class SmallPopupResponseEnum;

struct GEvent_Controller_PreviewController_WordCorrect
    : GEvent<GEvent_Controller_PreviewController_WordCorrect> {
  // Shared ownership: a listener that copies this keeps the session alive after delivery, which
  // copying the raw correctWord pointer does not do for the word.
  std::shared_ptr<LevelSession> session;
  int wordIndex = 0;
  const WordData* correctWord = nullptr;
  bool isLastWord = false;
  Ref<Node> PreviewTransform;
  Color color;
  int Rocket_Delay = 0;
};

struct GEvent_Controller_UILetterController_WordCorrect
    : GEvent<GEvent_Controller_UILetterController_WordCorrect> {
  std::shared_ptr<LevelSession> session;
  int wordIndex = 0;
  const WordData* correctWord = nullptr;
  bool isLastWord = false;
  Ref<Node> PreviewTransform;
  // A list of targets, where the hidden word's event below has a single one.
  std::vector<Ref<Node>> TargetsTransform;
  bool ReverseAnimation = false;
  Color color;
  int Rocket_Delay = 0;
};

struct GEvent_Controller_UILetterController_WordHidden
    : GEvent<GEvent_Controller_UILetterController_WordHidden> {
  std::shared_ptr<LevelSession> session;
  std::string word;
  Color color;
  Ref<Node> PreviewTransform;
  Ref<Node> TargetTransform;
  float keys_AnimationTime = 0;
};

// Has no fields of its own: the type is the whole message.
struct GEvent_Controller_LevelFinishedCalled : GEvent<GEvent_Controller_LevelFinishedCalled> {};

struct GEvent_Game_Level1Choice : GEvent<GEvent_Game_Level1Choice> {
  // Starts as the enum's zero value, whichever name that has, so a sender should set it.
  SmallPopupResponseEnum Choice{};
};

struct GEvent_Game_Rate : GEvent<GEvent_Game_Rate> {
  SmallPopupResponseEnum Choice{};
};

struct GEvent_Game_ShowMotivationalWord : GEvent<GEvent_Game_ShowMotivationalWord> {
  bool isLastWord = false;
  bool hasChest = false;
  bool isMainWord = false;
};

struct GEvent_Controller_FreeBees_Given : GEvent<GEvent_Controller_FreeBees_Given> {
  int amountOfFreeBees = 0;
};

struct GEvent_Bullseye_Button_Clicked : GEvent<GEvent_Bullseye_Button_Clicked> {
  bool Active = false;
  // Null unless the sender sets it, so test it before use; the same goes for the other raw
  // pointers here.
  const LetterData* AnimateClicked = nullptr;
};

struct GEvent_Bullseye_LetterSelected : GEvent<GEvent_Bullseye_LetterSelected> {
  const LetterData* Data = nullptr;
};

struct GEvent_PopUpWin_Closed : GEvent<GEvent_PopUpWin_Closed> {};

struct GEvent_PopUpWin_ParticleFinish : GEvent<GEvent_PopUpWin_ParticleFinish> {};

struct GEvent_RoulettePopUp_HintSales : GEvent<GEvent_RoulettePopUp_HintSales> {
  int amount = 0;
  bool animated = false;
};

struct GEvent_PopUpRoulette_Closed : GEvent<GEvent_PopUpRoulette_Closed> {};

struct GEvent_UI_BeeFired : GEvent<GEvent_UI_BeeFired> {
  bool WasFree = false;
};

struct GEvent_ChestPopUp_Closed : GEvent<GEvent_ChestPopUp_Closed> {
  bool RewardWatched = false;
  // Separate from RewardWatched: nothing in the struct ties the two, so a listener should test
  // this for null by itself.
  const RewardData* RewardedData = nullptr;
};

struct GEvent_Game_Hiddens_FinishAnimation : GEvent<GEvent_Game_Hiddens_FinishAnimation> {
  int amount = 0;
};

struct GEvent_Game_Hiddens_FinishAnimation_Finished
    : GEvent<GEvent_Game_Hiddens_FinishAnimation_Finished> {};

struct GEvent_PopUpLevelUp_Closed : GEvent<GEvent_PopUpLevelUp_Closed> {};

struct GEVent_UIWordsPanelController_BeesTaken : GEvent<GEVent_UIWordsPanelController_BeesTaken> {
  // Each entry pairs a number with its own list of letters, and either the outer or an inner list
  // may be empty.
  std::vector<std::pair<int, std::vector<Ref<UILetter>>>> UIWordsWithBees;
};

struct GEvent_UIWordsPanelController_Initialize : GEvent<GEvent_UIWordsPanelController_Initialize> {
  std::shared_ptr<LevelSession> session;
};

}  // namespace quillet
