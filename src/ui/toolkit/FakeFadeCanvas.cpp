/*
 * Keeps one singleton cover per run within reach of i(). A canvas claims the slot on creation, or
 * i() finds it earlier by searching.
 */
#include "ui/toolkit/FakeFadeCanvas.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Image.h"

namespace quillet {
namespace {
PerRun<Ref<FakeFadeCanvas>> instance;
}

FakeFadeCanvas* FakeFadeCanvas::i() {
  if (*instance) return *instance;
  // With several candidates, the last one found takes the slot.
  for (Ref<FakeFadeCanvas> canvas : FindComponents<FakeFadeCanvas>()) {
    if (canvas->isSingleton) instance = canvas;
  }
  return *instance;
}

const Sprite* FakeFadeCanvas::BackgroundSprite() {
  const FakeFadeCanvas* canvas = i();
  return canvas && canvas->RealBackground ? canvas->RealBackground->GetSprite() : nullptr;
}

void FakeFadeCanvas::OnCreated() {
  if (!isSingleton) return;
  if (!*instance) instance = this;
  // An earlier i() may have stored this very canvas, so the slot is compared with it.
  if (*instance != this) return node().Destroy();
  if (DoKeepAcrossScenes) node().KeepAcrossScenes();
}

void FakeFadeCanvas::OnEnabled() {
  if (DoKeepAcrossScenes) node().KeepAcrossScenes();
}

}  // namespace quillet
