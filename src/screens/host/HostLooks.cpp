#include "screens/host/HostLooks.h"

#include "platform/desktop/HouseAds.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

constexpr float kDialogWidth = 900;
constexpr float kDialogTextWidth = 780;

// It takes the strip that the game keeps free for the banner, whole and opaque and with its words
// from its first frame, so that none of the ad shows beside or through it and the strip never
// stands empty between the two. The strip is wide enough for the longest language's sentence on
// one line.
Node& BuildToast(Node& parent, const std::string& text) {
  Node& root = kit::ScreenCanvas(parent, "Toast", Layer::kToast, Canvas::Space::kOverlay);
  Node& strip = root.AddChild("Strip").Pivoted(kBottom).Span({0, 0}, {1, 0});
  strip.SetSize(kVertical, HouseAds::kBannerHeight);
  kit::Shape(strip, "shape/pixel", palette::kInk);
  kit::Label(strip, text, 40, kWhite).Stretch({40, 8, 40, 8});
  return root;
}

// A card that is as tall as the column of things on it.
Node& AddGrowingCard(Node& parent) {
  Node& card = kit::Card(parent, {kDialogWidth, 0});
  for (Ref<Node> surface : card.Children()) surface->Add<LayoutElement>().SetIgnored(true);
  auto& column = card.Add<LinearLayout>(kVertical, 24);
  column.padding = Insets::All(60);
  column.controlHeight = true;
  card.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::kPreferred;
  return card;
}

Node& BuildDialog(Node& parent, const HostDialog& dialog, const HostOverlay::Answer& close) {
  Node& root = kit::ScreenCanvas(parent, dialog.name, Layer::kHostWindow, Canvas::Space::kOverlay);
  kit::Dimmer(root);
  Node& card = AddGrowingCard(root);
  kit::PopIn(card);
  if (!dialog.title.empty()) kit::Label(card, dialog.title, 62).Sized({kDialogTextWidth, 84});
  kit::Label(card, dialog.message, 44, palette::kSlate).Sized({kDialogTextWidth, 0});

  for (int choice = 0; const std::string& text : dialog.buttons) {
    const Color color = choice == 0 ? palette::kLeaf : palette::kSky;
    Node& button = kit::Button(card, "Button" + std::to_string(choice), text, color)
                       .Sized({640, 128})
                       .OnClick([close, choice] { close(choice); });
    button.Add<LayoutElement>().SetPreferred(button.Size());
    ++choice;
  }
  return root;
}

}  // namespace

HostOverlay::Looks HostLooks() { return {BuildToast, BuildDialog}; }

}  // namespace quillet
