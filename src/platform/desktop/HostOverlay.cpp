/*
 * Puts toasts and modal windows above the game, in the host's scene. Requests wait in a queue
 * whose front belongs to the open window: Show appends one and posts an opening, OpenFirst builds
 * the window and takes the focus from the game, and Close removes it, then posts its answer and
 * the next opening. Focus and pause notices from the host are weighed against that state before
 * the game hears them.
 */
#include "platform/desktop/HostOverlay.h"

#include "platform/engine/Application.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "platform/engine/Template.h"
#include "platform/ui/Input.h"

namespace quillet {

void HostOverlay::ShowToast(const std::string& text, float seconds) {
  if (toast_) toast_->Destroy();
  if (!looks.toast) return;
  toast_ =
      Instantiate([&](Node& parent) -> Node& { return looks.toast(parent, text); }, Scenes::Host());
  // The lambda holds its own reference, so the timer ends this toast and not a later one that has
  // taken its place in toast_.
  toast_->Add<Component>().StartRoutine(
      After(RealSeconds(seconds), [toast = toast_] { toast->Destroy(); }));
}

void HostOverlay::ShowDialog(HostDialog dialog, Answer answer) {
  const auto window = [this, dialog](Node& parent, Answer close) -> Node& {
    return looks.dialog ? looks.dialog(parent, dialog, std::move(close)) : parent;
  };
  Show({.name = dialog.name, .window = window}, std::move(answer));
}

void HostOverlay::Show(Visit visit, Answer answer) {
  requests_.push_back({std::move(visit), std::move(answer)});
  OpenSoon();
}

// Whoever asks must not lose focus in the middle of the call.
void HostOverlay::OpenSoon() {
  PostToMainThread([self = Ref(this)] {
    // Two calls to Show in a row post two openings. The first opens a window, and the second finds
    // it there and does nothing.
    if (self && !self->HasWindow() && !self->requests_.empty()) self->OpenFirst();
  });
}

void HostOverlay::OpenFirst() {
  const Visit visit = requests_.front().visit;
  window_ = Scenes::Host().AddChild(visit.name);
  Input::CancelAll();
  // Made before the game hears that it has lost the focus: a window may keep a picture of the
  // screen as the player saw it, and the game may put its screen away then.
  const Answer close = [this, window = window_](int choice) {
    // Close acts on whatever window is open, so a late call from a window already gone must not
    // reach it and close the next one.
    if (window) Close(choice);
  };
  Instantiate([&](Node& parent) -> Node& { return visit.window(parent, close); }, *window_);
  Application::NotifyFocus(false);
  UpdatePause();
}

void HostOverlay::Close(int choice) {
  if (!HasWindow()) return;
  // Cleared before the node is destroyed, so a Close made during the teardown finds no window and
  // returns.
  std::exchange(window_, nullptr)->Destroy();
  // The answer still lives in the queue here. Binding copies it, so the pop below cannot take it
  // away.
  if (const Answer& answer = requests_.front().answer) {
    PostToMainThread(std::bind_front(answer, choice));
  }
  requests_.pop_front();
  OpenSoon();
  UpdatePause();
  Application::NotifyFocus(true);
}

std::vector<std::string> HostOverlay::OpenWindows() const {
  if (!HasWindow()) return {};
  return {window_->Name()};
}

void HostOverlay::PressBackKey() {
  if (!HasWindow()) return Input::PressBackKey();
  const auto allowsBack = requests_.front().visit.allowsBack;
  if (!allowsBack || allowsBack()) Close(kDismissed);
}

void HostOverlay::SetFocused(bool focused) {
  if (!HasWindow()) Application::NotifyFocus(focused);
}

void HostOverlay::SetMinimised(bool minimised) {
  minimised_ = minimised;
  UpdatePause();
}

void HostOverlay::UpdatePause() {
  // Either reason is enough: restoring a minimised host leaves the game paused while a window that
  // pauses it is open.
  Application::NotifyPause(minimised_ || (HasWindow() && requests_.front().visit.pausesGame));
}

}  // namespace quillet
