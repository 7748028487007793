/*
 * Builds two coin counters, one for a scene and one for pop-ups. Both go through CountCoins, which
 * wraps the chosen counter class in Bouncing and connects it to the money type, the look and the
 * coin picture. The scene's counter is also a button, limits the width of long numbers and follows
 * the screen's orientation.
 */
#include "screens/rewards/CoinCounter.h"

#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI_ManagedOverflow.h"
#include "screens/kit/Kit.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {
namespace {

constexpr float kPlusRoom = 74;
// 310 - 96 - 74 leaves 140 for the number.
constexpr float kNumberWidth = 310 - 96 - kPlusRoom;

// The coin jumps whenever the number changes.
template <class Counter>
class Bouncing : public Counter {
 public:
  void ChangeText(int value) override {
    Counter::ChangeText(value);
    // The first value finds shown_ empty and counts as unchanged, so filling the counter does not
    // make the coin jump. Going from 100 to 120 does. While jump_ is set, a new value is still
    // recorded but starts no second jump.
    if (std::exchange(shown_, value).value_or(value) == value || jump_) return;
    Node& coin = this->AnimationTarget();
    jump_ = this->StartRoutine(
        Tween(0.16f, [&coin](float t) { coin.SetScale(1 + 0.16f * ease::Arch(t)); }));
  }
  void OnEnabled() override {
    // A jump cut short when the counter was disabled could leave the coin enlarged.
    this->AnimationTarget().SetScale(1);
    Counter::OnEnabled();
  }

 private:
  std::optional<int> shown_;
  RoutineHandle jump_;
};

template <class Counter>
Counter& CountCoins(const kit::AmountWidget& look) {
  Counter& counter = look.node().Add<Bouncing<Counter>>();
  counter.Type = CurrencyManager::MONEY;
  counter.CurrencyCoin = look;
  counter._AnimationTarget = look.icon->node();
  return counter;
}

}  // namespace

kit::Widget<CurrencyUI> BuildCoinCounter(Node& parent, Action openShop) {
  auto button = kit::Pressable(parent, "Coins", {310, 112}).OnClick(std::move(openShop));
  const kit::AmountWidget look = kit::Counter(*button.body, "icon/coin", kPlusRoom);
  auto& counter = CountCoins<CurrencyUI_ManagedOverflow>(look);

  // Up to three digits the box hugs the number. Longer ones shrink to fit it.
  counter.ChildRT = look->node().At(kCentre, {11, 0}).Sized({kNumberWidth, 88});
  counter.myContentFitter = counter.ChildRT->Add<ContentSizeFitter>();
  counter.myContentFitter->horizontalFit = ContentSizeFitter::Fit::kPreferred;
  counter.MaxDigits = 3;
  counter.MaxChildWidth = kNumberWidth;

  counter.normalIcon =
      kit::Icon(look, "shape/circle_small", 62, palette::kLeaf).At(kRight, {-42, 0});
  kit::Icon(counter.normalIcon->node(), "glyph/plus", 44);
  counter.salesIcon = kit::Icon(look, "icon/discount", 72).At(kRight, {-42, 0}).Hidden();
  counter.alertDailyGift =
      kit::Icon(look, "shape/circle_small", 32, palette::kCoral).At(kTopRight, {-10, -6}).Hidden();

  // Applied once by hand, because the event reports later changes and would leave the counter
  // without a starting orientation.
  counter.SetOrientation(ResolutionChecker::ScreenOrientation);
  ResolutionChecker::OnOrientationChanged->Add(&counter, &CurrencyUI::SetOrientation);
  return {button, counter};
}

kit::Widget<CurrencyUI> BuildPopUpCoinCounter(Node& parent) {
  const kit::AmountWidget look = kit::Counter(parent, "icon/coin");
  auto& counter = CountCoins<CurrencyUI>(look);
  counter.isSingleton = false;
  return {look, counter};
}

}  // namespace quillet
