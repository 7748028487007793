#include "platform/desktop/LargeBuffers.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillet {
namespace {

// Well under a landscape or a page of sprites, well over what text and records take.
constexpr int kLargeBufferBytes = 1 << 20;

}  // namespace

void ReturnLargeBuffersWhenFreed() {
#ifdef __GLIBC__
  // A fixed threshold also stops the library from raising it after each large buffer is freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
#endif
}

}  // namespace quillet
