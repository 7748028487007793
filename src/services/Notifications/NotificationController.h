#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "services/Notifications/NotificationController_Template.h"

namespace quillet {

// This game's notifications: the remote schedule, and the clicks that a level rewards. A click that
// starts the app is announced at once, and again when the first level is ready to pay for it.
class NotificationController : public NotificationController_Template {
 public:
  // Fired when a click's reward is over, or there is none; then cleared.
  static inline PerRun<Signal<>> NotificatinActionFinished;

  static bool IsStartNotificationClickedDisposed() { return *OnNotificationStart != nullptr; }
  static void FireNotificationStart() { CallOnce(*OnNotificationStart); }

  void ScheduleNotifications() override;

 protected:
  void Initialize_Notifications(const std::string& payload) override;
  void NotificationClicked(const std::string& payload) override;

 private:
  static bool CheckAndFireNotificationClicked(const NotificationPayload_Quillet& record,
                                              const std::string& payload);

  static inline PerRun<Action> OnNotificationStart;
};

struct NotificationInitializer : Module<NotificationInitializer> {
  static constexpr auto Name = "Notifications";
  NotificationInitializer()
      : Module({.ScriptingSymbol = "OST_NOT",
                .Initialization = InitType::Initialize_SDK,
                .version = "1.2.1",
                .Dependencies = {"Localization", kDataLoadModule, "CMP"}}) {}
  OstrelLinker Link() const override;  // with the test build's switch, which starts off
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
