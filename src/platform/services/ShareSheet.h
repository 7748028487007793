#pragma once

#include <string>

namespace quillet {

// The system's way to pass a text or a picture on. It takes the focus, and tells no result.
class ShareSheet {
 public:
  struct Content {
    std::string subject;
    std::string title;
    std::string text;
    std::string file;  // optional
  };

  virtual ~ShareSheet() = default;
  virtual void Open(const Content& content) = 0;
};

}  // namespace quillet
