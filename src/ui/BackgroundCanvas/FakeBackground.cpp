/*
 * Copies the pictures and the fade that BackgroundCanvas publishes in its static fields onto this
 * node's own images, at each Update. Enabling runs the same copy at once, so an old picture is not
 * shown until the next one.
 */
#include "ui/BackgroundCanvas/FakeBackground.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"

namespace quillet {

void FakeBackground::OnEnabled() { Update(); }

void FakeBackground::Update() {
  FillReferences();
  if (!currentBackground) return;
  currentBackground->SetSprite(BackgroundCanvas::CurrentBackground);

  // Without a second image and its group, the mirror still follows the picture but shows no fade.
  if (!transitionBackground || !transitionCG) return;
  transitionBackground->node().SetActive(BackgroundCanvas::InTransition);
  if (!BackgroundCanvas::InTransition) return;
  transitionBackground->SetSprite(BackgroundCanvas::CurrentTransitionBackground);
  transitionCG->SetAlpha(BackgroundCanvas::TransitionAlpha);
}

void FakeBackground::FillReferences() {
  if (!currentBackground || !transitionBackground) {
    const std::vector<Ref<Image>> images = node().GetAllInChildren<Image>();
    // Only references still unset are filled, in the order the images are found.
    if (!currentBackground && !images.empty()) currentBackground = images[0];
    if (!transitionBackground && images.size() > 1) transitionBackground = images[1];
  }
  if (!transitionCG && transitionBackground) {
    transitionCG = transitionBackground->node().Get<CanvasGroup>();
  }
}

}  // namespace quillet
