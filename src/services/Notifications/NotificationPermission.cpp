// How a NotificationController_Template asks for the device's permission.
#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/device/Toast.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Service.h"
#include "services/Notifications/NotificationController_Template.h"
#include "services/Notifications/NotificationRCConfig.h"

namespace quillet {
namespace {

constexpr int kFirstApiLevelThatAsks = 33;
constexpr double kFastestHumanMilliseconds = 200;

}  // namespace

using Controller = NotificationController_Template;

bool Controller::HasNotificationPermision() {
  // Devices below level 33 count as having the permission, so they are never prompted and the
  // service is not asked.
  return DeviceContext::ApiLevel() < kFirstApiLevelThatAsks ||
         Service<LocalNotifications>().HasPermission();
}

void Controller::UpdateNotificationsSetting() {
  // Only switches the setting off. A permission granted later does not switch it on again here.
  if (!HasNotificationPermision()) Profile::instance()->Settings.UseNotifications = false;
}

int Controller::Android33SessionsToAskForPermission() {
  return RemoteConfigManager::Notifications().android33SessionsToPermission;
}

void Controller::AskForNotificationsPermission(std::function<void(bool)> callback) {
  using Status = LocalNotifications::PermissionStatus;
  // In this case the callback runs before the function returns; otherwise it waits for the
  // player's answer.
  if (HasNotificationPermision()) return callback(true);
  Service<LocalNotifications>().RequestPermission(
      [callback](Status status) { callback(status == Status::Allowed); });
}

void Controller::AskAtStartUp(const OstrelInitParameters& parameters, Action next) {
  // Comes before the early exits, so the setting is corrected even on starts that do not prompt.
  UpdateNotificationsSetting();
  Profile& profile = *Profile::instance();
  if (profile.NotificationsAskedForPermisionAtStartUp || HasNotificationPermision()) return next();
  // Counts the starts without a prompt. With a limit of 4, the stored count goes from 0 to 3 over
  // three starts, and the fourth prompts because 3 + 1 is not below 4. The sum is made in 64 bits
  // so that it cannot overflow.
  if (int64_t{profile.PermissionNotificationSessions} + 1 < Android33SessionsToAskForPermission()) {
    ++profile.PermissionNotificationSessions;
    GameFlow::SaveThisFrame();
    return next();
  }
  parameters.FireOstrelCallback(OstrelInitStatus::Waiting_For_User);
  AskForNotificationsPermission([parameters, next](bool granted) {
    parameters.FireOstrelCallback(OstrelInitStatus::User_Finished);
    // Set whatever the answer is, so a refusal also ends the prompts at start-up.
    Profile::instance()->NotificationsAskedForPermisionAtStartUp = true;
    Profile::instance()->Settings.UseNotifications = granted;
    GameFlow::SaveThisFrame();
    next();
  });
}

void Controller::NotificationSettingChanged(bool active, std::function<void(bool)> callback) {
  _NotificationSettingChanged(active, [active, callback](OSPermissionStatus status) {
    if (status == OSPermissionStatus::Locked) {
      Toast::ShowToast(Localization::Translate("<NOT_PERMISSION_LOCKED>"));
    }
    // Switching off comes back from the helper as Granted, so active has to be tested as well to
    // answer false.
    callback(active && status == OSPermissionStatus::Granted);
  });
}

void Controller::_NotificationSettingChanged(bool active,
                                             std::function<void(OSPermissionStatus)> callback) {
  if (!active || HasNotificationPermision()) return callback(OSPermissionStatus::Granted);
  AskForNotificationsPermission([callback, askTime = DateTime::UtcNow()](bool granted) {
    if (granted) {
      Profile::instance()->NotificationsAskedForPermisionAtStartUp = true;
      GameFlow::SaveThisFrame();
      return callback(OSPermissionStatus::Granted);
    }
    // A refusal that arrives faster than a person could tap means that no dialog was shown. One
    // after 50 ms is Locked and brings the toast, while one after 900 ms is Denied.
    const bool unseen =
        (DateTime::UtcNow() - askTime).TotalMilliseconds() < kFastestHumanMilliseconds;
    callback(unseen ? OSPermissionStatus::Locked : OSPermissionStatus::Denied);
  });
}

}  // namespace quillet
