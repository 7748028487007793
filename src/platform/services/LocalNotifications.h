#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/DateTime.h"

namespace quillet {

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 3;  // from 0, never shown, to 4, which pops up
  bool CanShowBadge = true;
  bool EnableLights = true;
  bool EnableVibration = true;
  bool CanBypassDnd = false;
  bool PrivateOnLockScreen = true;
};

struct LocalNotification {
  int Id = 0;  // a later one of the same id replaces it
  std::string Title;
  std::string Body;
  std::string Subtitle;
  std::string Data;  // comes back with a click
  int BadgeNumber = -1;
  std::string SmallIcon;
  std::string LargeIcon;
  DateTime DeliveryTime;
};

// The device's reminders: they are shown at their time, while the player is away from the game.
class LocalNotifications {
 public:
  enum class PermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp,
  };

  virtual ~LocalNotifications() = default;

  virtual bool HasPermission() = 0;
  virtual void RequestPermission(std::function<void(PermissionStatus)> answer) = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;  // the first is the default
  virtual void Schedule(const LocalNotification& notification) = 0;
  // Without an id, all of them.
  virtual void CancelScheduled(std::optional<int> id = {}) = 0;
  virtual void DismissDisplayed(std::optional<int> id = {}) = 0;
  // The one that last opened or resumed the app. It keeps being named for as long as the app runs.
  virtual std::optional<LocalNotification> LastClicked() = 0;
};

}  // namespace quillet
