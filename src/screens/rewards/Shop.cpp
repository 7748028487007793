#include "meta/rewards/AdButton.h"
#include "meta/shop/NewMarket.h"
#include "platform/engine/Screen.h"
#include "platform/ui/ScrollView.h"
#include "screens/rewards/CoinCounter.h"
#include "screens/rewards/RewardLooks.h"
#include "screens/rewards/RewardScreens.h"

namespace quillet {
namespace {

constexpr Vec2 kEntrySize{900, 200};
constexpr Vec2 kEntryButtonSize{320, 132};
constexpr Vec2 kEntryButtonAt{-190, 4};  // its centre, from the entry's right
constexpr int kSlots = 3;
constexpr float kHeaderY = -106;
// In landscape the sale's countdown stands in the header, between the back button and the title.
constexpr float kSaleBesideTheBack = 370;
constexpr Vec2 kAmountSize{112, 62};
constexpr float kAmountTextSize = 46;
// The longest translation of "watch" still fits at this size.
constexpr float kWatchTextSize = 48;
constexpr float kWatchWidest = 360;  // the name beside it shrinks to keep clear
constexpr float kWatchSignGap = 20;  // between the video's sign and the word
constexpr float kWatchEndMargin = 34;
constexpr Vec2 kBundleTagSize{270, 54};
constexpr float kNameLeft = 221;
constexpr float kNameWidest = 310;  // until the button beside it is laid out

kit::ButtonWidget AddEntryButton(Node& entry, const char* name, std::string text, const char* icon,
                                 Color color) {
  return kit::Button(entry, name, std::move(text), color)
      .Sized(kEntryButtonSize)
      .At(kRight, kEntryButtonAt)
      .WithIcon(icon);
}

// Keeps an entry's name a gap away from the entry's button, however wide the button grows with its
// text, so that a long name shrinks before the two touch.
class ClearOfButton : public Component {
 public:
  Ref<Node> button;

  void LateUpdate() override {
    if (const float width = Width(); std::abs(width - node().Size().x) > kTolerance) {
      node().SetSize(kHorizontal, width);
    }
  }
  double IdleSeconds() const override {
    return std::abs(Width() - node().Size().x) > kTolerance ? 0 : Time::kForever;
  }

 private:
  // Along the unscaled rectangles, so that a button's press does not move the name.
  float Width() const {
    const Node& entry = *node().Parent();
    const auto leftEdge = [&entry](const Node& node) {
      return (entry.ToWorld().Inverse() * node.ToWorld()).origin.x + node.LocalRect().x;
    };
    return leftEdge(*button) - kNameGap - leftEdge(node());
  }

