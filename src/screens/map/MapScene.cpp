/*
 * Builds the level map scene in its two forms, one turned page by page and one scrolled freely.
 * BuildMap does the shared work: it makes a portrait and a landscape copy of each page, then the
 * pop-up for choosing a level and the overlay of buttons. The two public functions then set up the
 * scroll manager it returns, one with arrow buttons and sideways swipes, the other with a zooming
 * camera.
 */
#include "screens/map/MapScene.h"

#include "game/ScriptableBBDD/DBReader.h"
#include "menus/levelmap/LevelsMenuManager.h"
#include "menus/levelmap/LevelsMenuScrollManager.h"
#include "menus/levelmap/PopUpPanel_MenuLevel.h"
#include "screens/common/BannerSpace.h"
#include "screens/kit/Kit.h"
#include "screens/map/MapPage.h"
#include "ui/toolkit/TouchManager.h"

namespace quillet {
namespace {

// The pop-up keeps this function as the maker of its level buttons, with the row as their parent.
// The name comes from the count before the new child is added, so the first is Level1.
LevelPopUpSlate& BuildLevelSlate(Node& parent) {
  auto button =
      kit::Pressable(parent, "Level" + std::to_string(parent.ChildCount() + 1), {150, 150});
  auto& slate = button.node().Add<LevelPopUpSlate>();
  slate.Button = button.OnClick(slate, &LevelPopUpSlate::Clicked);
  slate.SelectedEffect =
      kit::Shape(*button.body, "shape/frame", palette::kLeaf).Stretch(Insets::All(-6));
  slate.ButtonImage = kit::Icon(*button.body, "", 124);
  slate.StarLockedImg = Sprites::Find("map/star_locked");
  slate.StarUnlockedImg = Sprites::Find("map/star_open");
  slate.StarBeatedImg = Sprites::Find("map/star_beaten");
  return slate;
}

void AddLevelPopUp(Node& scene) {
  // The component sits on a node of its own, outside the dialog root it holds as MainPopUpPanel,
  // so hiding the dialog does not switch the component off.
  auto& popUp = scene.AddChild("LevelPopUp").Add<PopUpPanel_MenuLevel>();
  auto dialog =
      kit::Dialog(popUp.node(), "Panel", Layer::kMapPopUp, "", {940, 600}, palette::kPlum);
  dialog.close.OnClick(popUp, &PopUpPanel_MenuLevel::DeactivatePopUp);
  popUp.MainPopUpPanel = dialog.root.SetActive(false);
  popUp.LevelNumberText = dialog.title;
  popUp.myAnimator = dialog.panel;
  popUp.Levels_Buttons.original = BuildLevelSlate;
  popUp.Levels_Buttons.parent = kit::Row(dialog.card, 22).At(kTop, {0, -220});
  popUp.PlayButtonAnimator = kit::Button(dialog.card, "Play", "<MAP_PLAY>")
                                 .At(kBottom, {0, 140})
                                 .OnClick(popUp, &PopUpPanel_MenuLevel::Play)
                                 ->myAnimator;
}

Node& AddOverlay(Node& scene, LevelsMenuManager& map) {
  Node& canvas = kit::ScreenCanvas(scene, "Overlay", Layer::kMapOverlay);
  Node& safeArea = kit::SafeArea(canvas);
  // Above the banner, so that the page arrows stay whole.
  Node& overlay = safeArea.AddChild("Content").Stretch();
  FitToBanner(AddBannerSpace(safeArea, overlay), canvas);
  kit::RoundButton(overlay, "Home", "glyph/home")
      .At(kTopLeft, {92, -106})
      .OnClick(map, &LevelsMenuManager::BackToMenu);
  kit::RoundButton(overlay, "Quests", "icon/quest")
      .At(kTopRight, {-92, -106})
      .OnClick(map, &LevelsMenuManager::LoadQuestUIScene);
  // BuildMap makes one page even with no tiles, so this card still has a landscape behind it.
  if (DBReader::GetMaxTile() == 0) {
    kit::Label(kit::Card(overlay, {800, 240}), "<MAP_EMPTY>", 52).Stretch({50, 24, 50, 36});
  }
  return overlay;
}

TButton& AddPageButton(Node& overlay, const char* name, const char* glyph, Vec2 corner,
                       Action turn) {
  // The offset points inward: 110 to the right from the left corner, 110 to the left from the
  // other.
  const auto button = kit::RoundButton(overlay, name, glyph, 140)
                          .At(corner, {corner == kBottomLeft ? 110.f : -110.f, 120})
                          .OnClick(std::move(turn));
  button->use_Advanced = true;
  button->myImage = button.face;
  button->color_Enabled = palette::kCream;
  button->color_disabled = palette::kStone.WithAlpha(0.6f);
  return *button;
}

struct MapFrame {
  LevelsMenuScrollManager& pages;
  Node& overlay;
};

MapFrame BuildMap(Node& scene, Axis landscapePath) {
  auto& map = scene.AddChild("LevelsMenuManager").Add<LevelsMenuManager>();
  auto& pages = scene.AddChild("ScrollManager").Add<LevelsMenuScrollManager>();
  // Rounds up: 12 tiles give 16 / 5 = 3 pages and 10 give 14 / 5 = 2. No tiles give 4 / 5 = 0,
  // which max raises to 1.
  const int count = std::max(1, (DBReader::GetMaxTile() + kTilesPerPage - 1) / kTilesPerPage);
  for (int page = 0; page < count; ++page) {
    // Both forms of a page share a position, and the step down equals a page's scaled height, so
    // the pages meet edge to edge. The same index in both lists means the same page.
    const Vec2 position{0, -LevelsMenuScrollManager::PAGE_HEIGHT_WIDTH * static_cast<float>(page)};
    pages.TileCanvases_Portrait.emplace_back(BuildMapPage(scene, page, false, kVertical))
        ->node()
        .SetWorldPosition(position);
    pages.TileCanvases_Landscape.emplace_back(BuildMapPage(scene, page, true, landscapePath))
        ->node()
        .SetWorldPosition(position);
  }
  AddLevelPopUp(scene);
  return {pages, AddOverlay(scene, map)};
}

}  // namespace

void BuildPagedMapScene(Node& scene) {
  const MapFrame map = BuildMap(scene, kHorizontal);
  LevelsMenuScrollManager& pages = map.pages;
  pages.Fixed_PageTurnSpeed = 0.35f;
  // The actions refer to the scroll manager itself, not to this function's local name for it, so
  // they still work after the function returns.
  pages.PreviousPageButton_Portrait =
      AddPageButton(map.overlay, "PreviousPage", "glyph/arrow_left", kBottomLeft,
                    [&pages] { pages.GoToPreviousPage(); });
  pages.NextPageButton_Portrait = AddPageButton(map.overlay, "NextPage", "glyph/arrow_right",
                                                kBottomRight, [&pages] { pages.GoToNextPage(); });

  auto& gestures = scene.AddChild("Gestures").Add<TouchManager>();
  gestures.Mode = TouchManagerMode::OnlySwipe;
  gestures.touchDirectionsForSwipe = TouchDirectionsForSwipe::horizontalDirections;
  gestures.minSwipeLength = 1.2f;
  gestures.ContinuousSwipeCheck = true;
}

void BuildFreeScrollMapScene(Node& scene) {
  LevelsMenuScrollManager& pages = BuildMap(scene, kVertical).pages;
  pages.Mode = ScrollManagerScrollModeEnum::FreeScrollBETA;
  auto& camera = pages.node().Add<MapCamera>();
  camera.Max_Portrait_Zoom = camera.Max_Landscape_Zoom = Camera::kOrthographicSize;
  // Half the orthographic size shows half the height, so the closest view is twice as large as the
  // widest.
  camera.Min_Portrait_Zoom = camera.Min_Landscape_Zoom = Camera::kOrthographicSize / 2;
  camera.Zoom_Speed_Portrait = camera.Zoom_Speed_Landscape = 0.25f;
  camera.InertiaThreshold = 0.03f;
  camera.InertiaLifetime = 1;
}

}  // namespace quillet
