#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Record.h"

namespace quillet {

// A sound, "sound/<name>.ogg", loaded by Resources::Load. Only the sound device decodes it.
class AudioClip {
 public:
  // Without a file it is that many seconds of silence.
  AudioClip(std::string name, float length, std::string file = {})
      : name_(std::move(name)), length_(length), file_(std::move(file)) {}
  static std::shared_ptr<AudioClip> LoadResource(std::string_view name);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }  // seconds
  const std::string& File() const { return file_; }

 private:
  std::string name_;
  float length_;
  std::string file_;
};

// A clip in a settings record is its name.
template <>
struct JsonForm<std::shared_ptr<AudioClip>> {
  static Json Write(const std::shared_ptr<AudioClip>& clip) { return clip ? clip->Name() : ""; }
  static void Read(const Json& json, std::shared_ptr<AudioClip>& clip);
};

}  // namespace quillet
