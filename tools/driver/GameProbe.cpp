/*
 * Answers questions about the running game for the driver: whether the wheel takes a trace, which
 * popups are open to the player, how opaque the parts of a card are, and where a word's letters
 * lie. What can be seen or tapped is judged from the stage's items and from what a press would
 * hit, not from the game's flags alone. The opacity functions share MostOpaque and differ in the
 * nodes they count, and Popups builds on Shows and TakesTaps. An answer holds only for the moment
 * it is asked.
 */
#include "driver/GameProbe.h"

#include <algorithm>
#include <set>

#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/AccentsDictionary.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/LevelSession.h"
#include "game/level/wheel/SingleLetter.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Stage.h"
#include "ui/PopUps/PopUp_Template.h"

namespace quillet::GameProbe {

bool Playable() {
  const auto letters = FindComponents<SingleLetter>();
  if (letters.empty() || !SingleLetter::CanDrag || PopUp_Template::IsAnyPopUpActive()) return false;
  // The flags can allow a drag while something still covers the wheel, so this asks what a press
  // on the first letter would reach. That letter stands for the whole wheel.
  const Node* target = PressTargetAt(Stage::ScreenPosition(letters.front()->node()));
  return target && target->IsWithin(letters.front()->node());
}

namespace {

constexpr float kFaintest = 0.02f;

bool OnScreen(const Stage::Item& item) {
  // A zero determinant means that the graphic is squeezed to a line or a point, with no area to
  // show.
  if (item.toScreen.Determinant() == 0) return false;
  return !Stage::ScreenRect(item.graphic->node()).Intersection(item.clip).Empty();
}

bool IsButton(const Node& node) {
  return std::ranges::any_of(node.GetAll<PressHandler>(), &PressHandler::IsButton);
}

bool TakesTapAt(const Stage::Item& item, const Node& within) {
  if (!item.hittable || !OnScreen(item)) return false;
  // Tries the centre of the part that shows, not of the whole graphic: one 100 wide, clipped to
  // its left 40, is tried at 20. If something else lies on top there, the target is outside
  // `within` and the answer is no.
  const Rect shown = Stage::ScreenRect(item.graphic->node()).Intersection(item.clip);
  const Node* target = PressTargetAt(shown.Centre());
  return target && target->IsWithin(within) && IsButton(*target);
}

// Whether that graphic's node lies under a node of that name within the card, itself too.
bool Under(const Node& node, const Node& card, std::string_view name) {
  // Stops short of the card, so the card's own name never counts.
  for (const Node* at = &node; at && at != &card; at = at->Parent()) {
    if (at->Name() == name) return true;
  }
  return false;
}

// By the groups over each graphic, and by its own colour unless only how far it stands is asked.
template <typename Counts>
float MostOpaque(const Node& node, Counts counts, bool ownColour = true) {
  float most = 0;
  for (const Stage::Item& item : Stage::Items()) {
    if (!item.graphic->node().IsWithin(node) || !counts(item.graphic->node())) continue;
    // A group alpha of 0.5 over a colour alpha of 0.8 gives 0.4. The strongest graphic sets the
    // answer; they are not added up, and a card with nothing to count gives 0.
    const float alpha = item.alpha * (ownColour ? item.graphic->GetColor().a : 1);
    if (alpha > most && OnScreen(item)) most = alpha;
  }
  return most;
}

constexpr char kDimmer[] = "Dimmer";
constexpr char kLandscape[] = "BackgroundMirror";

}  // namespace

float Opacity(const Node& node) {
  return MostOpaque(node, [](const Node&) { return true; });
}

float ContentOpacity(const Node& card) {
  return MostOpaque(card, [&card](const Node& node) {
    return !Under(node, card, kDimmer) && !Under(node, card, kLandscape);
  });
}

float DimmerOpacity(const Node& card) {
  // The dimmer's own colour is left out, so a dimmer with a colour alpha of 0.6 answers 1 once its
  // groups are fully faded in, and 0.5 halfway.
  return MostOpaque(
      card, [&card](const Node& node) { return Under(node, card, kDimmer); }, /*ownColour=*/false);
}

float LandscapeOpacity(const Node& card) {
  return MostOpaque(card, [&card](const Node& node) { return Under(node, card, kLandscape); });
}

bool Shows(const Node& node) { return Opacity(node) >= kFaintest; }

bool TakesTaps(const Node& node) {
  return std::ranges::any_of(Stage::Items(), [&node](const Stage::Item& item) {
    return item.graphic->node().IsWithin(node) && TakesTapAt(item, node);
  });
}

std::vector<std::string> Popups() {
  std::vector<std::string> names;
  for (const auto& [name, node] : PopUp_Template::OpenPopUpsAndNodes()) {
    // A popup too faint to see still counts while it takes taps, as it stands in the player's way.
    // One that is neither seen nor tappable is left out, though the game holds it open.
    if (Shows(*node) || TakesTaps(*node)) names.push_back(name);
  }
  return names;
}

Json SavedProfile() { return Profile::instance() ? Profile::instance()->AsJson() : nullptr; }

Json SavedSession() {
  const GameFlow* flow = GameFlow::i();
  return flow && flow->CurrentSession ? flow->CurrentSession->AsJson() : nullptr;
}

std::vector<Vec2> WheelPath(std::string_view word) {
  // Each letter found is taken out of this list, so a word with two equal letters needs two of
  // them on the wheel.
  auto unused = FindComponents<SingleLetter>();
  std::vector<Vec2> path;
  for (const std::string& character : Unicode::Characters(Unicode::ToUpper(word))) {
    auto letter =
        std::ranges::find(unused, character, [](const auto& each) { return each->myChar; });
    // An exact match is tried first, so an accented letter goes to its own tile when there is one.
    // Only then are both sides compared by what CheckAccent makes of them.
    if (letter == unused.end()) {
      letter = std::ranges::find(
          unused, AccentsDictionary::CheckAccent(character),
          [](const auto& each) { return AccentsDictionary::CheckAccent(each->myChar); });
    }
    // One missing letter empties the whole path, which Driver::Trace reports as an error.
    if (letter == unused.end()) return {};
    path.push_back(Stage::ScreenPosition((*letter)->node()));
    unused.erase(letter);
  }
  return path;
}

std::vector<std::string> BonusWords() {
  const GameFlow* flow = GameFlow::i();
  if (!flow || !flow->CurrentSession) return {};
  const LevelSession& session = *flow->CurrentSession;
  std::vector<std::string> wheel = Unicode::Characters(session.MainWord_Shuffled);
  // next_permutation visits every arrangement only when it starts from the sorted one; it reports
  // false when it wraps round to that again.
  std::ranges::sort(wheel);
  // The same beginning comes up many times: with six different letters there are 720 arrangements,
  // and each start of three letters turns up in 6 of them. The set keeps one of each, in order.
  std::set<std::string> words;
  do {
    for (size_t length : {3, 4}) {
      // The lengths rise, so once one is too long the rest are as well.
      if (length > wheel.size()) break;
      const auto end = wheel.begin() + static_cast<std::ptrdiff_t>(length);
      const std::string word = Strings::Join(std::vector<std::string>(wheel.begin(), end), "");
      if (DBReader::IsHidden(word) && !session.FindDataWord(word)) words.insert(word);
    }
  } while (std::ranges::next_permutation(wheel).found);
  return {words.begin(), words.end()};
}

}  // namespace quillet::GameProbe
