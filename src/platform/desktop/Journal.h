#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/Descriptor.h"
#include "platform/engine/Json.h"
#include "platform/engine/Signal.h"

namespace quillet {

// "journal.jsonl" in the data folder: one line for each call to an outside service. Itself a
// service. It rotates at 1 MB, and must be given no secret.
class Journal {
 public:
  explicit Journal(std::string folder);

  void Record(std::string_view service, std::string_view call, Json args = Json::Object());

  // Hears each line as {"time", "service", "call", "args"}.
  Signal<const Json&> onRecorded;

 private:
  // These answer why the journal cannot be written, or nothing.
  std::string Open();
  std::string Rotate();

  std::string path_;
  std::optional<Descriptor> file_;
  size_t size_ = 0;
  bool failing_ = false;
};

}  // namespace quillet
