/*
 * Draws the underlines when enabled and again after each translation. Both ways lead through
 * TranslateListener, which puts Redraw off to the end of the frame and lets further calls share
 * the one that is pending.
 */
#include "DovrinLocalization/Underline.h"

#include "DovrinLocalization/LinkLine.h"

namespace quillet {

void Underline::OnEnabled() {
  text = node().Get<LocalizationText>();
  if (!text) return;
  text->OnTranslated.AddWhileEnabled(this, &Underline::TranslateListener);
  TranslateListener();
}

void Underline::TranslateListener() {
  if (!pendingUpdate_) pendingUpdate_ = StartRoutine(After(EndOfFrame(), [this] { Redraw(); }));
}

void Underline::Redraw() {
  // TranslateListener can be called from outside even when OnEnabled found no text.
  if (!text) return;
  node().DestroyChildren();
  const Color color = useCustomColor ? customColor : text->GetColor();
  for (const LinkLine& line : LinkLine::Of(text->GetLayout())) {
    line.Draw(node().AddChild("Underline"), lineWidth, lineSprite, color);
  }
}

}  // namespace quillet
