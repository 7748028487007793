/*
 * Picks the theme's picture and puts it on the background, at once or by a fade on a second image
 * above it. Check waits for the profile, ChangeBG asks GetSprite for the picture and either shows
 * it or queues it, and RunTransitions works through the queue one fade at a time. What is on show
 * is also written to static fields, which the mirrors read.
 */
#include "ui/BackgroundCanvas/BackgroundCanvas.h"

#include "foundation/events/GameFlowEvents.h"
#include "foundation/persistence/Profile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"

namespace quillet {
namespace {

PerRun<bool> IsFirstTransitionDone;
PerRun<const Sprite*> LastPickedSprite;

bool ProfileIsNew() {
  // A missing profile counts as not new, so Check does not wait for one.
  const Profile* profile = Profile::instance();
  return profile && profile->NewProfile;
}

}  // namespace

void BackgroundCanvas::OnCreated() {
  if (!dontDestroyOnLoad) return;
  node().KeepAcrossScenes();
  GEvent_GF_SceneChange::RegisterListener(this, [this](const GEvent_GF_SceneChange& change) {
    // A canvas kept across scenes is not enabled anew with each scene, so it needs this event to
    // refresh.
    if (change.sceneName == "Game") Check();
  });
}

void BackgroundCanvas::OnEnabled() {
  Check();
  if (!background) return;
  // Check may have changed nothing, as when there is no manager yet; the mirrors then get the
  // picture the image already had.
  CurrentBackground = background->GetSprite();
  background->SetEnabled(background->GetSprite());  // an image without a picture is plain white
}

// Deactivation ends the fade, and the mirrors must not go on showing it.
void BackgroundCanvas::OnDisabled() {
  // The flag is shared by all canvases, so only one with a fade of its own under way may clear it.
  if (transitionTo) InTransition = false;
  transitionTo = nullptr;
  queue_.clear();
  StopAllRoutines();
}

void BackgroundCanvas::Check() {
  if (backgroundTransition && !isInTransition()) backgroundTransition->node().SetActive(false);
  if (!background || BackgroundCanvasManager::isInstanceNull()) return;
  if (!ProfileIsNew()) return ChangeBG();
  StartRoutine(After(Until([] { return !ProfileIsNew(); }), [this] { ChangeBG(); }));
}

void BackgroundCanvas::ChangeBG() {
  const Sprite* picture = GetSprite();
  if (!picture) return;
  if (InstantChange || !backgroundTransition || !canvasGroupTransition) return Show(picture);
  if (picture == background->GetSprite() || picture == transitionTo) return;
  queue_.push_back(picture);
  // A running routine picks up the new entry itself; a second one would fade on the same image.
  if (!isInTransition()) StartRoutine(RunTransitions());
}

const Sprite* BackgroundCanvas::GetSprite() const {
  // Before any canvas has picked a picture, a copying canvas asks the manager itself. It does not
  // record that pick, so the shared value comes only from canvases that do not copy.
  if (CopiesLastSprite && *LastPickedSprite) return LastPickedSprite;
  const BackgroundCanvasManager* manager = BackgroundCanvasManager::i();
  const Sprite* picture = manager ? manager->GetCurrentBackgroundSprite() : nullptr;
  if (!CopiesLastSprite) LastPickedSprite = picture;
  return picture;
}

void BackgroundCanvas::Show(const Sprite* picture) {
  background->SetSprite(picture);
  background->SetEnabled(true);
  CurrentBackground = picture;
  if (backgroundTransition) backgroundTransition->node().SetActive(false);
}

Routine BackgroundCanvas::RunTransitions() {
  InTransition = true;
  // The target is cleared after each fade, so isInTransition turns false once the queue is empty.
  for (; !queue_.empty(); transitionTo = nullptr) {
    transitionTo = queue_.front();
    queue_.pop_front();
    co_await _transitionTo(transitionTo);
  }
  InTransition = false;
}

Routine BackgroundCanvas::_transitionTo(const Sprite* picture) {
  // By default the first fade takes 0.5 seconds and later ones 2. The flag is shared, so one
  // canvas's first fade uses it up for the run.
  const bool first = DoFirstTransition && !IsFirstTransitionDone;
  CurrentTransitionBackground = picture;
  backgroundTransition->SetSprite(picture);
  backgroundTransition->node().SetActive(true);
  co_await Tween(first ? firstTransitionDuration : transitionDuration,
                 [this](float progress) { SetTransitionAlpha(progress); });
  co_await NextFrame();

  // The lower image takes the picture before the upper one is hidden, so the old picture does not
  // flash up between them.
  Show(picture);
  SetTransitionAlpha(0);
  if (DoFirstTransition) IsFirstTransitionDone = true;
}

void BackgroundCanvas::SetTransitionAlpha(float alpha) {
  canvasGroupTransition->SetAlpha(alpha);
  TransitionAlpha = alpha;
}

}  // namespace quillet
