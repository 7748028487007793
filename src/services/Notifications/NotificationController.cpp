/*
 * Schedules the game's notifications and turns clicks on them into an event. Each one goes out
 * with a JSON payload of its key, delivery time, wait and special behaviour; on a click the
 * payload is parsed and its time checked against the clock. Initialize_Notifications keeps its
 * click in OnNotificationStart for later, while NotificationClicked fires at once. The event
 * carries FinishAction, so that its handler can tell when the action is over.
 */
#include "services/Notifications/NotificationController.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ServiceEvents.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"
#include "platform/services/CrashReporting.h"
#include "services/Notifications/NotificationRCConfig.h"

namespace quillet {
namespace {

using Payload = NotificationPayload_Quillet;

// A click may come this long before its time. Any earlier, and the device's clock was moved.
constexpr double kToleratedHours = 1;

std::string HashClassToJson(const Payload& payload) { return ToJson(payload).Dump(); }

std::optional<Payload> JsonHashToClass(const std::string& text) {
  // No payload is a normal case and is not logged; a broken one is.
  if (text.empty()) return {};
  try {
    Payload payload;
    ParseRecord(text, payload);
    return payload;
  } catch (const JsonError&) {
    Trace::LogError("NotificationHash: Transform from Json was ERROR");
    return {};
  }
}

void FinishAction() {
  // The handlers are taken out before they are fired, so each runs once and one added meanwhile
  // waits for the next time.
  std::exchange(*NotificationController::NotificatinActionFinished, {}).Fire();
}

}  // namespace

void NotificationController::ScheduleNotifications() {
  NotificationController_Template::ScheduleNotifications();
  const NotificacionIDDictionary& templates = (*mySettings)->NotificationDic;
  for (const auto& due : RemoteConfigManager::Notifications().ResolveNotifications(templates)) {
    // A wait of 0 hours is recorded and skipped; the rest are still scheduled.
    if (due.HoursToWait == 0) {
      Service<CrashReporting>().RecordException(
          "[Controlado] Notificación " + due.original_not_schedule +
              " fue interpretado por 0 horas, no lanzo esta notificación",
          "");
      continue;
    }
    const int64_t time = GetDeliveryTime(due.HoursToWait).ToBinary();
    ScheduleNotification(due,
                         HashClassToJson({due.key, time, due.HoursToWait, due.SpecialBehaviour}));
  }
}

void NotificationController::Initialize_Notifications(const std::string& payload) {
  // Cleared first, so that an action from an earlier payload does not survive one that cannot be
  // read.
  OnNotificationStart = nullptr;
  const std::optional<Payload> record = JsonHashToClass(payload);
  if (!record) return;
  OnNotificationStart = [record, payload] {
    // A refused click fires no event, so no handler would get to call FinishAction; it is called
    // here instead.
    if (!CheckAndFireNotificationClicked(*record, payload)) FinishAction();
  };
}

void NotificationController::NotificationClicked(const std::string& payload) {
  if (const auto record = JsonHashToClass(payload))
    CheckAndFireNotificationClicked(*record, payload);
}

bool NotificationController::CheckAndFireNotificationClicked(const Payload& record,
                                                             const std::string& payload) {
  const DateTime earliest = DateTime::FromBinary(record.deliveryTime).AddHours(-kToleratedHours);
  // For a delivery at 18:00, a click at 17:00 or before is refused and one at 17:01 goes through.
  if (TimeSystem::CreateFakeGMTTime().LocalTime <= earliest) return false;
  GEVent_Not_NotificationClicked{.payload = payload,
                                 .type = record.type,
                                 .hour = record.hours,
                                 .specialBehaviour = record.behaviour,
                                 .DeliveryTime = earliest,
                                 .NotificationActionFinished = FinishAction}
      .FireEvent("GE: Notification clicked");
  return true;
}

OstrelLinker NotificationInitializer::Link() const {
  OstrelLinker link = Module::Link();
  link._scriptingSymbols.push_back({"TEST_NOT", /*_startEnabled=*/false});
  return link;
}

void NotificationInitializer::Initialize(const OstrelInitParameters& parameters) {
  // When the check fails no controller is made, but the callback still runs.
  if (!NotificationController::CheckApiLevel()) return parameters.Callback();
  const Ref controller = parameters.gameObject->Add<NotificationController>();
  parameters.ScriptableObjectLoaderHelper<NotificationSettings>(
      NotificationController::prefsPathFromResources,
      [controller, parameters](auto settings) { controller->Initialize(settings, parameters); });
}

}  // namespace quillet
