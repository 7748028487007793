#pragma once

#include "platform/engine/Node.h"

namespace quillet {

class Canvas;
class MapLine;

// One page of the map: a canvas in the world, with a background, a path and some tiles.
class TileCanvas : public Component {
 public:
  Ref<Node> MoneyPositionRT;  // where coins fly to
  // Looked up when unset: the background is the child "Image".
  Ref<Canvas> myMainCanvas;
  Ref<Canvas> myBackgroundImageCanvas;
  Ref<MapLine> myMapLine;

  bool HasThisTile(int tileIndex) const;
  void UpFrontThisCanvas() { SetOrders(52, 50); }
  void PutBackThisCanvas() { SetOrders(6, 4); }
  void RedrawLine() const;

  void OnEnabled() override;

 private:
  void SetOrders(int page, int background);
};

}  // namespace quillet
