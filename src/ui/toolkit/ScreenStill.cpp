#include "ui/toolkit/ScreenStill.h"

#include <algorithm>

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
  texture_ = std::make_unique<Texture>(screen.width, screen.height);
  const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  texture_->Update({.bitmap = std::move(screen)});
  sprite_ = {.name = "screen", .size = size, .texture = texture_.get(), .uv = {0, 0, 1, 1}};
  image->SetSprite(&sprite_);
  return true;
}

double ScreenStill::IdleSeconds() const { return Time::kForever; }

void ScreenStill::OnDisabled() {
  if (Image* image = node().Get<Image>()) image->SetSprite(nullptr);
  texture_.reset();
}

}  // namespace quillet
