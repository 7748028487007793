#pragma once

#include "foundation/persistence/SerializableDictionary.h"
#include "foundation/utils/Singleton.h"
#include "game/level/CheckList.h"
#include "platform/ui/Canvas.h"

namespace quillet {

class Tutorial;

// From a tutorial's alias to the level that shows it.
using SerializaledTutorialDictionary = SerializableDictionary<std::string, int>;

struct TutorialSettings {
  static constexpr char kResourceName[] = "TutorialSettings";

  SerializaledTutorialDictionary tutorials;

  QUILLET_RECORD(TutorialSettings, (), tutorials);
};

// The check "Tutorial" of a level's start: it shows the level's unseen tutorials one after another.
class TutorialManager : public SingletonNonPersistant<TutorialManager> {
 public:
  SerializaledTutorialDictionary tutorials;

  // Tries each alias once, and reports once, after the last.
  void CheckTutorials(GCCheckParameters p) { StartRoutine(ShowAll(std::move(p))); }
  // `act` runs after the start, and `callback` when the tutorial has finished.
  Routine InitTutorial(Ref<Tutorial> tut, Action act, Action callback);

  // Darkens the board as a card's dimmer does, hidden until it holds the board dimmed.
  Ref<CanvasGroup> boardDimmer;
  float boardDimmerLeaveSeconds = 0.2f;  // where no tutorial's highlight comes in as it goes
  float boardDimmerDarkness = 1;         // its colour's alpha, that of the highlight's shade
  // When a tutorial of this level comes next, the board stays dimmed from now until it comes: a
  // card that leaves onto it left the board bright for a moment before the tutorial dimmed it.
  static bool DimTheBoardUntilItsTutorial();
  static bool TutorialComesNext();  // at the level in play
  // Whether a tutorial of that level is still to be seen.
  static bool ComesAt(int levelID);
  bool HoldsTheBoardDimmed() const { return holding_; }

 private:
  Routine ShowAll(GCCheckParameters p);
  bool TutorialDueAt(int levelID) const;
  void LetTheBoardUp(float seconds);
  Routine GiveTheBoardTo(Ref<CanvasGroup> shade);

  bool tutorialLaunched = false;
  bool holding_ = false;
};

// Shows the share tutorial a moment after its scene has started.
class testTut : public Component {
 public:
  void OnStart() override;
};

}  // namespace quillet
