/*
 * Builds one page of the level map: a background picture, a dotted path across it, and the tiles
 * and quest markers on that path. PathAt gives the curve in fractions of the page, and both the
 * drawn line and the places of the tiles come from it, so a change there moves them together. The
 * tile database decides how many tiles a page gets and where a quest follows one. The page comes
 * back inactive, for the caller to place.
 */
#include "screens/map/MapPage.h"

#include "game/ScriptableBBDD/DBReader.h"
#include "menus/levelmap/LevelsMenuScrollManager.h"
#include "menus/levelmap/MapLine.h"
#include "menus/levelmap/TileButtonSlate.h"
#include "meta/Quests/MenuLevelQuestSlate.h"
#include "platform/ui/Polyline.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

constexpr int kPathSamples = 80;
constexpr std::array kLandscapes{"backgrounds/meadow",      "backgrounds/coast",
                                 "backgrounds/autumn",      "backgrounds/dunes",
                                 "backgrounds/forest_dawn", "backgrounds/night_lake"};

// A wave from edge to edge, which meets the next page's. In fractions of the page.
Vec2 PathAt(float t, Axis path) {
  // Two whole waves to a page: the swing is 0.5 at both t = 0 and t = 1, so neighbouring pages
  // join without a step. It reaches 0.74 at t = 0.125 and stays between 0.26 and 0.74.
  const float swing = 0.5f + 0.24f * std::sin(4 * kPi * t);
  return path == kVertical ? Vec2{swing, 1 - t} : Vec2{t, swing - 0.05f};
}

// Keeps tiles off the page's edges: place 0 is at 0.16 and place 4 at 0.84. A quest takes a half
// place, so 0.5 gives 0.245, midway between the first two tiles.
float TurnOf(float place) { return Lerp(0.16f, 0.84f, place / (kTilesPerPage - 1)); }

void AddPath(Node& page, Axis path) {
  Node& node = page.AddChild("Path").Stretch();
  auto& line = node.Add<Polyline>();
  line.SetBrush(Sprites::Find("shape/circle_small"));
  line.SetColor(palette::kCream);
  line.SetWidth(24);
  line.SetDotSpacing(52);

  auto& spline = node.Add<CatmullRomSpline>();
  const Vec2 reference = node.Add<MapLine>().OriginalResolution;
  // Inclusive, so 81 points: the last has t = 1, which carries the line right to the page's far
  // edge.
  for (int i = 0; i <= kPathSamples; ++i) {
    spline.points.push_back((PathAt(static_cast<float>(i) / kPathSamples, path) - kCentre) *
                            reference);
  }
  auto& dots = node.Add<MapLineAnimated>();
  dots.Animate = true;
  dots.speed = 40;
}

TileButtonSlate& AddTile(Node& parent, int number) {
  Node& root = parent.AddChild("Tile").Sized({220, 220});
  auto& animator = root.Add<Animator>();
  // This pose undoes the scale that a pulse stopped midway would leave behind.
  animator.AddState("none", {.pose = [&root](float) { root.SetScale(1); }})
      .AddState("lowPulse_loop",
                {.seconds = 0.7f,
                 .pose = [&root](float t) { root.SetScale(1 + 0.1f * ease::Wave(t)); },
                 .loops = true});

  auto& tile = root.Add<TileButtonSlate>();
  const auto button = kit::Pressable(root, "Tile" + std::to_string(number), root.Size())
                          .OnClick(tile, &TileButtonSlate::Clicked);
  tile.TileNumber = number;
  tile.ListOfLevels = DBReader::GetLevelsAtTile(number);
  tile.myButton = button;
  tile.TmpltAnimator = animator;
  tile.TileImage = kit::Picture(*button.body, "map/tile_locked").Stretch();
  kit::Label(*button.body, std::to_string(number), 80, kWhite).Stretch({50, 44, 50, 56}).Shadowed();
  tile.TileLockedImg = Sprites::Find("map/tile_locked");
  tile.TileBeatedImg = Sprites::Find("map/tile_beaten");
  for (const char* sprite : {"map/tile_open_0", "map/tile_open_1", "map/tile_open_2",
                             "map/tile_open_3", "map/tile_open_4"}) {
    tile.TileUnlockedImgs.push_back(Sprites::Find(sprite));
  }
  return tile;
}

