#include "screens/level/HintButtons.h"

#include "game/level/LevelSession.h"
#include "game/level/hints/HintKinds.h"
#include "game/level/hints/UIHint.h"
#include "screens/kit/Kit.h"
#include "ui/toolkit/UIButtonNotification.h"

namespace quillet {
namespace {

// One number serves the stock and the price, and moves into whichever of the two holders shows.
void ShareNumber(const kit::LabelWidget& holder, Text& number) {
  kit::WhenResized(holder, [&number, &place = holder->node(), size = holder->Style().size] {
    number.node().SetParent(place);
    number.node().Stretch();
    number.Set(&TextStyle::size, size);
  });
}

void AddStockOrPrice(UIHint& hint, Node& body) {
  const auto stock = kit::Badge(body).Hidden();
  const auto price = kit::PriceTag(body).Hidden();
  hint.xTextObject = stock;
  hint.CoinObject = price;
  hint._hintCostText = kit::Label(body, "", stock->Style().size, kWhite).Named("Amount");
  hint._hintCostText->Set(&TextStyle::wraps, false);
  ShareNumber(stock, *hint._hintCostText);
  ShareNumber(price, *hint._hintCostText);
}

void AddSaleLook(UIHint& hint, const kit::ButtonWidget& button) {
  hint._hintsCounterText =
      kit::Badge(*button.body, palette::kCoral).At(kTopLeft, {18, -22}).Named("Sale");
  hint._sales = button.node().Add<UIButtonNotification>();
  hint._sales->background = button.face;
  hint.defaultColor = palette::kCream;
  hint.notificationColor = palette::kMint;
}

// The components sit on the place, which stays active while a locked button is hidden.
UIHint& AddHint(Node& place, const char* type, const char* sprite, HintBehaviour& behaviour) {
  auto& hint = place.Add<UIHint>();
  const auto button =
      kit::RoundButton(place, type, sprite, place.Size().x).OnClick(hint, &UIHint::Hint);
  hint.Type = type;
  hint.myBehaviour = behaviour;
  hint.myButton = button;
  hint.HintPanelObject = button;
  hint.animator = button->myAnimator;
  AddSaleLook(hint, button);
  if (hint.Type == HintTypes::kBees) {
    // Bees cost nothing: their badge counts the stock, and an empty stock shows none.
    const auto count = kit::Badge(*button.body);
    hint._hintCostText = count;
    hint.xTextObject = count;
  } else {
    AddStockOrPrice(hint, *button.body);
  }
  return hint;
}

}  // namespace

void BuildHintButtons(const LevelFrame& frame) {
  using namespace HintTypes;
  const UIHint& letter =
      AddHint(frame.hint, kHint, "icon/hint", frame.hint.Add<HintBehaviour_NormalHint>());
  frame.hint.Add<UIHint_Shake>().animator = letter.animator;

  AddHint(frame.wand, kWand, "icon/wand", frame.wand.Add<HintBehaviour_WandHint>());
  AddHint(frame.bullseye, kBullseye, "icon/bullseye",
          frame.bullseye.Add<HintBehaviour_BullseyeHint>());
  // Each of the rocket's letters has its own sound.
  AddHint(frame.rocket, kRocket, "icon/rocket", frame.rocket.Add<HintBehaviour_RocketHint>())
      .SoundAlias = "";

  auto& bees = frame.bees.Add<HintBehaviour_Bees>();
  UIHint& hive = AddHint(frame.bees, kBees, "icon/bee", bees);
  hive.NoDiscountTracker = true;
  hive._sales = nullptr;
  bees.HintAmount_text = hive._hintCostText;
}

}  // namespace quillet
