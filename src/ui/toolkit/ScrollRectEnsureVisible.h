#pragma once

#include <functional>

#include "platform/engine/Curve.h"
#include "platform/engine/Node.h"

namespace quillet {

class ScrollView;

// Centres the scroll view on its node on an item, and tells how near each item is to the centre.
class ScrollRectEnsureVisible : public Component {
 public:
  bool _LockX = true;
  bool _LockY = false;
  Ref<Node> _MaskTransform;
  float alphaMaskSize = 1;  // world units from the centre at which nearness reaches 0
  quillet::Curve Curve;

  void CenterOnItem(const Node& target);
  // Visits every child of the content but the first and the last, which are spacers.
  void CheckAlpha(const std::function<void(int index, Node& child, float value)>& doForThisChild);

  void OnCreated() override;

 private:
  Routine HoldStill();

  Ref<ScrollView> mScrollRect;
  Ref<Node> mContent;
};

}  // namespace quillet
