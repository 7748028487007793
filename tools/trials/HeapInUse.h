#pragma once

#include <cstdint>

namespace quillet::trials {

// The bytes that the program has asked for and not given back, as the allocator in use counts them:
// the address sanitizer's when it runs, whose own reserve of freed memory is not counted.
int64_t HeapInUse();

}  // namespace quillet::trials
