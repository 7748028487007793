/*
 * Moves the level map between its pages, which come in one list for portrait and one for
 * landscape. In fixed mode the pages are stacked at the origin with one active, and buttons or
 * swipes change currentPageIndex. In free mode a camera travels over pages laid out in a row, and
 * each frame the nearest page becomes the current one. Setup waits for the map's fourth step, when
 * the tiles have been given their states; turning or resizing the screen repeats part of it.
 */
#include "menus/levelmap/LevelsMenuScrollManager.h"

#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "menus/levelmap/LevelsMenuManager.h"
#include "menus/levelmap/PopUpPanel_MenuLevel.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Layout.h"
#include "ui/PopUps/PopUp.h"
#include "ui/toolkit/ResolutionChecker.h"
#include "ui/toolkit/TButton.h"
#include "ui/toolkit/TouchManager.h"

namespace quillet {
namespace {

using Manager = LevelsMenuScrollManager_Template;

constexpr float kPortraitPageHeight = 2160;

bool Landscape() { return ResolutionChecker::ScreenOrientation == Orientation::Landscape; }
float Aspect() { return Screen::Width() / Screen::Height(); }

void SetActive(const Manager::Pages& pages, bool active) {
  for (const auto& page : pages) page->node().SetActive(active);
}

bool Covered() {
  const PopUpPanel_MenuLevel* levels = PopUpPanel_MenuLevel::i();
  return (levels && levels->isActive()) || PopUp::IsAnyPopUpActive();
}

}  // namespace

// Page indices refer to the list for the present orientation, so an index kept across a turn
// points into the other list.
Manager::Pages& Manager::TileCanvases() {
  return Landscape() ? TileCanvases_Landscape : TileCanvases_Portrait;
}

int Manager::WhereIsThisTile(int TileIndex) {
  for (int page = 0; HasPage(page); ++page) {
    if (PageHasThisTile(TileIndex, page)) return page;
  }
  return -1;
}

bool Manager::PageHasThisTile(int TileIndex, int PageIndex) {
  return HasPage(PageIndex) && TileCanvases()[PageIndex]->HasThisTile(TileIndex);
}

// Gives the point where a view of this zoom meets the page's edge. Zoom acts as half the visible
// extent: at a quarter of PAGE_WORLD_WIDTH, unseen.x is 1 - 0.5 = 0.5, so direction (1, 0) gives a
// point halfway from the centre to the right edge. A page that does not exist throws.
Vec2 Manager::EdgeOf(int page, float zoom, Vec2 direction) {
  const Node& rect = TileCanvases().at(page)->node();
  const Vec2 unseen{1 - 2 * zoom / PAGE_WORLD_WIDTH, 1 - 2 * zoom / PAGE_HEIGHT_WIDTH};
  return rect.WorldPosition() + direction * unseen * rect.Size() * rect.Scale() / 2;
}

void Manager::OnCreated() {
  SingletonNonPersistant::OnCreated();
  LevelsMenuManager_Template& map = *LevelsMenuManager::i();
  // Subscribed on creation, because the map fires these steps from its OnStart.
  map.OnStartLevelsMenu_1_Orientation.Add(this, &Manager::LevelsMenu_1_Orientation_Listener);
  map.OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Add(
      this, &Manager::LevelsMenu_4_ScrollManagerStart);
}

// Wakes every tile, so that each is given its state.
void Manager::LevelsMenu_1_Orientation_Listener() {
  SetActive(TileCanvases_Portrait, true);
  SetActive(TileCanvases_Landscape, true);
}

void Manager::LevelsMenu_4_ScrollManagerStart() {
  if (!ResolutionChecker::i()) node().Add<ResolutionChecker>();
  ResolutionChecker::OnOrientationChanged->AddWhileEnabled(this, &Manager::OnOrientationChanged);
  // A window, unlike a phone, also changes its shape without turning.
  ResolutionChecker::OnScreenResolutionChanged->AddWhileEnabled(this, &Manager::OnScreenChanged);
  ResolutionChecker::OnAfterScreenModeChanged->AddWhileEnabled(this, &Manager::OnScreenChanged);
  // Called directly, so NoOrientationChange cannot block this first arrangement. The forced layout
  // comes next because stretching reads page heights, and the bounds after it read the stretched
  // widths.
  OrientationChangedListener(ResolutionChecker::ScreenOrientation);
  Layout::ForceAll();
  OnScreenChanged();
  if (IsFixed()) {
    InitializeFixedMode();
  } else {
    FreeCamera().SetDefaultPosition();
  }
  ResolveCurrentPage();
}

void Manager::InitializeFixedMode() {
  if (TouchManager::i())
    TouchManager::OnSwipeDetected->AddWhileEnabled(this, &Manager::OnSwipeDetected);
  node().SetWorldPosition({});
  for (const Pages* pages : {&TileCanvases_Portrait, &TileCanvases_Landscape}) {
    for (const auto& page : *pages) page->node().SetWorldPosition({});
  }
  if (Fixed_UsePageButtons) CheckButtons();
}

void Manager::Update() {
  if (IsFixed() || TileCanvases().empty()) return;
  FreeCamera().Step();
  ResolveCurrentPage();
}

void Manager::ForceOrientationChanged() {
  OnOrientationChanged(ResolutionChecker::ScreenOrientation);
}

void Manager::OnOrientationChanged(Orientation orientation) {
  if (!NoOrientationChange) OrientationChangedListener(orientation);
}

void Manager::OrientationChangedListener(Orientation orientation) {
  if (!Auto_Orientate) return;
  const bool landscape = orientation == Orientation::Landscape;
  SetActive(landscape ? TileCanvases_Portrait : TileCanvases_Landscape, false);
  DisableEnableCanvases();
  if (OverlayCanvas_Portrait) OverlayCanvas_Portrait->SetActive(!landscape);
  if (OverlayCanvas_Landscape) OverlayCanvas_Landscape->SetActive(landscape);
}

void Manager::OnScreenChanged() {
  if (StretchCanvasToScreen) StretchCanvases();
  if (!IsFixed()) ReBound();
}

void Manager::StretchCanvases() {
  for (const auto& page : TileCanvases()) {
    // The page takes the screen's shape at its own height: with an aspect of 0.5, a height of 2161
    // gives 1080.5, floored to 1080.
    page->node().SetSize(kHorizontal, std::floor(Aspect() * page->node().Size().y));
  }
  OnStretchFinished.Fire();
}

void Manager::ReBound() {
  // Page numbers must follow the layout, top to bottom in portrait and left to right in landscape,
  // because the first and last page set the camera's bounds.
  std::ranges::stable_sort(TileCanvases_Portrait, {},
                           [](const auto& page) { return -page->node().WorldPosition().y; });
  std::ranges::stable_sort(TileCanvases_Landscape, {},
                           [](const auto& page) { return page->node().WorldPosition().x; });
  const Pages& pages = TileCanvases();
  if (pages.empty()) return;
  FreeCamera().ReBound(pages.front()->node().WorldBounds(), pages.back()->node().WorldBounds());
}

void Manager::ResolveCurrentPage() {
  const Pages& pages = TileCanvases();
  const auto shown = [](const auto& page) { return page->node().ActiveSelf(); };
  const auto away = [this](const auto& page) {
    return Distance(page->node().WorldPosition(), node().WorldPosition());
  };
  // Fixed mode takes the first active page, free mode the one closest to this node. With no match
  // the index is -1.
  const auto current =
      IsFixed() ? std::ranges::find_if(pages, shown) : std::ranges::min_element(pages, {}, away);
  currentPageIndex = current == pages.end() ? -1 : static_cast<int>(current - pages.begin());
  DisableEnableCanvases();
}

void Manager::DisableEnableCanvases() {
  // With page 3 current, free mode keeps 2, 3 and 4 awake so that the neighbours can scroll into
  // view; fixed mode keeps just 3.
  const int neighbours = IsFixed() ? 0 : 1;
  for (int page = 0; HasPage(page); ++page) {
    TileCanvases()[page]->node().SetActive(std::abs(page - currentPageIndex) <= neighbours);
  }
}

void Manager::CheckButtons() {
  for (TButton* back : {PreviousPageButton_Portrait, PreviousPageButton_Landscape}) {
    if (back) back->SetInteractable(HasPage(currentPageIndex - 1));
  }
  for (TButton* on : {NextPageButton_Portrait, NextPageButton_Landscape}) {
    if (on) on->SetInteractable(HasPage(currentPageIndex + 1));
  }
}

void Manager::GoTo_Instant(int PageIndex, float customZoom) {
  // Fixed mode ignores the zoom and clamps a page out of range; free mode drops such a request.
  if (IsFixed()) return GoTo_Instant_Fixed(PageIndex, /*checkButtons=*/true);
  if (HasPage(PageIndex))
    GoTo_Instant(TileCanvases()[PageIndex]->node().WorldPosition(), customZoom);
}

void Manager::GoTo_Animated(int PageIndex, float customZoom, float customSpeed,
                            PlayerCanSkipEnum playerCanSkipAnimation) {
  if (IsFixed()) return GoTo_Animated_Fixed(PageIndex);
  if (!HasPage(PageIndex)) return;
  GoTo_Animated(TileCanvases()[PageIndex]->node().WorldPosition(), customZoom, customSpeed,
                playerCanSkipAnimation);
}

void Manager::GoTo_Instant(Vec2 CustomPoint, float customZoom) {
  if (!IsFixed()) return FreeCamera().GoTo_Instant(CustomPoint, customZoom);
  Trace::LogWarning(
      "ScrollManager: Has llamado a la versión de Vector3 de 'GoTo_Instant', Esto no es posible en "
      "el Modo 'Fixed'");
}

void Manager::GoTo_Animated(Vec2 CustomPoint, float customZoom, float customSpeed,
                            PlayerCanSkipEnum playerCanSkipAnimation) {
  if (!IsFixed())
    return FreeCamera().GoTo_Animated(CustomPoint, customZoom, customSpeed, playerCanSkipAnimation);
  Trace::LogWarning(
      "ScrolManager: Fixed Mode cannot use GoTo_Animated(Vector3 CustomPoint), Use "
      "GoTo_Animated(int PageIndex)");
}

void Manager::OnSwipeDetected(Swipe swipeDirection, Vec2) {
  if (!Fixed_UseSwipe) return;
  if (swipeDirection == Swipe::Left) GoToNextPage();
  if (swipeDirection == Swipe::Right) GoToPreviousPage();
}

void Manager::GoTo_Instant_Fixed(int PageIndex, bool checkButtons) {
  // clamp needs an upper bound not below the lower one, so an empty list must leave first. Of 5
  // pages, -1 becomes 0 and 7 becomes 4.
  if (TileCanvases().empty()) return;
  const int page = std::clamp(PageIndex, 0, static_cast<int>(TileCanvases().size()) - 1);
  if (std::exchange(currentPageIndex, page) == page) return;
  DisableEnableCanvases();
  if (checkButtons) CheckButtons();
  OnPageChanged.Fire(page);
}

void Manager::GoTo_Animated_Fixed(int PageIndex) {
  if (FixedAnimation == ScrollManagerFixedAnimations::Instant)
    return GoTo_Instant_Fixed(PageIndex, Fixed_UsePageButtons);
  // Unlike the instant jump, a missing page is dropped here, and so is a request made while
  // turning_ is set.
  if (HasPage(PageIndex) && PageIndex != currentPageIndex && !turning_)
    turning_ = StartRoutine(TurnTo(PageIndex));
}

// Either way it is the later of the two pages that slides: in from the right, or back out.
Routine Manager::TurnTo(int PageIndex) {
  // From page 2 to 3, page 3 slides from shift to 0; from 3 to 2 it slides from 0 to shift and
  // uncovers page 2. Both values are read before currentPageIndex changes.
  const bool forward = PageIndex > currentPageIndex;
  TileCanvas& sliding = *TileCanvases()[std::max(PageIndex, currentPageIndex)];
  const float height = currentPage().node().Size().y * (Landscape() ? 2 : 1);
  const float shift = Aspect() * height * PAGE_HEIGHT_WIDTH / kPortraitPageHeight;

  // The index still names the old page, so the new one has to be woken by hand.
  TileCanvases()[PageIndex]->node().SetActive(true);
  sliding.UpFrontThisCanvas();
  sliding.RedrawLine();
  co_await Tween(Fixed_PageTurnSpeed, [&](float t) {
    sliding.node().SetWorldPosition({shift * (forward ? 1 - t : t), 0});
  });
  // The sliding page goes back to the origin, or it would be out of place when next shown. Only
  // now does the index change, which hides the old page and fires OnPageChanged.
  sliding.node().SetWorldPosition({});
  sliding.PutBackThisCanvas();
  GoTo_Instant_Fixed(PageIndex, Fixed_UsePageButtons);
}

void LevelsMenuScrollManager::OnCreated() {
  Manager::OnCreated();
  LevelsMenuManager::i()->OnStartLevelsMenu_5_InitialPage.Add(
      this, &LevelsMenuScrollManager::CambiaDePaginaINICIAL);
}

void LevelsMenuScrollManager::CambiaDePaginaINICIAL() {
  if (!IsFixed()) return;
  const LevelsMenuManager_Template& map = *LevelsMenuManager::i();
  const Profile* player = Profile::instance();
  const int unlocking = player ? player->UnlockTileAnimation() : -1;
  // If the profile gives tile 6 as the one to unlock, the map opens on the page of tile 5. Tile 1
  // has none before it, hence the lower limit of 2. A tile found on no page gives -1, which is
  // clamped to the first page.
  const bool pending = unlocking >= 2 && unlocking <= std::ssize(map.TileState_Dictionary);
  GoTo_Instant(WhereIsThisTile(pending ? unlocking - 1 : map.LastTileUnlocked()));
}

Vec2 LevelsMenuScrollManager::MoneyPosition() {
  for (const auto& page : TileCanvases()) {
    if (page->node().ActiveSelf() && page->MoneyPositionRT)
      return page->MoneyPositionRT->WorldPosition();
  }
  return {};
}

void LevelsMenuScrollManager::GoToNextPage() {
  // forceNextPage lets one call past NoOrientationChange. It stands first in the test so that each
  // call uses it up, even one that a popup then blocks.
  const bool allowed = std::exchange(forceNextPage, false) || !NoOrientationChange;
  if (allowed && !Covered()) Manager::GoToNextPage();
}

void LevelsMenuScrollManager::GoToPreviousPage() {
  if (!NoOrientationChange && !Covered()) Manager::GoToPreviousPage();
}

}  // namespace quillet
