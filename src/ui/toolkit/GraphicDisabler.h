#pragma once

#include <vector>

#include "foundation/utils/Singleton.h"

namespace quillet {

class Graphic;

// Switches every graphic on its node's active subtree, so that hidden content is neither drawn nor
// hit.
class GraphicDisabler : public SingletonNonPersistant<GraphicDisabler> {
 public:
  void SetGraphics(bool active);
  void RegenerateList();
  void RegisterGraphics(const Node& go);  // lasts until the list is next regenerated

 private:
  std::vector<Ref<Graphic>> graphics_;
};

}  // namespace quillet
