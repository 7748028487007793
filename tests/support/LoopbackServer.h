#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/Descriptor.h"
#include "platform/services/Http.h"

namespace quillet {

// A web server on this machine's loopback address, on a thread of its own. It gives every request
// the answer that was last set. It may go before its clients do: a client that is still connected,
// and perhaps has not yet sent a word, is cut off.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  std::string Url(std::string_view path = "/") const;
  void Answer(int status, std::string_view body, std::map<std::string, std::string> headers = {});
  // Takes requests and says nothing until the client gives up.
  void StaySilent();

  // What has arrived: `url` is the path with its query, and header names are in lower case.
  std::vector<HttpRequest> Requests() const;

 private:
  // Answers whether the server is still open, and if so makes `client` the one that it serves.
  bool BeginServing(int client);
  void Serve(int client);

  Descriptor listener_;
  int port_ = 0;
  mutable std::mutex lock_;
  std::string answer_;
  std::vector<HttpRequest> requests_;
  int serving_ = -1;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace quillet