  static constexpr float kNameGap = 32;
  static constexpr float kTolerance = 0.5f;
};

// From beside the first picture of goods to the button.
kit::LabelWidget AddName(Node& entry, std::string text, Node& button) {
  const auto name = kit::Label(entry, std::move(text), 42)
                        .Pivoted(kLeft)
                        .At(kLeft, {kNameLeft, 6})
                        .Sized({kNameWidest, 130})
                        .Aligned(kLeft);
  name.node().Add<ClearOfButton>().button = button;
  return name;
}

// The bundle's name on the card's upper edge, like a label on a parcel, and behind the goods that
// stick out.
void AddBundleTag(NewMarketSlate_Goods& goods, Node& entry) {
  Node& tag = kit::Shape(entry, "shape/pill", palette::kCoral)
                  .Named("BundleTag")
                  .At(kTopLeft, {kBundleTagSize.x / 2 + 36, 0})
                  .Sized(kBundleTagSize);
  goods.bundleTag = tag;
  goods.bundleText = kit::Label(tag, "", 38, kWhite).Stretch({16, 2, 16, 2});
}

// A picture with its amount on a pill.
NewMarketSlate_Goods::Slot AddSlot(Node& entry, int index) {
  // Close enough that the last one's amount keeps clear of the price.
  Node& slot = entry.AddChild("Goods").At(kLeft, {116.f + 154 * index, 8}).Sized({150, 150});
  const auto picture = kit::Icon(slot, "", 132).At(kCentre, {-8, 6});
  Node& pill =
      kit::Shape(slot, "shape/pill", palette::kInk).At(kBottomRight, {-34, 20}).Sized(kAmountSize);
  const auto amount = kit::Label(pill, "", kAmountTextSize, kWhite).Stretch({8, 0, 8, 0});
  amount->Set(&TextStyle::wraps, false);
  return {slot, picture, amount};
}

NewMarketSlate& BuildGoods(Node& parent) {
  Node& entry = kit::Card(parent, kEntrySize).Named("Entry");
  auto& goods = entry.Add<NewMarketSlate_Goods>();
  AddBundleTag(goods, entry);
  for (int slot = 0; slot < kSlots; ++slot) goods.slots.push_back(AddSlot(entry, slot));
  const auto buy = AddEntryButton(entry, "Buy", "", "icon/coin", palette::kLeaf)
                       .OnClick(goods, &NewMarketSlate::Click);
  goods.nameText = AddName(entry, "", buy);
  goods.buyButton = buy;
  goods.priceText = buy.label;
  goods.badge = kit::Icon(buy, "icon/discount", 84).At(kTopRight, {-14, -10});
  return goods;
}

void FillVideoEntry(Node& entry, AdButton& offer) {
  const NewMarketSlate_Goods::Slot coins = AddSlot(entry, 0);
  coins.picture->SetSprite(Sprites::Find("icon/coins_medium"));
  offer.RewardsImage = coins.picture;
  offer.CoinsText = coins.amount;
  offer.hiTierGos = {
      kit::Icon(*coins.root, "icon/star_small", 60).At(kTopLeft, {10, -20}).Hidden()};
  const auto watch =
      AddEntryButton(entry, "WatchForCoins", "<SHOP_WATCH>", "glyph/video", palette::kSky)
          .OnClick(offer, &AdButton::DoReward);
  // Where the watch button leaves too little room, the name's two words take a line each.
  AddName(entry, "<SHOP_FREE_COINS>", watch);
  // A word stands where the other entries have a number, so the sign of a video gives it room.
  watch.icon->node().Span(kBottomLeft, kTopLeft, {28, 34, -92, 46});
  watch.label->node().Stretch({92 + kWatchSignGap, 14, kWatchEndMargin, 26});
  watch.label->Set(&TextStyle::size, kWatchTextSize).Set(&TextStyle::wraps, false);
  // It grows leftwards, its end in line with the prices' below it.
  watch.node().Pivoted(kRight).At(kRight, kEntryButtonAt + Vec2{kEntryButtonSize.x / 2, 0});
  kit::GrowWithText(watch, *watch.label, kWatchWidest);

  const auto loader = kit::Shape(entry, "shape/card", palette::kCream.WithAlpha(0.85f)).Hidden();
  loader->SetHitTarget(true);
  offer.Loader = loader;
  offer.iconLoading = kit::Icon(loader, "glyph/spinner", 110, palette::kInk);
}

NewMarketSlate& BuildVideoEntry(Node& parent) {
  Node& entry = kit::Card(parent, kEntrySize).Named("VideoEntry");
  auto& slate = entry.Add<NewMarketSlate_Rewarded>();
  auto& offer = entry.Add<AdButton>();
  offer.ForceActive = true;
  offer.MainPanel = entry;
  FillVideoEntry(entry, offer);
  slate.badge = kit::Icon(entry, "icon/discount", 84).At(kTopRight);
  return slate;
}

// A bundle's tag stands half over its card's upper edge: the gap leaves it clear of the row above.
constexpr float kRowGap = 28 + kBundleTagSize.y / 2;
constexpr Insets kShelfPadding{0, 24, 0, 60};
constexpr float kShelvesTop = 440;
constexpr float kShelvesTopInLandscape = 190;  // under the header, which holds the sale there
constexpr float kRowFoot = 24;                 // below a card, for its shadow
constexpr float kCueRoom = 150;                // for the arrow under the rows
constexpr float kCueRoomInLandscape = 120;     // so that a screen 1080 high holds three rows
constexpr float kCueFromTop = 72;              // the arrow's centre, below the last row

// While shelves lie below the view, an arrow says so; a tap on it glides to the end.
class MoreBelow : public Component {
 public:
  Ref<ScrollView> view;
  Ref<Node> cue;

  // Until the last card and its shadow are in view: the list's padding alone is not more to see.
  void LateUpdate() override { cue->SetActive(Wanted()); }
  // The list moves only in frames, each of which sets the cue again.
  double IdleSeconds() const override { return cue->ActiveSelf() == Wanted() ? Time::kForever : 0; }

  void GlideToTheEnd() {
    view->StopAllRoutines();
    view->StopMovement();
    view->StartRoutine(
        Tween(kGlideSeconds, [view = view, from = view->NormalizedPosition(kVertical)](float t) {
          view->SetNormalizedPosition(kVertical, Lerp(from, 0.f, ease::Out(t)));
        }));
  }

 private:
  static constexpr float kGlideSeconds = 0.4f;

