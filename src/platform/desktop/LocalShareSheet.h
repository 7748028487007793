#pragma once

#include "platform/services/ShareSheet.h"

namespace quillet {

// A dialog that offers to copy the text, and says where the picture is.
class LocalShareSheet : public ShareSheet {
 public:
  explicit LocalShareSheet(bool usesClipboard) : usesClipboard_(usesClipboard) {}

  void Open(const Content& content) override;

 private:
  bool usesClipboard_;
};

}  // namespace quillet
