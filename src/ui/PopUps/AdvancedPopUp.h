#pragma once

#include "platform/engine/Component.h"
#include "ui/PopUps/FreshCardGuard.h"

namespace quillet {

// The base of the named full-screen popups. One sits on the root of its template, beside a canvas,
// and is open for as long as that node is active. Each is enabled once at start-up, unseen, so its
// hooks must be safe before the rest of the game exists.
class AdvancedPopUp : public Component, public FreshCardGuard {
 public:
  bool AndroidBackClosable = false;

  // Must end with the node inactive, at once or after an animation.
  virtual void ClosePopUp() = 0;
  // Called at every opening, once the node is active.
  virtual void InitializePopUp() = 0;
};

}  // namespace quillet
