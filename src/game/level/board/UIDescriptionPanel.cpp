/*
 * Shows a word's clue in one of two forms, a fading panel or a bubble that points at the word's
 * first cell. Opening stops what is running, hides both forms, looks the clue up and then shows
 * the form asked for. A correct word or the end of the level closes whichever is open. The last
 * word shown is remembered, so that the bubble can be aimed again when the size changes.
 */
#include "game/level/board/UIDescriptionPanel.h"

#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/LevelSession.h"
#include "game/level/board/UIGridPanelController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"

namespace quillet {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kTooltipLeavingSeconds = 0.35f;

// Nothing comes back only when the session lacks the word. A word without descriptions yields the
// fixed text instead, so the caller still opens a clue for it.
std::optional<std::string> ClueFor(int wordID) {
  const auto& words = GameFlow::i()->CurrentSession->Words();
  const auto word = std::ranges::find(words, wordID, &WordData::WordID);
  if (word == words.end()) return std::nullopt;
  const auto* descriptions = NO_DBREADER::GetDescriptions(word->FullWord());
  return descriptions && !descriptions->empty() ? descriptions->front() : "SIN PISTA EN BBDD";
}

}  // namespace

bool UIDescriptionPanel::Initialize(int word, bool tooltip) {
  return i() && i()->initialize(word, tooltip);
}

bool UIDescriptionPanel::IsActive() {
  return i() && (i()->tooltipGO->ActiveSelf() || i()->descPanel->ActiveSelf());
}

void UIDescriptionPanel::OnEnabled() {
  GEvent_Controller_LevelFinishedCalled::RegisterWhileEnabled(this, &UIDescriptionPanel::Close);
  GEvent_Data_WordIsCorrect::RegisterWhileEnabled(this, &UIDescriptionPanel::Close);
}

bool UIDescriptionPanel::initialize(int word, bool tooltip) {
  if (word < 0) return false;
  // A closing that is still under way would take the new clue away.
  StopAllRoutines();
  tooltipGO->SetActive(false);
  descPanel->SetActive(false);
  const auto clue = ClueFor(word);
  // The background belongs to the panel form alone, so a bubble or a missing clue hides it,
  // including one left over from a panel whose closing was just stopped.
  ShowBackground(clue && !tooltip);
  if (!clue) return false;

  lastWordID = word;
  if (tooltip) return ShowTooltip(word, *clue);
  word1Text->SetText(*clue);
  descPanel->SetActive(true);
  StartRoutine(Fade(/*in=*/true));
  return true;
}

bool UIDescriptionPanel::ShowTooltip(int word, const std::string& clue) {
  tooltipText->SetText(clue);
  // The text has to be set before this call, because PointAt measures the bubble. It also
  // activates the tooltip, which the animator's switch below relies on.
  if (!PointAt(word)) return false;
  tooltipAnimator->SetBool("up", true);
  return true;
}

// The grid has found its new place by the next frame, and the bubble follows it there.
void UIDescriptionPanel::OnSizeChanged() {
  if (!IsActive()) return;
  StartRoutine(After(NextFrame(), [this] {
    if (tooltipGO->ActiveSelf()) PointAt(lastWordID);
  }));
}

bool UIDescriptionPanel::PointAt(int word) {
  const auto* cells = gridController ? gridController->GetWordUILetters(word) : nullptr;
  if (!cells) return false;
  // Taking the front is possible because the grid lists a word only once it has a cell for it.
  tooltipTargetRT->SetWorldPosition(cells->front()->node().WorldPosition());
  tooltipGO->SetActive(true);
  // FitBubble reads the bubble's width, which must already reflect the new text.
  Layout::ForceNow(*tooltipGO);
  FitBubble();
  return true;
}

// Centres the bubble on its target and shifts it inwards near an edge, by as much as the widest
// bubble would stick out. With a widest bubble of 400 and a margin of 15 the reach is 215. A
// target at x 100 overflows by -115, so a bubble 300 wide moves from -150 to -35. The clamp to
// between -width and 0 keeps the target within the bubble's span.
void UIDescriptionPanel::FitBubble() {
  const float width = topBubbleRT->Size().x;
  const float reach = topBubbleRT_maxWidth->Size().x / 2 + tooltipHorizontalMarging;
  const float x = tooltipTargetRT->AnchoredPosition().x;
  const float overflow = x - reach < 0 ? x - reach : std::max(0.f, x + reach - node().Size().x);
  topBubbleRT->SetAnchoredPosition({std::clamp(-width / 2 - overflow, -width, 0.f), 0});
}

void UIDescriptionPanel::Close() {
  if (tooltipGO->ActiveSelf()) {
    tooltipAnimator->SetBool("up", false);
    // The bubble stays active while its leaving animation plays, so IsActive is still true during
    // that time.
    StartRoutine(After(Seconds(kTooltipLeavingSeconds), [this] { tooltipGO->SetActive(false); }));
  }
  if (descPanel->ActiveSelf()) StartRoutine(Fade(/*in=*/false));
}

Routine UIDescriptionPanel::Fade(bool in) {
  co_await Tween(kFadeSeconds, [this, in](float t) {
    // Closing runs alpha from 1 down to 0, and the scale curve is read at alpha, so
    // close_Scale_Curve is traversed from its end to its start.
    const float alpha = in ? t : 1 - t;
    myCG->SetAlpha(alpha);
    if (bgCG) bgCG->SetAlpha(alpha);
    descPanel->SetScale((in ? open_Scale_Curve : close_Scale_Curve)(alpha));
  });
  // Only a closing goes on to hide things, and it does so after the last step, when the panel is
  // fully transparent.
  if (in) co_return;
  ShowBackground(false);
  descPanel->SetActive(false);
}

void UIDescriptionPanel::ShowBackground(bool shown) {
  if (!background) return;
  if (shown) background->SetSprite(BackgroundCanvasManager::i()->GetCurrentBackgroundSprite());
  background->node().SetActive(shown);
}

}  // namespace quillet
