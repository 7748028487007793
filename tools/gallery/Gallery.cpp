// Draws contact sheets of the widget kit, the sprites and the themes with the game's own renderer.
//
//   quillet-gallery assets build/release/generated OUTPUT_FOLDER

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/desktop/SdlRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Stage.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

// Half a second of animation, at the 60 frames a second that DrawSheet runs.
constexpr int kFramesToSettle = 30;

// Serves both as the backdrop of the kit page and as one cell of the theme grids. The cover fit
// fills either shape and crops what goes beyond it.
Node& AddThemed(Node& parent, const std::string& theme) {
  const auto picture = kit::Shape(parent, "backgrounds/" + theme, kWhite);
  picture->SetFit(Image::Fit::kCover, {0.5f, 0.4f});
  return picture;
}

// Offsets count from the middle of the page's top edge with y growing upwards, so each lower row
// has a more negative y.
void AddButtonsAndGauges(Node& page) {
  kit::Ribbon(page, "Level complete!").At(kTop, {0, -110});
  kit::Button(page, "", "Claim 50").WithIcon("glyph/video").At(kTop, {-200, -320});
  kit::Button(page, "", "Off").Sized({340, 128}).At(kTop, {300, -320})->SetInteractable(false);

  Node& row = kit::Row(page, 30).At(kTop, {0, -500});
  kit::RoundButton(row, "", "glyph/home");
  // The badge and the price tag hang on a button's body rather than on the row, which would
  // otherwise lay them out as items of their own.
  kit::Badge(*kit::RoundButton(row, "", "icon/hint", 140).body)->SetText("3");
  kit::PriceTag(*kit::RoundButton(row, "", "icon/rocket", 140).body)->SetText("150");
  kit::CloseButton(row);
  kit::Counter(row, "icon/coin")->SetText("1240");

  Node& gauges = kit::Row(page, 30).At(kTop, {0, -760});
  const auto slate = kit::RewardSlate(gauges);
  slate.icon->SetSprite(Sprites::Find("icon/bee"));
  slate->SetText("×2");
  kit::Switch(gauges, "");
  kit::Switch(gauges, "").node().Get<kit::SwitchLook>()->Show(true);
  kit::ProgressBar(gauges, {290, 30})->SetFillAmount(0.6f);
}

void AddTextAndEffects(Node& page) {
  Node& card = kit::Card(page, {940, 420}).At(kTop, {0, -240});
  kit::Label(card,
             "Text <b>wraps</b>, <i>leans</i>, takes a <color=#f0603c>colour</color> and a "
             "<size=64>size</size>: Größe, año, cœur.",
             44)
      .Span({0, 0.55f}, kTopRight, Insets::All(24));
  // The list takes the lower 55% of the card and the label the rest: of a height of 420, that is
  // 231 and 189 before the insets.
  const auto list =
      kit::ScrollList(card, kHorizontal, 16).Span(kBottomLeft, {1, 0.55f}, Insets::All(30));
  // Seven wells of 190 come to 1330, wider than the card's 940, so the list holds more than it can
  // show at once.
  for (int day = 1; day <= 7; ++day)
    kit::Label(kit::Well(*list->content, {190, 150}), fmt::format("Day {}", day), 44).Stretch();

  // Added before the label at the same spot, so that the words are drawn over the rays.
  kit::Rays(page, 500).At(kTop, {-250, -700});
  kit::Label(page, "Super!", 110, palette::kHoney)
      .Outlined(palette::kInk, 8)
      .Shadowed()
      .At(kTop, {-250, -700});
  auto& line = page.AddChild("Line").At(kTop, {280, -700}).Add<Polyline>();
  line.SetBrush(Sprites::Find("shape/circle_small"));
  line.SetWidth(24);
  line.SetColor(palette::kCoral);
  line.SetPoints(std::array<Vec2, 3>{{{-150, -100}, {0, 120}, {150, -60}}});
  kit::Confetti(page, page.AddChild("ConfettiFrom").At(kTop, {0, -900}));
}

