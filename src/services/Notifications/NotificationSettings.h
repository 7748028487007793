#pragma once

#include <string>

#include "DovrinLocalization/LocalizableString.h"
#include "foundation/persistence/SerializableDictionary.h"
#include "services/Notifications/NotificationClickBehaviour.h"

namespace quillet {

// The template of one notification.
struct NotificationParameters {
  int id = -1;  // the first digits of its identifier
  std::string key = "Notification";
  LocalizableString title, body, subtitle;
  int BadgeNumber = -1;
  int HoursToWait = 2;
  NotificationClickBehaviour SpecialBehaviour = NotificationClickBehaviour::None;
  std::string smallIcon, largeIcon;
  std::string original_not_schedule;  // the schedule entry that asked for it
  QUILLET_RECORD(NotificationParameters, (), id, key, title, body, subtitle, BadgeNumber,
                 HoursToWait, SpecialBehaviour, smallIcon, largeIcon, original_not_schedule);
};

using NotificacionIDDictionary = SerializableDictionary<std::string, NotificationParameters>;

enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
BOOST_DESCRIBE_ENUM(NotificationStyle, None, NoSound, Default, Popup)

struct NotificationSettings {
  bool DismissDisplayedNotsOnFocus = true;
  NotificationStyle AndroidNotificationStyle = NotificationStyle::Default;
  NotificacionIDDictionary NotificationDic;
  QUILLET_RECORD(NotificationSettings, (), DismissDisplayedNotsOnFocus, AndroidNotificationStyle,
                 NotificationDic);
};

// What travels in a notification's data, and comes back with its click.
struct NotificationPayload_Quillet {
  std::string type;          // the template's key
  int64_t deliveryTime = 0;  // local, as a binary date-time
  int hours = 0;
  NotificationClickBehaviour behaviour = NotificationClickBehaviour::None;
  QUILLET_RECORD(NotificationPayload_Quillet, (), type, deliveryTime, hours, behaviour);
};

}  // namespace quillet
