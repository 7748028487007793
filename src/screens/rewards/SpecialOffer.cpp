/*
 * Builds the special offer dialog: two rows of three reward tiles over a continue button. Tiles
 * and button stay shrunk until their "active" boolean is set, and report back to their own
 * component when they have sprung up. The popup finds a tile through SlatesDic, by its currency.
 */
#include "meta/shop/SpecialOfferPopUp.h"
#include "screens/rewards/RewardLooks.h"
#include "screens/rewards/RewardScreens.h"

namespace quillet {
namespace {

// Three tiles and two gaps take 3 * 250 + 2 * 26 = 802 of the row's 860, so a fourth would not
// fit. A currency may stand in one row only, as a second tile would replace the first in
// SlatesDic.
Node& AddRow(Node& rows, SpecialOfferPopUp& popUp, std::initializer_list<const char*> currencies) {
  Node& row = kit::Row(rows, 26).Sized({860, kSlateSize.y});
  for (const char* currency : currencies) {
    Node& tile = row.AddChild(currency).Sized(kSlateSize);
    auto& slate = tile.Add<SpecialOffer_Reward_Slate>();
    FillSlate(slate, tile);
    slate.myAnimator = Entrance(tile, "active", [&slate] { slate.ANIMATOR_OPEN_ANIM_FINISHED(); });
    popUp.SlatesDic[currency] = slate;
  }
  return row;
}

SpecialOfferPopUp_Animator_Controller& AddMainButton(Node& card, SpecialOfferPopUp& popUp) {
  const auto button = kit::Button(card, "Continue", "<CONTINUE>")
                          .At(kBottom, {0, 130})
                          .OnClick(popUp, &SpecialOfferPopUp::ClosePopUp);
  auto& control = button.node().Add<SpecialOfferPopUp_Animator_Controller>();
  // Set before the entrance is made, because the entrance's end plays this shine.
  control.ShineAnim = ShineOver(*button.face);
  control.myAnim = Entrance(button, "active", [&control] {
    control.ANIMATOR_PLAY_SHINE_ANIMATION();
    control.ANIMATOR_OPEN_FINISHED();
  });
  return control;
}

}  // namespace

Node& BuildSpecialOfferPopUp(Node& parent) {
  kit::DialogFrame dialog = kit::Dialog(parent, "SpecialOfferPopUp", Layer::kSpecialOffer,
                                        "<SPECIAL_OFFER>", {940, 1040}, palette::kPlum);
  auto& popUp = dialog.root.Add<SpecialOfferPopUp>();
  popUp.AnimPanel = dialog.panel;
  dialog.close.OnClick(popUp, &SpecialOfferPopUp::ClosePopUp);

  // The well ends 800 below the card's top, which leaves 240 for the button under it.
  Node& well = kit::Well(dialog.card, {860, 690}).At(kTop, {0, -455});
  Node& rows = kit::Column(well, 30).Stretch();
  using R = RewardData;
  popUp.TopRow = AddRow(rows, popUp, {R::COINS_CURR_KEY, R::BOOSTER_CURR_KEY, R::BEES_CURR_KEY});
  popUp.BottomRow =
      AddRow(rows, popUp, {R::HINTS_CURR_KEY, R::BULLSEYE_CURR_KEY, R::ROCKET_CURR_KEY});
  popUp.mainButton = AddMainButton(dialog.card, popUp);
  return dialog.root;
}

}  // namespace quillet
