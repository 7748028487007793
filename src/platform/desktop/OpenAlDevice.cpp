/*
 * Turns sound calls into orders that a worker thread carries out on an OpenAlMixer. Send queues an
 * order under lock_ and wakes the worker, which takes the whole queue, runs it in sequence and
 * feeds the mixer. The mixer is a local of Work, so only that thread touches it.
 */
#include "platform/desktop/OpenAlDevice.h"

#include <pthread.h>

#include "platform/desktop/OpenAlMixer.h"
#include "platform/engine/Application.h"

namespace quillet {
namespace {

constexpr std::chrono::milliseconds kBetweenFeeds{1000};
constexpr std::chrono::hours kWhileAsleep{1};

}  // namespace

OpenAlDevice::OpenAlDevice() { Application::OnPause().Add(this, &OpenAlDevice::SetPaused); }
OpenAlDevice::~OpenAlDevice() = default;

SoundDevice::Voice OpenAlDevice::Play(const std::string& file, Tuning tuning) {
  // Given out before the file is opened, so a file that cannot be played gets a number too.
  const Voice voice = ++lastVoice_;
  Send([=](OpenAlMixer& mixer) { mixer.Play(voice, file, tuning); });
  return voice;
}

void OpenAlDevice::Tune(Voice voice, Tuning tuning) {
  Send([=](OpenAlMixer& mixer) { mixer.Tune(voice, tuning); });
}

void OpenAlDevice::Stop(Voice voice) {
  Send([=](OpenAlMixer& mixer) { mixer.Stop(voice); });
}

void OpenAlDevice::SetPaused(bool paused) {
  // A pause alone does not start the worker.
  if (worker_.joinable()) Send([=](OpenAlMixer& mixer) { mixer.SetPaused(paused); });
}

void OpenAlDevice::Send(Order order) {
  const std::lock_guard lock(lock_);
  orders_.push_back(std::move(order));
  ordered_.notify_one();
  // The first order is already queued, so the new thread's first wait ends at once.
  if (!worker_.joinable()) worker_ = std::jthread(std::bind_front(&OpenAlDevice::Work, this));
}

void OpenAlDevice::Work(const std::stop_token& stop) {
  // OpenAL's own threads, started as the device opens, take the name that this one has then, so
  // that the mixing can be told from the decoding.
  pthread_setname_np(pthread_self(), "openal");
  OpenAlMixer mixer;
  pthread_setname_np(pthread_self(), "sound");
  while (!stop.stop_requested()) {
    std::unique_lock lock(lock_);
    // Ends at an order, a stop request or the timeout, which is short while the mixer is awake
    // because its buffers need refilling.
    ordered_.wait_for(lock, stop, mixer.Awake() ? kBetweenFeeds : kWhileAsleep,
                      [this] { return !orders_.empty(); });
    // Emptied under the lock but run after it, so Send does not wait for decoding.
    const std::vector<Order> orders = std::exchange(orders_, {});
    lock.unlock();

    // Without a device the orders just taken are dropped, so the queue does not grow.
    if (!mixer.HasDevice()) continue;
    for (const Order& order : orders) order(mixer);
    mixer.Feed();
  }
}

}  // namespace quillet
