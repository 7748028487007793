/*
 * Builds the texts of a share from localized strings and the store address, and hands them to
 * Share_Template for the share sheet. Each kind of share also fires an event and lets the quests
 * check their conditions.
 */
#include "menus/share/Share.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/events/ServiceEvents.h"
#include "menus/links/Linker.h"
#include "menus/tutorials/Tutorial.h"
#include "meta/Quests/QuestManager.h"

namespace quillet {
namespace {

constexpr char kShared[] = "Share ocurred";
// Not being positive, it makes ClipToScreen take the full side from a start of 0.
constexpr int kWholeScreen = -1;

std::string GameName() { return Localization::Translate("<GAME_NAME>"); }

// A reserved example address stands for a store page that the game does not have: it is left out.
std::string StoreLinkOr(std::string fallback) {
  // The fallback serves only when there is no links component; with one, an address that is not
  // offered gives an empty string instead.
  if (!Linker::i()) return fallback;
  return Linker::Offers(&LinkerSettings::AndroidBrowserURL)
             ? Linker::i()->settings().AndroidBrowserURL
             : "";
}

void CountForQuests() {
  if (auto* quests = QuestManager::i()) quests->ValidateAllConditions("SHARE");
}

}  // namespace

void Share::DoShareTEXT() {
  const std::string name = GameName();
  const std::string link = StoreLinkOr("This link is BAD!");
  Share_Template::Share(name, name, Localization::Translate("<SHARE_TEXT>", {name, link}));
  GEvent_Share{.product = "FBShare"}.FireEvent(kShared);
  CountForQuests();
}

void Share::DoShareWithSCREENSHOT() {
  const Ref<Share> share = FindComponent<Share>();
  // The picture needs a component to run its routine, so without one nothing is shared or counted.
  if (!share) return;
  CountForQuests();
  const std::string text = Localization::Translate("<SHARE_TEXT_SS>", {StoreLinkOr("")});
  share->ShareScreenshot({}, {}, GameName(), GameName(), text, kWholeScreen, kWholeScreen, 0, 0);
  // ShareScreenshot puts its work off to the end of the frame, so this event does not wait for the
  // picture.
  GEvent_Share{.HasScreenshot = true}.FireEvent(kShared);
}

void Share::ShareText_Tutorial() {
  if (!Tutorial::IsTutorialActive(Tutorial::kShare)) return DoShareTEXT();
  Tutorial::GetTutorial(Tutorial::kShare)->FinishTutorial(DoShareTEXT);
}

}  // namespace quillet
