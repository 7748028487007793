/*
 * Lets the base class fit the node first, then clamps the resulting size on that axis.
 */
#include "ui/toolkit/ContentSizeFitterEx.h"

namespace quillet {

void ContentSizeFitterEx::ApplyLayout(Axis axis) {
  ContentSizeFitter::ApplyLayout(axis);
  // The minimum is applied last, so it wins if it exceeds the maximum.
  node().SetSize(axis, std::max(sizeMin[axis], std::min(node().SizeDelta()[axis], sizeMax[axis])));
}

}  // namespace quillet
