/*
 * Builds the quest pop-up: a dialog with a scrolling list, two separators and a notice for when
 * the list is empty. BuildQuestPopUp wires these parts into QuestUIManager and hands it BuildRow,
 * so rows are made later, on demand, inside the list. A row is one button carrying four looks of a
 * quest stacked in the same place, and QuestSlate holds the references to them. The card's height
 * follows the height of the list.
 */
#include "meta/Quests/QuestUIManager.h"
#include "screens/kit/Kit.h"
#include "screens/progress/ProgressScreens.h"

namespace quillet {
namespace {

constexpr float kRowWidth = 860;
constexpr Vec2 kCardSize{960, 900};
constexpr Insets kListInsets{24, 128, 24, 44};

Node& AddLayout(Node& body, const char* name, Color color) {
  Node& layout = body.AddChild(name).Stretch();
  kit::Shape(layout, "shape/rounded", color)->SetBorderScale(0.7f);
  return layout;
}

// The title stretches across the row, so rightRoom must clear whatever stands at the right. In the
// counted look the progress text reaches 290 + 80 = 370 from the edge, hence 380 there.
kit::LabelWidget AddTitle(Node& layout, float rightRoom, Color color = palette::kInk) {
  return kit::Label(layout, "", 40, color).Stretch({36, 12, rightRoom, 12}).Aligned(kLeft);
}

kit::LabelWidget AddReward(Node& layout) {
  kit::Icon(layout, "icon/coin", 64).At(kRight, {-56, 0});
  return kit::Label(layout, "", 44).At(kRight, {-148, 0}).Sized({104, 60}).Aligned(kRight);
}

QuestSlate& BuildRow(Node& parent) {
  Node& root = parent.AddChild("Quest").Sized({kRowWidth, QuestSlate::kHeight});
  auto& row = root.Add<QuestSlate>();
  // The button covers the whole row and the four looks are children of its body, so a click
  // reaches QuestSlate::Click whichever look is showing.
  const auto button =
      kit::Pressable(root, "Collect", {}).Stretch().OnClick(row, &QuestSlate::Click);
  row.myButton = button;
  row.myButton->Animate_Disabled = row.myButton->sound_disabled = false;

  Node& counted = AddLayout(*button.body, "Counted", palette::kSand);
  row.Active_Progress_GO = counted;
  row.Active_Progress_TitleText = AddTitle(counted, 380);
  row.Active_Progress_ProgressText =
      kit::Label(counted, "", 40, palette::kSky).At(kRight, {-290, 0}).Sized({160, 60});
  row.Active_Progress_MoneyRewardText = AddReward(counted);

  Node& plain = AddLayout(*button.body, "Plain", palette::kSand);
  row.Active_NoProgress_GO = plain;
  row.Active_NoProgress_TitleText = AddTitle(plain, 220);
  row.Active_NoProgress_MoneyRewardText = AddReward(plain);

  Node& ready = AddLayout(*button.body, "Ready", palette::kLeaf);
  row.Collect_GO = ready;
  row.Collect_TitleText = AddTitle(ready, 400, kWhite);
  // Widening the text from 104 to 288 moves its centre from -148 to -240, which keeps its right
  // edge 96 from the side, clear of the coin.
  row.Collect_MoneyRewardText = AddReward(ready).At(kRight, {-240, 0}).Sized({288, 60});
  row.Collect_MoneyRewardText->SetColor(kWhite);

  Node& done = AddLayout(*button.body, "Done", palette::kSand.WithAlpha(0.45f));
  row.Completed_GO = done;
  row.Completed_TitleText = AddTitle(done, 120, palette::kSlate);
  kit::Icon(done, "icon/check", 60).At(kRight, {-56, 0});
  return row;
}

Node& AddSeparator(Node& list) {
  return kit::Picture(list, "shape/pill", palette::kSand).Sized({kRowWidth / 2, 8}).Hidden();
}

Node& AddEmptyNotice(Node& card) {
  Node& notice = card.AddChild("Empty").Stretch();
  kit::Icon(notice, "shape/glow", 480, palette::kHoney.WithAlpha(0.45f)).At(kCentre, {0, 120});
  kit::Icon(notice, "icon/quest", 280).At(kCentre, {0, 120});
  kit::Label(notice, "<QUESTS_EMPTY_TITLE>", 60).At(kCentre, {0, -110}).Sized({820, 84});
  kit::Label(notice, "<QUESTS_EMPTY_TEXT>", 44, palette::kSlate)
      .At(kCentre, {0, -230})
      .Sized({780, 130});
  return notice;
}

}  // namespace

Node& BuildQuestPopUp(Node& parent) {
  Node& root = kit::ScreenCanvas(parent, "QuestPopUp", Layer::kQuests);
  const kit::DialogFrame dialog =
      kit::Dialog(root, "Window", Layer::kQuests, "<MENU_QUESTS>", kCardSize, palette::kSky);
  auto& popUp = root.Add<QuestUIManager>();
  popUp.AndroidBackClosable = true;
  popUp._fadePopUp = kit::Fader(root);
  popUp.AnimPanel = dialog.panel;
  kit::ButtonWidget(dialog.close).OnClick(popUp, &QuestUIManager::ClosePopUp);

  popUp.scrollView = kit::ScrollList(dialog.card, kVertical, 18).Stretch(kListInsets);
  Node& list = *popUp.scrollView->content;
  // A short list gets a short card; the notice that there is none keeps the whole.
  kit::WhenResized(list, [&card = dialog.card, &list] {
    // The insets add 128 + 44 = 172 to the list. A list 500 high gives a card of 672; from 728 on
    // the card stays at 900 and the list scrolls.
    const float rows = list.Size().y + kListInsets.Along(kVertical);
    card.SetSize(kVertical, list.Size().y > 0 ? std::min(rows, kCardSize.y) : kCardSize.y);
  });
  // The separators share this parent with the rows, so they can stand between them in the list.
  popUp.slates.original = BuildRow;
  popUp.slates.parent = list;
  popUp.Separador1 = AddSeparator(list);
  popUp.Separador2 = AddSeparator(list);
  // The notice belongs to the card, not the list: inside the list it would add to the height, and
  // an empty list would no longer measure zero.
  popUp.EmptyNotice = AddEmptyNotice(dialog.card);
  return root;
}

}  // namespace quillet
