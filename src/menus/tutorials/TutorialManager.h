#pragma once

#include "foundation/persistence/SerializableDictionary.h"
#include "foundation/utils/Singleton.h"
#include "game/level/CheckList.h"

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

 private:
  Routine ShowAll(GCCheckParameters p);

  bool tutorialLaunched = false;
};

// Shows the share tutorial a moment after its scene has started.
class testTut : public Component {
 public:
  void OnStart() override;
};

}  // namespace quillet
