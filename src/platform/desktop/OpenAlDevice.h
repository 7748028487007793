#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/services/SoundDevice.h"

namespace quillet {

class OpenAlMixer;

// Sound through OpenAL. A thread of its own opens the device and decodes, so no frame ever waits
// for either. It follows the game's pauses. Without a device it stays silent.
class OpenAlDevice : public SoundDevice, public Object {
 public:
  OpenAlDevice();
  ~OpenAlDevice() override;

  Voice Play(const std::string& file, Tuning tuning) override;
  void Tune(Voice voice, Tuning tuning) override;
  void Stop(Voice voice) override;

 private:
  using Order = std::function<void(OpenAlMixer&)>;

  void SetPaused(bool paused);
  void Send(Order order);
  void Work(const std::stop_token& stop);

  Voice lastVoice_ = 0;
  std::mutex lock_;
  std::condition_variable_any ordered_;
  std::vector<Order> orders_;
  std::jthread worker_;  // started by the first order
};

}  // namespace quillet
