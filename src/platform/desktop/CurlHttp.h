#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/services/Http.h"

namespace quillet {

// HTTP, HTTPS and file addresses through libcurl, polled once a frame while a request is under
// way. Certificates are verified, and an answer may not exceed kMostBytes.
class CurlHttp : public Http, public Object {
 public:
  static constexpr size_t kMostBytes = 8 << 20;

  // With `holdsFrames`, a frame waits for every answer. A virtual clock needs that: it would race
  // past each time-out, and no two runs would be alike.
  explicit CurlHttp(bool holdsFrames);
  ~CurlHttp() override;

  void Send(HttpRequest request, std::function<void(const HttpResponse&)> answer) override;

 private:
  class Transfer;
  struct Pool;

  Routine PollWhileBusy();
  void Poll();

  bool holdsFrames_;
  std::unique_ptr<Pool> pool_;  // made at the first request, to keep it out of the start-up
  std::vector<std::unique_ptr<Transfer>> transfers_;
  RoutineHandle polling_;
};

}  // namespace quillet
