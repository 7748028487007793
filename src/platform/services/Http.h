#pragma once

#include <functional>
#include <map>
#include <string>

namespace quillet {

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::map<std::string, std::string> headers;
  std::string body;
  double timeoutSeconds = 30;
  // Only the player's own settings may name a local file; any other address is http or https.
  bool mayReadFile = false;
  // The address holds a secret, such as a key. It then goes by https, or to this machine alone, and
  // names no user: the host that the secret reaches is the one that the address names.
  bool carriesSecret = false;
};

struct HttpResponse {
  // Why there is no answer; empty when there is one. It never quotes the address.
  std::string error;
  int status = 0;                              // 200 for a file that could be read
  std::map<std::string, std::string> headers;  // by lower-case name
  std::string body;

  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

// Each request is answered exactly once, on the main thread, never inside Send.
class Http {
 public:
  virtual ~Http() = default;
  virtual void Send(HttpRequest request, std::function<void(const HttpResponse&)> answer) = 0;
};

}  // namespace quillet