MenuLevelQuestSlate& AddQuestMarker(Node& parent, int afterTile) {
  Node& root = parent.AddChild("Quest").Sized({150, 150});
  auto& marker = root.Add<MenuLevelQuestSlate>();
  marker.TileNumber = afterTile;
  marker.TileImage = kit::Picture(root, "map/quest_hidden").Stretch();
  marker.LevelText =
      kit::Label(root, "", 40, kWhite).At(kCentre, {0, -125}).Sized({240, 100}).Shadowed();
  marker.TileCompletedImg = Sprites::Find("map/quest_done");
  marker.TileUncompletedImg = Sprites::Find("map/quest_open");
  marker.TileHiddenImg = Sprites::Find("map/quest_hidden");
  return marker;
}

void AddTiles(Node& page, int firstTile, Axis path) {
  auto& panel = page.AddChild("Tiles").Stretch().Add<TileButtonsPanel>();
  auto& range = panel.node().Add<TileButtonsPanel_EditorHelper>();
  range.StartNumber = firstTile;
  // With 12 tiles, the page that starts at tile 11 gets min(5, 2) = 2. With an empty database,
  // page 0 gets 0 - 1 + 1 = 0 and the loop adds nothing.
  range.NumberOfTiles = std::min(kTilesPerPage, DBReader::GetMaxTile() - firstTile + 1);
  for (int place = 0; place < range.NumberOfTiles; ++place) {
    TileButtonSlate& tile = AddTile(panel.node(), firstTile + place);
    tile.node().At(PathAt(TurnOf(static_cast<float>(place)), path));
    panel.TileList.emplace_back(tile);
    // A quest after the page's last tile is added here too, not on the next page. It goes into
    // TileList right after its tile, so the list keeps the order of the path.
    if (DBReader::GetQuestBetween(tile.TileNumber, tile.TileNumber + 1)) {
      MenuLevelQuestSlate& quest = AddQuestMarker(panel.node(), tile.TileNumber);
      quest.node().At(PathAt(TurnOf(static_cast<float>(place) + 0.5f), path));
      panel.TileList.emplace_back(quest);
    }
  }
}

}  // namespace

TileCanvas& BuildMapPage(Node& parent, int page, bool landscape, Axis path) {
  Node& root = parent.AddChild("Page")
                   .Sized(landscape ? Vec2{2160, 1080} : Vec2{1080, 2160})
                   .SetActive(false);
  // Divides by the page's own height, 2160 or 1080, so that both forms come out PAGE_HEIGHT_WIDTH
  // high and can be stacked by that step.
  root.SetScale(LevelsMenuScrollManager::PAGE_HEIGHT_WIDTH / root.Size().y);
  auto& canvas = root.Add<TileCanvas>();
  canvas.myMainCanvas = root.Add<Canvas>(0, Canvas::Space::kWorld);
  canvas.MoneyPositionRT = root.AddChild("Money").At(kTopRight, {-300, -106});

  const auto picture =
      kit::Shape(root, kLandscapes[page % kLandscapes.size()], kWhite.Shaded(0.85f)).Named("Image");
  picture->SetFit(Image::Fit::kCover, {0.5f, 0.4f});
  canvas.myBackgroundImageCanvas = picture.node().Add<Canvas>();
  canvas.PutBackThisCanvas();
  AddPath(root, path);
  AddTiles(root, page * kTilesPerPage + 1, path);
  return canvas;
}

}  // namespace quillet
