/*
 * Finds a clip's sound file and opens it for its length alone; the clip then keeps the path, not
 * the samples.
 */
#include "platform/media/AudioClip.h"

#include <fmt/core.h>

#include "platform/engine/Resources.h"
#include "platform/media/VorbisFile.h"

namespace quillet {

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view name) {
  const auto file = Resources::Locate(fmt::format("sound/{}.ogg", name));
  if (!file) return nullptr;
  return std::make_shared<AudioClip>(std::string(name), VorbisFile(*file).Seconds(), *file);
}

void JsonForm<std::shared_ptr<AudioClip>>::Read(const Json& json,
                                                std::shared_ptr<AudioClip>& clip) {
  // An empty name reads as no clip, which is how Write puts a null one.
  clip = json.AsString().empty() ? nullptr : Resources::Load<AudioClip>(json.AsString());
}

}  // namespace quillet
