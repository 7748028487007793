#pragma once

#include <vector>

#include "foundation/utils/Orientation.h"
#include "foundation/utils/Singleton.h"
#include "menus/levelmap/MapCamera.h"
#include "menus/levelmap/TileCanvas.h"

namespace quillet {

class TButton;
enum class Swipe;

enum class ScrollManagerScrollModeEnum { Fixed, FreeScrollBETA };
enum class ScrollManagerFixedAnimations { Instant, PageTurns_Right };

// Moves between the pages of the map, of which each orientation has its own list. Fixed shows one
// page at a time and turns them; FreeScrollBETA lets the MapCamera on this node glide over them
// all.
class LevelsMenuScrollManager_Template
    : public SingletonNonPersistant<LevelsMenuScrollManager_Template> {
 public:
  using Pages = std::vector<Ref<TileCanvas>>;

  static constexpr float PAGE_WORLD_WIDTH = 160.f / 9;
  static constexpr float PAGE_HEIGHT_WIDTH = 10;

  ScrollManagerScrollModeEnum Mode = ScrollManagerScrollModeEnum::Fixed;
  Pages TileCanvases_Portrait, TileCanvases_Landscape;
  Ref<Node> OverlayCanvas_Portrait, OverlayCanvas_Landscape;  // optional
  bool Auto_Orientate = true;
  bool StretchCanvasToScreen = true;
  bool NoOrientationChange = false;

  ScrollManagerFixedAnimations FixedAnimation = ScrollManagerFixedAnimations::PageTurns_Right;
  float Fixed_PageTurnSpeed = 1;  // seconds
  bool Fixed_UseSwipe = true;
  bool Fixed_UsePageButtons = true;
  Ref<TButton> PreviousPageButton_Portrait, NextPageButton_Portrait;  // all optional
  Ref<TButton> PreviousPageButton_Landscape, NextPageButton_Landscape;

  Signal<int> OnPageChanged;  // in Fixed mode
  Signal<> OnStretchFinished;

  Pages& TileCanvases();
  int CurrentPageIndex() const { return currentPageIndex; }
  TileCanvas& currentPage() { return *TileCanvases().at(currentPageIndex); }
  int WhereIsThisTile(int TileIndex);  // -1 when it is on no page
  bool PageHasThisTile(int TileIndex, int PageIndex);

  void GoTo_Instant(int PageIndex, float customZoom = kSameZoom);
  void GoTo_Animated(int PageIndex, float customZoom = kSameZoom, float customSpeed = kDefaultSpeed,
                     PlayerCanSkipEnum playerCanSkipAnimation = PlayerCanSkipEnum::Default);
  // These two are for free scrolling alone.
  void GoTo_Instant(Vec2 CustomPoint, float customZoom = kSameZoom);
  void GoTo_Animated(Vec2 CustomPoint, float customZoom = kSameZoom,
                     float customSpeed = kDefaultSpeed,
                     PlayerCanSkipEnum playerCanSkipAnimation = PlayerCanSkipEnum::Default);
  virtual void GoToNextPage() { GoTo_Animated(currentPageIndex + 1); }
  virtual void GoToPreviousPage() { GoTo_Animated(currentPageIndex - 1); }

  // Where the camera shows that edge of a page, at that zoom.
  Vec2 TopPositionOfCanvasForCamera(int page, float zoom) { return EdgeOf(page, zoom, {0, 1}); }
  Vec2 BottomPositionOfCanvasForCamera(int page, float zoom) { return EdgeOf(page, zoom, {0, -1}); }
  Vec2 LeftPositionOfCanvasForCamera(int page, float zoom) { return EdgeOf(page, zoom, {-1, 0}); }
  Vec2 RightPositionOfCanvasForCamera(int page, float zoom) { return EdgeOf(page, zoom, {1, 0}); }

  void CheckButtons();
  void StretchCanvases();
  void ForceOrientationChanged();

  void OnCreated() override;
  void Update() override;

 protected:
  bool IsFixed() const { return Mode == ScrollManagerScrollModeEnum::Fixed; }

 private:
  MapCamera& FreeCamera() const { return *node().Get<MapCamera>(); }
  bool HasPage(int index) { return index >= 0 && index < std::ssize(TileCanvases()); }
  Vec2 EdgeOf(int page, float zoom, Vec2 direction);

  void LevelsMenu_1_Orientation_Listener();
  void LevelsMenu_4_ScrollManagerStart();
  void InitializeFixedMode();
  void OnOrientationChanged(Orientation orientation);
  void OrientationChangedListener(Orientation orientation);
  void OnScreenChanged();
  void ReBound();
  void ResolveCurrentPage();
  void DisableEnableCanvases();

  void OnSwipeDetected(Swipe swipeDirection, Vec2 swipeVelocity);
  void GoTo_Instant_Fixed(int PageIndex, bool checkButtons);
  void GoTo_Animated_Fixed(int PageIndex);
  Routine TurnTo(int PageIndex);

  int currentPageIndex = 0;
  RoutineHandle turning_;
};

// Opens on the page where the player left off, and turns no page under a popup.
class LevelsMenuScrollManager : public LevelsMenuScrollManager_Template {
 public:
  bool forceNextPage = false;  // lets one request through despite NoOrientationChange

  Vec2 MoneyPosition();
  void GoToNextPage() override;
  void GoToPreviousPage() override;
  void OnCreated() override;

 private:
  void CambiaDePaginaINICIAL();
};

}  // namespace quillet
