#include "ui/toolkit/ScreenStill.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Service.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Texture.h"

namespace quillet {

ScreenStill::ScreenStill() = default;
ScreenStill::~ScreenStill() = default;

bool ScreenStill::Take() {
  Image* image = node().Get<Image>();
  Renderer* renderer = FindService<Renderer>();
  if (!image || !renderer) return false;
  Bitmap screen = renderer->Capture(Stage::Picture());
  if (screen.width <= 0 || screen.height <= 0) return false;
  // A capture runs from the top row down, and a sprite's picture from the bottom row up.
  const size_t row = static_cast<size_t>(screen.width) * Bitmap::kChannels;
  for (int top = 0, bottom = screen.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(screen.pixels.begin() + top * row, screen.pixels.begin() + (top + 1) * row,
                     screen.pixels.begin() + bottom * row);
  }
  auto still = std::make_unique<Still>();
  still->texture = std::make_unique<Texture>(screen.width, screen.height);
  const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  still->texture->Update({.bitmap = std::move(screen)});
  still->sprite = {
      .name = "screen", .size = size, .texture = still->texture.get(), .uv = {0, 0, 1, 1}};
  image->SetSprite(&still->sprite);
  before_ = std::exchange(still_, std::move(still));
  return true;
}

double ScreenStill::IdleSeconds() const { return Time::kForever; }

void ScreenStill::OnDisabled() {
  if (Image* image = node().Get<Image>()) image->SetSprite(nullptr);
  still_.reset();
  before_.reset();
}

}  // namespace quillet
