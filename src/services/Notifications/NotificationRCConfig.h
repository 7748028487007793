#pragma once

#include <string>
#include <vector>

#include "foundation/RemoteConfig/RemoteAmount.h"
#include "foundation/RemoteConfig/RemoteConfigModel.h"
#include "services/Notifications/NotificationSettings.h"

namespace quillet {

// Notifications that can stand in for each other.
struct NotificationRC_Set {
  std::string id = "i";
  std::string nots = "Notification_1,Notification_2,Notification_3";
  QUILLET_RECORD(NotificationRC_Set, (), id, nots);
};

// One notification to send. It has a form of its own because its member "not" is a C++ keyword.
struct NotificationRC_Schedule {
  int hours = 0;
  std::string not_;  // a notification's key or a set's id

  std::string ToString() const { return std::to_string(hours) + " hours | " + not_; }
  Json WriteJson() const { return Json::Object({{"hours", hours}, {"not", not_}}); }
  void ReadJson(const Json& json) {
    FromJson(json["hours"], hours);
    FromJson(json["not"], not_);
  }
};

// Which local notifications are sent, and when.
struct NotificationRCConfig : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "NOTIFICATIONS";
  std::string_view key() const override { return RC_KEY; }

  RemoteCoins NOTIFICATION_COINS_REWARD = 50;
  int android33SessionsToPermission = 4;  // start-ups before the permission prompt
  std::optional<std::vector<NotificationRC_Schedule>> schedule;
  std::optional<std::vector<NotificationRC_Set>> sets;
  QUILLET_RECORD(NotificationRCConfig, (), NOTIFICATION_COINS_REWARD, android33SessionsToPermission,
                 schedule, sets);

  // A template for each entry of the schedule, in the order of their ids. A set deals its keys at
  // random, and repeats none before it has dealt them all.
  std::vector<NotificationParameters> ResolveNotifications(
      const NotificacionIDDictionary& dictionary) const;
  void SetDefaultSets();
};

}  // namespace quillet
