#pragma once

namespace quillet {

// Has the C library give each large buffer back to the system once it is freed. Pictures are
// decoded on threads of their own, each with its own heap, and by default those heaps keep what
// the pictures took: a new landscape every few levels would grow the game without end.
void ReturnLargeBuffersWhenFreed();

}  // namespace quillet
