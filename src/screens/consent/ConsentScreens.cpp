/*
 * Builds the consent popup and the cookie notice, and hands their parts to OstrelCMP_PopUp and
 * Cookies, which receive the clicks. The popup is a kit dialog whose body holds a description and
 * a column of three answer slots; the body's size sets the card's. The notice keeps its component
 * on a root node and hides only the card beneath it.
 */
#include "screens/consent/ConsentScreens.h"

#include "DovrinLocalization/LocalizationText_Hyperlink.h"
#include "DovrinLocalization/Underline.h"
#include "menus/links/Linker.h"
#include "platform/ui/Button.h"
#include "screens/kit/Kit.h"
#include "screens/menus/WhenShown.h"
#include "services/consent/Cookies.h"
#include "services/consent/OstrelCMP_PopUp.h"

namespace quillet {
namespace {

using OstrelCMP::UI::OstrelCMP_PopUp;
using OstrelCMP::UI::PopUpInternals::CMP_PopUp_Button;

constexpr Vec2 kAnswerSize{700, 132};
constexpr float kLinkLineWidth = 0.5f;
// The order matters: AddAnswer adds one button and one label for each style, so index 1 in both of
// its lists belongs to palette::kSky.
constexpr Color kAnswerStyles[] = {palette::kLeaf, palette::kSky, palette::kStone};

// A slot holds one button per style, each stretched over the same area and calling the same
// ButtonClick. The style is thus a matter of which button is shown, and the slot keeps its 700 by
// 132 whichever it is.
CMP_PopUp_Button& AddAnswer(Node& list, int number) {
  Node& slot = list.AddChild("Slot").Sized(kAnswerSize);
  auto& answer = slot.Add<CMP_PopUp_Button>();
  answer.myLE = slot.Add<LayoutElement>().SetMin(kAnswerSize);
  for (const Color style : kAnswerStyles) {
    const auto button = kit::Button(slot, "Answer" + std::to_string(number), "", style)
                            .Stretch()
                            .OnClick(answer, &CMP_PopUp_Button::ButtonClick);
    answer.button1StyleGo.push_back(button);
    // Pushed together with the button above, so that one index finds both a style's button and its
    // text.
    answer.button1Text.push_back({.locText = button.label});
  }
  return answer;
}

// As high as its text and its buttons; the card follows it. A wide screen has it wider.
Node& AddBody(Node& card) {
  LinearLayout& stack = *kit::Column(card, 44);
  stack.controlWidth = stack.expandWidth = stack.controlHeight = true;
  stack.padding = {64, 150, 64, 36};  // the card's top lies under the ribbon
  Node& body = stack.node();
  body.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::kPreferred;
  // Only the width is set on a turn; the fitter then works out the height for it, and the card
  // takes both. The padding of 64 on each side leaves 940 - 128 = 812 in portrait, enough for an
  // answer of 700, and 1480 - 128 = 1352 in landscape.
  kit::WhenTurned(body,
                  [&body](bool landscape) { body.SetSize(kHorizontal, landscape ? 1480 : 940); });
  kit::WhenResized(body, [&card, &body] { card.SetSize(body.Size()); });
  return body;
}

// A consent text may link to a policy, with "<url=address>words</url>".
LocalizationText& AddDescription(Node& body) {
  auto& text = body.AddChild("Description").Add<LocalizationText_Hyperlink>();
  // The text may shrink from 44 down to 20.
  text.SetStyle({.size = 44, .leastSize = 20});
  text.SetColor(palette::kInk);
  text.lineWidth = kLinkLineWidth;
  text.OnClickSound = "click";
  return text;
}

kit::ButtonWidget AddLink(Node& parent, std::string name, std::string text) {
  const auto link = kit::Pressable(parent, std::move(name), {124, 104});
  Node& label = kit::Label(*link.body, std::move(text), 38, palette::kSky).Stretch();
  label.Add<Underline>().lineWidth = kLinkLineWidth;
  return link;
}

}  // namespace

Node& BuildConsentPopUp(Node& parent) {
  kit::DialogFrame dialog = kit::Dialog(parent, "CMPPopUp", Layer::kConsent, "", {}, palette::kSky);
  auto& popUp = dialog.root.Add<OstrelCMP_PopUp>();
  // The dimmer is found by its name in the kit's dialog, so a tap beside the card reaches the
  // popup too.
  dialog.root.Find("Dimmer")->Add<Button>().onClick.Add(&popUp, &OstrelCMP_PopUp::BackgroundClick);
  popUp.AnimPanel = dialog.panel;
  popUp.titleText.locText = dialog.title;
  popUp.closeButton = dialog.close.OnClick(popUp, &OstrelCMP_PopUp::CloseButtonClick);

  popUp.fullPanel = AddBody(dialog.card);
  popUp.descriptionText.locText = AddDescription(*popUp.fullPanel);
  popUp.ButtonPanelVLG = kit::Column(*popUp.fullPanel, 24);
  popUp.ButtonPanelVLG->alignment = kTop;
  Node& answers = popUp.ButtonPanelVLG->node();
  popUp.ButtonPanelLE = answers.Add<LayoutElement>();
  // The slots are added in the order of their numbers, so Buttons[0] is the top one, named with 1.
  for (const int number : {1, 2, 3}) popUp.Buttons.push_back(AddAnswer(answers, number));
  return dialog.root;
}

Node& BuildCookieNotice(Node& parent) {
  // Over the version line at the foot of a tall screen, and above a wide one's logo.
  Node& root = parent.AddChild("Cookies").At(kBottom, {0, 160}).Sized({1000, 168});
  kit::PlaceInLandscape(root, kTop, {0, -100}, 0.85f);
  auto& cookies = root.Add<Cookies>();
  Node& card = kit::Card(root, {}).Stretch().Hidden();
  cookies.CookiesGO = card;

  // The right inset keeps the words off the link and the close button, leaving them 1000 - 40 -
  // 290 = 670. A wider link needs a larger inset.
  kit::Label(card, "<COOKIES_NOTICE>", 36).Stretch({40, 14, 290, 26}).Aligned(kLeft);
  Node& more = AddLink(card, "CookiesInfo", "<COOKIES_MORE>")
                   .At(kRight, {-212, 6})
                   .OnClick(cookies, &Cookies::OpenCookiesURL)
                   .node();
  // Shown only once its address is a real one.
  WhenShown(card, [&more](bool shown) {
    // Asked at each showing instead of once while building, so the answer is a fresh one. Hiding
    // needs no work, as the link goes with its card.
    if (shown) more.SetActive(Linker::Offers(&LinkerSettings::CookiesAndroid));
  });
  kit::CloseButton(card)
      .Named("CloseCookies")
      .At(kRight, {-88, 6})
      .OnClick(cookies, &Cookies::CloseCookies);
  return root;
}

}  // namespace quillet
