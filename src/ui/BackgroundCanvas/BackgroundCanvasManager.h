#pragma once

#include <memory>

#include "foundation/utils/Singleton.h"
#include "platform/engine/Color.h"

namespace quillet {

struct Background_Item;
struct BackgroundCanvasSettings;
struct Sprite;

// Answers the picture and the colours of the theme that goes with the player's rank.
class BackgroundCanvasManager : public SingleInstance<BackgroundCanvasManager> {
 public:
  static constexpr char prefsPathFromResources[] = "BackgroundCanvasSettings";

  // Makes a manager when there is none. Null once one has been destroyed.
  static BackgroundCanvasManager* i();

  void Initialize(std::shared_ptr<BackgroundCanvasSettings> settings);

  const Sprite* GetCurrentBackgroundSprite() const;
  Color GetCurrentTileColor() const;
  Color GetCurrentEmptyCellColor() const;
  Color GetCurrentMarkedTextColor() const;
  Color GetCurrentUnMarkedTextColor() const;
  void SetNextCanvas() { ++cheat_; }  // the picture follows at its next refresh

  void OnDestroyed() override;

 private:
  const Background_Item& CurrentTheme() const;

  std::shared_ptr<BackgroundCanvasSettings> settings_;
  int cheat_ = 0;
};

}  // namespace quillet
