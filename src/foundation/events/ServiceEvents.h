/*
 * Defines the events for sharing, notifications and consent changes. The consent data and the
 * notification controller travel as raw pointers that default to null, so the events own none of
 * them; forward declarations are enough for that and keep the service headers out.
 */
#pragma once

#include "foundation/events/GEvent.h"
#include "platform/engine/DateTime.h"

// Sharing, notifications and consent.
namespace quillet {

class NotificationController;
struct CMP_Response;
struct CMP_UniversalResponse;
struct OstrelUMPData;
// An enum class without a stated type is an int, so `{}` below makes it zero without its
// enumerators.
enum class NotificationClickBehaviour;

struct GEvent_Share : GEvent<GEvent_Share> {
  bool HasScreenshot = false;
  std::string product;
};

struct GEVent_Not_NotificationClicked : GEvent<GEVent_Not_NotificationClicked> {
  std::string payload;
  std::string type;
  int hour = 0;
  NotificationClickBehaviour specialBehaviour{};
  DateTime DeliveryTime;
  NotificationController* controllerInstance = nullptr;
  Action NotificationActionFinished;
};

struct GEvent_Not_ScheduleNotifications : GEvent<GEvent_Not_ScheduleNotifications> {};

struct GEvent_Not_UnscheduleNotifications : GEvent<GEvent_Not_UnscheduleNotifications> {};

struct GEvent_CMP_RuleUpdated : GEvent<GEvent_CMP_RuleUpdated> {
  const CMP_Response* Response = nullptr;
  bool IsGDPR = false;
};

struct GEvent_UMP_RuleUpdated : GEvent<GEvent_UMP_RuleUpdated> {
  const OstrelUMPData* UMPData = nullptr;
};

struct GEvent_CMP_UniversalUpdate : GEvent<GEvent_CMP_UniversalUpdate> {
  bool IsUMP = false;
  const CMP_UniversalResponse* Response = nullptr;
};

}  // namespace quillet
