#pragma once

#include <vector>

#include "foundation/utils/Singleton.h"
#include "game/GameFlow/GameBehaviour.h"
#include "menus/levelmap/TileState.h"
#include "platform/engine/Template.h"

namespace quillet {

class Animator;
class Image;
class TButton;
class Template_Animation_UIPanel;
class Text;
struct Sprite;

// One level in the popup below.
class LevelPopUpSlate : public Component {
 public:
  Ref<Node> SelectedEffect;
  Ref<Image> ButtonImage;
  Ref<TButton> Button;
  const Sprite* StarLockedImg = nullptr;
  const Sprite* StarUnlockedImg = nullptr;
  const Sprite* StarBeatedImg = nullptr;
  int IndexNumber = -1;

  void Initialize(int indexNumber, std::function<void(int index)> listener,
                  const LevelState& state);
  void Clicked() { onClick(IndexNumber); }
  void Select() { SelectedEffect->SetActive(true); }
  void Deselect() { SelectedEffect->SetActive(false); }

 private:
  std::function<void(int)> onClick;
};

// Lets the player pick one of a tile's levels and play it. It belongs to the map's scene, not to
// the popup manager, so the back key leaves the map while it is open.
class PopUpPanel_MenuLevel : public SingletonNonPersistant<PopUpPanel_MenuLevel> {
 public:
  Ref<Node> MainPopUpPanel;
  Ref<Text> LevelNumberText;
  Pool<LevelPopUpSlate> Levels_Buttons;
  Ref<Template_Animation_UIPanel> myAnimator;
  Ref<Animator> PlayButtonAnimator;  // "shake"

  bool isActive() const { return MainPopUpPanel->ActiveSelf(); }
  void ActivatePopUp(int TileNumber, std::vector<int> levels, const LevelStates& states,
                     UnlockLevelModeEnum mode);
  void DeactivatePopUp();
  void Play();
  int SelectedIndex() const { return Selected_Index; }

 private:
  void SpawnLevels(const LevelStates& states);
  int AfterMostRecentlyBeaten() const;
  void SelectButtonListener(int index);
  void Select(int index);
  Routine ShakePlayButton();

  int TileNumber_Current = -1;
  std::vector<int> Levels_Current;
  std::vector<bool> Selectable;
  int Selected_Index = -1;
  UnlockLevelModeEnum Mode{};
  RoutineHandle shaker;
};

}  // namespace quillet
