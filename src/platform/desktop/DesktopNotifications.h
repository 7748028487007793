#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/services/LocalNotifications.h"

namespace quillet {

class NotificationBus;

// Notifications as a list in the data folder. One that falls due while the game runs in the
// background goes to the desktop's notification service. The permission is the host setting, or
// else the player's answer to a dialog.
class DesktopNotifications : public LocalNotifications, public Object {
 public:
  Signal<> onClicked;  // the host should bring the game to the front

  explicit DesktopNotifications(bool reachesOutside);
  ~DesktopNotifications() override;
  static DesktopNotifications& Provided();

  bool HasPermission() override;
  void RequestPermission(std::function<void(PermissionStatus)> answer) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification) override;
  void CancelScheduled(std::optional<int> id) override;
  void DismissDisplayed(std::optional<int> id) override;
  std::optional<LocalNotification> LastClicked() override { return clicked_; }

  bool Click(int id);  // false unless it is due
  void Poll();

 private:
  struct Entry : LocalNotification {
    bool displayed = false;
  };

  void Remove(bool displayed, std::optional<int> id);
  void Display(Entry& entry);
  void Load();
  void Save() const;

  std::vector<Entry> entries_;
  bool granted_ = false;
  int refusals_ = 0;
  std::optional<NotificationChannel> channel_;
  std::optional<LocalNotification> clicked_;
  std::unique_ptr<NotificationBus> bus_;
};

}  // namespace quillet
