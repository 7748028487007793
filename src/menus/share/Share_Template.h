#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"
#include "platform/services/ShareSheet.h"

namespace quillet {

// Hands a text or a picture of the screen to the system's share sheet.
class Share_Template : public Component {
 public:
  using Nodes = std::vector<Ref<Node>>;

  // From a share until everyone has heard that the focus is back.
  static inline PerRun<bool> Sharing;

  static void Share(std::string subject, std::string title, std::string text);
  // The nodes are hidden, or shown, for the picture only. The rectangle is in pixels from the lower
  // left; a side that makes no sense is the whole screen's.
  virtual void ShareScreenshot(Nodes DeactivateObjects, Nodes ActiveObjects, std::string subject,
                               std::string title, std::string text, int Width, int Height, int x,
                               int y);

  void OnFocus(bool focused) override;
};

}  // namespace quillet
