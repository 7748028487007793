#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Signal.h"

namespace quillet {

// A small system dialog. A text in angle brackets is a translation key.
struct HostDialog {
  std::string name;  // as the driver lists it among the popups
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // each node is named "Button" and its index
};

// What the desktop shows in the place of a phone's own windows: toasts, dialogs and ads. They live
// in the host's scene, above the game. Itself a service.
class HostOverlay : public Object {
 public:
  static constexpr int kDismissed = -1;
  using Answer = std::function<void(int choice)>;
  // Builds a window with its own overlay canvas, which calls `close` once with the player's choice.
  using Window = std::function<Node&(Node& parent, Answer close)>;

  // The looks come from the game, so that they match it and are translated.
  struct Looks {
    std::function<Node&(Node& parent, const std::string& text)> toast;
    std::function<Node&(Node& parent, const HostDialog& dialog, Answer close)> dialog;
  };
  Looks looks;

  // Takes neither focus nor input.
  void ShowToast(const std::string& text, float seconds);
  // Answers the index of the button, or kDismissed for the back key.
  void ShowDialog(HostDialog dialog, Answer answer);

  struct Visit {
    std::string name;
    Window window;
    bool pausesGame = false;
    // Asked on the back key; when it is absent or says yes, the window closes with kDismissed.
    std::function<bool()> allowsBack;
  };
  // Like leaving the app: focus is lost until the window closes. Then the answer is posted to the
  // main thread, and focus returns before the game hears it. Visits wait for one another.
  void Show(Visit visit, Answer answer);

  // Closes the open window, if there is one, as the player would.
  void Close(int choice);

  // For the host, whose own notices reach the game through here.
  bool HasWindow() const { return window_ != nullptr; }
  std::vector<std::string> OpenWindows() const;
  void PressBackKey();
  void SetFocused(bool focused);
  void SetMinimised(bool minimised);

 private:
  struct Request {
    Visit visit;
    Answer answer;
  };

  void OpenSoon();
  void OpenFirst();
  void UpdatePause();

  std::deque<Request> requests_;  // the first is the open one
  Ref<Node> window_;
  Ref<Node> toast_;
  bool minimised_ = false;
};

}  // namespace quillet
