#include "platform/desktop/LargeBuffers.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillet {

void ReturnLargeBuffersWhenFreed() {
#ifdef __GLIBC__
  // Well under a landscape or a page of sprites, well over what text and records take. A fixed
  // threshold also stops the library from raising it after each large buffer is freed.
  constexpr int kLargeBufferBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
#endif
}

}  // namespace quillet
