#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct DBusConnection;

namespace quillet {

// The desktop's notification service, over D-Bus. Without a bus or a service it shows nothing.
class NotificationBus {
 public:
  NotificationBus() = default;
  NotificationBus(const NotificationBus&) = delete;
  ~NotificationBus();

  void Show(int id, const std::string& appName, const std::string& title, const std::string& body);
  void Close(int id);
  std::optional<int> TakeClick();  // never waits

 private:
  bool Connect();

  DBusConnection* connection_ = nullptr;
  std::map<int, uint32_t> shown_;  // the service's number for each of ours
};

}  // namespace quillet
