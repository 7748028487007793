/*
 * Shows or hides the background node when one is set; the component offers itself as the instance
 * on creation.
 */
#include "ui/BackgroundCanvas/BG_Controller.h"

#include "ui/toolkit/FirstInstance.h"

namespace quillet {
namespace {
FirstInstance<BG_Controller> instance;
}

BG_Controller* BG_Controller::i() { return instance.Find(); }

void BG_Controller::OnCreated() { instance.Offer(this); }

void BG_Controller::SetActive(bool active) {
  if (BG) BG->SetActive(active);
}

}  // namespace quillet
