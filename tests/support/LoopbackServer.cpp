/*
 * Runs a small HTTP server for tests that need a real socket, taking one connection at a time and
 * one request from each. The constructor binds, sets a first answer and then starts the thread,
 * which goes round accept, BeginServing and Serve until the server closes. The test's thread sets
 * the answer and reads the requests under `lock_`, which also guards `serving_` and `closing_`.
 * Receiving and sending happen outside that lock, so a slow client does not hold up the test.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

// False means that the peer has closed, or that the socket failed or was shut down; `bytes` is
// then unchanged.
bool ReceiveMore(int client, std::string& bytes) {
  char chunk[4096];
  const ssize_t size = recv(client, chunk, sizeof chunk, 0);
  if (size > 0) bytes.append(chunk, size);
  return size > 0;
}

HttpRequest ReceiveRequest(int client) {
  std::string bytes;
  while (!Strings::Contains(bytes, "\r\n\r\n")) {
    if (!ReceiveMore(client, bytes)) return {};
  }
  const size_t headEnd = bytes.find("\r\n\r\n");
  const auto words = Strings::Split(bytes, " ");
  // From "GET /a?b=1 HTTP/1.1" the first two words are the method and the url. The body starts
  // with whatever arrived in the same reads as the head, past the four bytes of the blank line.
  HttpRequest request{.url = words.at(1), .method = words[0], .body = bytes.substr(headEnd + 4)};
  for (const std::string& line : Strings::Split(bytes.substr(0, headEnd), "\r\n")) {
    const size_t colon = line.find(": ");
    // The request line has no ": " and is passed over here.
    if (colon == std::string::npos) continue;
    request.headers[Unicode::ToLower(line.substr(0, colon))] = line.substr(colon + 2);
  }
  const int length = Strings::ParseInt(request.headers["content-length"]).value_or(0);
  while (std::ssize(request.body) < length && ReceiveMore(client, request.body)) continue;
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  setenv("no_proxy", "127.0.0.1", /*replace=*/true);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* name = reinterpret_cast<sockaddr*>(&address);
  // The port is left at zero, so the system picks a free one, and getsockname writes it back into
  // `address`.
  if (bind(listener_, name, size) || listen(listener_, 16) || getsockname(listener_, name, &size)) {
    throw std::runtime_error("Cannot listen on the loopback address");
  }
  port_ = ntohs(address.sin_port);
  // Set before the thread starts, because an empty answer means silence.
  Answer(200, "");
  thread_ = std::thread([this] {
    while (true) {
      const Descriptor client(accept(listener_, nullptr, nullptr));
      if (client < 0 || !BeginServing(client)) return;
      Serve(client);
      // Forgets the socket before `client` closes it, so that the destructor cannot shut down a
      // number that has since passed to something else.
      BeginServing(-1);
    }
  });
}

// The thread may be waiting for a client that waits for it in turn, as a game that has stopped
// running frames does, so both its sockets are shut down.
LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(lock_);
    // Set under the same lock that reads `serving_`: either the thread sees the closing in
    // BeginServing, or its client is seen here.
    closing_ = true;
    if (serving_ >= 0) shutdown(serving_, SHUT_RDWR);
  }
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void LoopbackServer::Answer(int status, std::string_view body,
                            std::map<std::string, std::string> headers) {
  headers["Content-Length"] = std::to_string(body.size());
  headers["Connection"] = "close";
  const std::lock_guard lock(lock_);
  answer_ = fmt::format("HTTP/1.1 {} Answer\r\n", status);
  for (const auto& [name, value] : headers) answer_ += fmt::format("{}: {}\r\n", name, value);
  answer_.append("\r\n").append(body);
}

void LoopbackServer::StaySilent() {
  const std::lock_guard lock(lock_);
  answer_.clear();
}

std::vector<HttpRequest> LoopbackServer::Requests() const {
  const std::lock_guard lock(lock_);
  return requests_;
}

bool LoopbackServer::BeginServing(int client) {
  const std::lock_guard lock(lock_);
  serving_ = client;
  return !closing_;
}

void LoopbackServer::Serve(int client) {
  const HttpRequest request = ReceiveRequest(client);
  if (request.method.empty()) return;  // the client left, or the server is closing
  std::unique_lock lock(lock_);
  requests_.push_back(request);
  std::string answer = answer_;
  lock.unlock();

  // Blocks until the client sends more, leaves, or is shut down by the destructor.
  if (answer.empty()) return void(ReceiveMore(client, answer));
  // Without MSG_NOSIGNAL, a client that has already left would end the whole test program with
  // SIGPIPE.
  send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
}

}  // namespace quillet