void AddKit(Node& canvas) {
  AddThemed(canvas, "forest_dawn");
  // In landscape the two groups take the left and right halves of the canvas, in portrait the
  // upper and lower.
  const bool wide = Screen::IsLandscape();
  AddButtonsAndGauges(
      canvas.AddChild("Buttons").Span(wide ? kBottomLeft : kLeft, wide ? kTop : kTopRight));
  AddTextAndEffects(
      canvas.AddChild("Texts").Span(wide ? kBottom : kBottomLeft, wide ? kTopRight : kRight));
}

void AddSprites(Node& canvas) {
  kit::Dimmer(canvas, palette::kSlate);
  auto& grid = canvas.AddChild("Grid").Stretch().Add<GridLayout>();
  grid.spacing = {8, 8};
  const Json index = Json::Parse(Resources::ReadFile("sprites/100/index.json").value());
  for (const std::string& name : index["sprites"].Keys()) kit::Picture(grid.node(), name);
}

void AddThemes(Node& canvas, const std::filesystem::path& assets) {
  // A directory is read in no fixed order. The set sorts the themes, so their places on the sheet
  // hold from run to run, and it keeps one entry when two files differ only in extension.
  std::set<std::string> themes;
  for (const auto& file : std::filesystem::directory_iterator(assets / "art/backgrounds"))
    themes.insert(file.path().stem());
  // The tall cells go in the upper half of the sheet and the wide ones in the lower, so each theme
  // is seen cropped both ways.
  for (Vec2 cell : {Vec2{232, 464}, Vec2{464, 232}}) {
    const bool tall = cell.y > cell.x;
    auto& grid = canvas.AddChild("Grid")
                     .Span(tall ? kLeft : kBottomLeft, tall ? kTopRight : kRight)
                     .Add<GridLayout>();
    grid.cellSize = cell;
    grid.spacing = {8, 8};
    for (const std::string& theme : themes) AddThemed(grid.node(), theme);
  }
}

// Each sheet gets an engine and a renderer of its own. The folders and the size must be set before
// the scene loads, since fill reads resources and asks for the screen's shape as it builds the
// page.
void DrawSheet(const std::vector<std::string>& folders, const std::filesystem::path& file,
               Vec2 size, const std::function<void(Node& canvas)>& fill) {
  Engine engine;
  SdlRenderer renderer;
  Resources::SetFolders(folders);
  Screen::Resize(size);
  Scenes::Register("Sheet",
                   [&](Node& scene) { fill(kit::ScreenCanvas(scene, "Sheet", Layer::kScene)); });
  Scenes::Load("Sheet");
  for (int frame = 0; frame < kFramesToSettle; ++frame) engine.Frame(1 / 60.0);
  std::ofstream(file, std::ios::binary) << renderer.Capture(Stage::Picture()).EncodePng();
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  using namespace quillet;
  if (argc != 4) {
    fmt::print(stderr, "usage: quillet-gallery ASSETS GENERATED OUTPUT_FOLDER\n");
    return 2;
  }
  const std::vector<std::string> folders{argv[1], argv[2]};
  const std::filesystem::path output = argv[3];
  std::filesystem::create_directories(output);
  // Two portrait sizes of the same 1:2 shape, then a landscape one. The size goes into the name,
  // so the first is kit-540x1080.png.
  for (Vec2 size : {Vec2{540, 1080}, {1080, 2160}, {1920, 1080}}) {
    DrawSheet(folders, output / fmt::format("kit-{}x{}.png", size.x, size.y), size, AddKit);
  }
  DrawSheet(folders, output / "sprites.png", {1920, 1080}, AddSprites);
  DrawSheet(folders, output / "themes.png", {1920, 1080},
            [&](Node& canvas) { AddThemes(canvas, folders[0]); });
}
