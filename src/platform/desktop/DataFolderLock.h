#pragma once

#include <string>

#include "platform/desktop/Descriptor.h"

namespace quillet {

// Keeps other running copies out of a data folder, which it makes if need be. The system lets go
// of the lock when the process dies, so a crash leaves none behind.
class DataFolderLock {
 public:
  // Throws a FileError, with one clear line, when the folder is held or cannot be written.
  explicit DataFolderLock(const std::string& folder);

 private:
  Descriptor folder_;
};

}  // namespace quillet
