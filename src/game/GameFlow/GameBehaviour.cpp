/*
 * Settles on a settings record in order of preference: the one already set, the one in the
 * resources, or one with default values.
 */
#include "game/GameFlow/GameBehaviour.h"

#include "platform/engine/Resources.h"

namespace quillet {

const GameBehaviour& GameBehaviour::Current() {
  if (!*gameBehaviour) gameBehaviour = Resources::Load<GameBehaviour>(kResourceName);
  if (!*gameBehaviour) gameBehaviour = std::make_shared<GameBehaviour>();
  return **gameBehaviour;
}

}  // namespace quillet
