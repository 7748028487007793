#pragma once

#include <map>
#include <memory>

#include "foundation/Corvel/OstrelInitParameters.h"
#include "platform/engine/PerRun.h"
#include "platform/services/LocalNotifications.h"
#include "services/Notifications/NotificationSettings.h"

namespace quillet {

// Reminds the player to come back: it has notifications scheduled whenever the app loses focus,
// cancels them when it returns, and finds out whether one of them brought it back. It also asks for
// the permission, which newer devices require.
class NotificationController_Template : public Component {
 public:
  enum class OSPermissionStatus { Denied, Granted, Locked };  // locked: refused without a dialog

  static constexpr char prefsPathFromResources[] = "NotificatonSettings";
  static inline PerRun<bool> Initialized;
  static inline PerRun<std::shared_ptr<NotificationSettings>> mySettings;

  Signal<> LocalNotificationDelivered;  // a click was found
  bool autoBadging = true;

  // Ends with the module's ready report.
  void Initialize(std::shared_ptr<NotificationSettings> settings, OstrelInitParameters parameters);
  void Initialize(const std::vector<NotificationChannel>& channels);  // throws the second time

  // The permission: NotificationPermission.cpp.
  static bool HasNotificationPermision();
  static void UpdateNotificationsSetting();  // switches them off when the permission is missing
  static int Android33SessionsToAskForPermission();
  static void AskForNotificationsPermission(std::function<void(bool)> callback);
  // For the switch in the settings: answers the state that it may take.
  static void NotificationSettingChanged(bool active, std::function<void(bool)> callback);

  virtual void ScheduleNotifications();
  virtual void UnScheduleNotifications();
  // These throw before Initialize. Scheduling answers false while the player wants none.
  bool ScheduleNotification(const LocalNotification& notification);
  bool ScheduleNotification(const NotificationParameters& parameters, std::string data,
                            std::optional<DateTime> deliveryTime = {});
  void CancelNotification(int id) { Platform().CancelScheduled(id); }
  void CancelAllNotifications() { Platform().CancelScheduled(); }
  void DismissNotification(int id) { Platform().DismissDisplayed(id); }
  void DismissAllNotifications() { Platform().DismissDisplayed(); }
  static std::vector<int>& ScheduledNotificationIDs();

  static DateTime GetDeliveryTime(int hours) { return DateTime::Now().AddHours(hours); }
  static bool CheckApiLevel();
  std::string RandomHash(int length);  // never the same twice running

  void OnFocus(bool focused) override;

 protected:
  // With the data of the notification that started the app, or an empty text.
  virtual void Initialize_Notifications(const std::string& payload) = 0;
  virtual void NotificationClicked(const std::string& payload) = 0;

 private:
  static LocalNotifications& Platform();
  static void AskAtStartUp(const OstrelInitParameters& parameters, Action next);
  static void _NotificationSettingChanged(bool active,
                                          std::function<void(OSPermissionStatus)> callback);
  void FinishStart(const OstrelInitParameters& parameters);
  LocalNotification TransformNot(const NotificationParameters& parameters, std::string data);
  int getTotalAutoID(int id, const std::string& key);
  std::optional<LocalNotification> TakeClick();
  void ReportClick(const LocalNotification& clicked);
  void ClearNotsOnStart_OneByOne();
  void ClearDevice();
  void dismiss();

  std::map<std::string, int> AutoIDDic;  // how many of each key this pass has scheduled
  std::optional<LocalNotification> lastClick_;
  std::string lastHash;
};

}  // namespace quillet