  bool Wanted() const {
    const float hidden = view->content->Size().y - view->node().Size().y;
    return view->NormalizedPosition(kVertical) * hidden > kShelfPadding.bottom - kRowFoot;
  }
};

// The view ends under its last whole row and the arrow stands in the room below it, clear of every
// name however far the list has scrolled.
void PlaceShelves(Node& area, Node& view, Node& cue, Node& arrow) {
  const bool landscape = Screen::IsLandscape();
  const float top = landscape ? kShelvesTopInLandscape : kShelvesTop;
  const float pitch = kEntrySize.y + kRowGap;
  const float room = area.Size().y - top - (landscape ? kCueRoomInLandscape : kCueRoom);
  const int rows = std::max(1, int((room - kShelfPadding.top - kRowFoot + kRowGap) / pitch));
  const float below = area.Size().y - top - (kShelfPadding.top + rows * pitch - kRowGap + kRowFoot);
  view.Stretch({.top = top, .bottom = below});
  cue.SetSize(kVertical, below);
  arrow.At(kTop, {0, -std::min(kCueFromTop, below / 2)});
}

void AddMoreBelow(Node& area, ScrollView& view) {
  auto& more = view.node().Add<MoreBelow>();
  more.view = view;
  // Beside the view rather than in it, so that the view's edge does not cut it.
  Node& cue = area.AddChild("MoreBelow").Span(kBottomLeft, kBottomRight).Pivoted(kBottom);
  Node& arrow = kit::RoundButton(cue, "MoreBelow", "glyph/arrow_down", 96)
                    .OnClick(more, &MoreBelow::GlideToTheEnd)
                    .node();
  more.cue = cue;
  const auto place = [&area, &view = view.node(), &cue, &arrow] {
    PlaceShelves(area, view, cue, arrow);
  };
  kit::WhenResized(area, place);
  kit::WhenTurned(view.node(), [place](bool) { place(); });
}

// One column in portrait, two in landscape.
Node& AddShelves(Node& area) {
  const auto view = kit::ScrollList(area, kVertical, 0);
  AddMoreBelow(area, *view);
  Node& shelves = *view->content;
  shelves.Get<LinearLayout>()->Destroy();
  auto& grid = shelves.Add<GridLayout>();
  grid.cellSize = kEntrySize;
  grid.spacing = {32, kRowGap};
  grid.padding = kShelfPadding;
  grid.alignment = kTop;
  kit::WhenTurned(shelves, [&grid](bool landscape) {
    grid.columns = landscape ? 2 : 1;
    grid.SetLayoutDirty();
  });
  return shelves;
}

void AddHeader(Node& area, NewMarket& shop) {
  kit::RoundButton(area, "Close", "glyph/back")
      .At(kTopLeft, {92, kHeaderY})
      .OnClick(shop, &NewMarket::ClosePopUp);
  shop.coins = BuildPopUpCoinCounter(area).At(kTopRight, {-196, kHeaderY});
  kit::Ribbon(area, "<MENU_SHOP>")
      .Sized({620, 132})
      .At(kTop, {0, -280})
      .InLandscape(kTop, {0, kHeaderY});
  const auto sale = kit::Counter(area, "icon/discount")
                        .Named("Sale")
                        .Sized({380, 72})
                        .At(kTop, {0, -396})
                        .InLandscape(kTopLeft, {kSaleBesideTheBack, kHeaderY});
  sale->Set(&TextStyle::size, 42);
  shop.DTO_GO = sale;
  shop.DTO_Text = sale;
}

}  // namespace

Node& BuildShop(Node& parent) {
  Node& root = kit::ScreenCanvas(parent, "MarketPopUp", Layer::kShop);
  root.Add<HitArea>();
  auto& shop = root.Add<NewMarket>();
  shop.AndroidBackClosable = true;
  Node& view = root.AddChild("View").Stretch();
  shop.myCG = view.Add<CanvasGroup>();
  kit::Dimmer(view, palette::kDusk.WithAlpha(0.45f));
  Node& area = kit::SafeArea(view);

  Node& shelves = AddShelves(area);
  for (auto* pool : {&shop.Pool_Bundles, &shop.Pool_Bees, &shop.Pool_Coins, &shop.Pool_Rewarded}) {
    pool->original = pool == &shop.Pool_Rewarded ? BuildVideoEntry : BuildGoods;
    pool->parent = shelves;
  }
  auto& freeCoins = shelves.Add<AdButton>();
  freeCoins.MainPanel = kit::Card(shelves, kEntrySize).Named("FreeCoins").Hidden();
  FillVideoEntry(*freeCoins.MainPanel, freeCoins);
  AddHeader(area, shop);
  return root;
}

}  // namespace quillet
