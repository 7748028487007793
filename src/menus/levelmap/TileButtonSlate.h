#pragma once

#include <optional>
#include <vector>

#include "menus/levelmap/TileState.h"
#include "meta/Quests/IIsATile.h"
#include "platform/engine/Node.h"

namespace quillet {

class Animator;
class Image;
class TButton;
struct Sprite;

// A tile on the map: a button that shows the tile's state, and pulses while it has levels to beat.
class TileButtonSlate : public Component, public IIsATile {
 public:
  int TileNumber = 0;
  std::vector<int> ListOfLevels;
  Ref<Image> TileImage;
  const Sprite* TileBeatedImg = nullptr;
  const Sprite* TileLockedImg = nullptr;
  std::vector<const Sprite*> TileUnlockedImgs;  // by the number of beaten levels
  Ref<TButton> myButton;
  Ref<Animator> TmpltAnimator;  // optional; "none" and "lowPulse_loop"
  Signal<int /*tile*/, const std::vector<int>& /*levels*/> OnTileClicked;

  static bool MayEnter(const TileState& tile);

  void Clicked() { OnTileClicked.Fire(TileNumber, ListOfLevels); }
  int myTileNumber() const override { return TileNumber; }
  void OnCreated() override;
  void OnEnabled() override { Pulse(); }

 private:
  void InitializeTile(const TileStates& tiles);
  const Sprite* SpriteFor(const TileState& tile) const;
  void Pulse();

  std::optional<TileState> myState;
};

// The tiles of one page.
struct TileButtonsPanel : Component {
  std::vector<Ref<IIsATile>> TileList;
};

// Which tile numbers those are.
struct TileButtonsPanel_EditorHelper : Component {
  int StartNumber = 0;
  int NumberOfTiles = 10;
};

}  // namespace quillet
