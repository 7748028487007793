#pragma once

#include "platform/services/Http.h"

namespace quillet {

// Never answers. Unlike a silent server on loopback, it lets the frames run meanwhile.
struct SilentHttp : Http {
  void Send(HttpRequest, std::function<void(const HttpResponse&)>) override {}
};

}  // namespace quillet
