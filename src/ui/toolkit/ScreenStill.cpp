/*
 * Copies the stage's current picture into a texture of the same size and shows it through the
 * node's image. Take finishes the new still before it touches the image, so a false return leaves
 * the earlier one in place.
 */
#include "ui/toolkit/ScreenStill.h"

#include <utility>

#include "platform/engine/Service.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Texture.h"

namespace quillet {

// Defined here, where Texture is a complete type, as the owning pointers need in order to delete
// it.
ScreenStill::ScreenStill() = default;
ScreenStill::~ScreenStill() = default;

bool ScreenStill::Take() {
  Image* image = node().Get<Image>();
  Renderer* renderer = FindService<Renderer>();
  if (!image || !renderer) return false;
  const DrawList& screen = Stage::Picture();
  const int width = static_cast<int>(screen.size.x);
  const int height = static_cast<int>(screen.size.y);
  if (width <= 0 || height <= 0) return false;
  auto still = std::make_unique<Still>();
  still->texture = std::make_unique<Texture>(width, height);
  renderer->DrawInto(*still->texture, screen);
  // Drawn from the top row down, where a sprite's picture runs from the bottom row up.
  still->sprite = {.name = "screen",
                   .size = {static_cast<float>(width), static_cast<float>(height)},
                   .texture = still->texture.get(),
                   .uv = {0, 1, 1, -1}};
  // This pointer stays good when the still changes owner below, because only the unique_ptr moves,
  // not the Still.
  image->SetSprite(&still->sprite);
  before_ = std::exchange(still_, std::move(still));
  return true;
}

double ScreenStill::IdleSeconds() const { return Time::kForever; }

void ScreenStill::OnDisabled() {
  // The image must drop the sprite before the still that holds it is freed.
  if (Image* image = node().Get<Image>()) image->SetSprite(nullptr);
  still_.reset();
  before_.reset();
}

}  // namespace quillet
