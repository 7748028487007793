/*
 * Runs local notifications from start-up to each change of focus. Start-up settles the permission,
 * registers the channel, looks for the click that opened the app and wipes what earlier runs left.
 * From then on, losing the focus asks for a new batch and saves the game, while regaining it
 * checks for a click and clears the batch. The identifiers of the batch are kept in the profile,
 * so that a later run can still cancel them one by one.
 */
#include "services/Notifications/NotificationController_Template.h"

#include "foundation/device/DeviceContext.h"
#include "foundation/events/ServiceEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

constexpr char kProductName[] = "Quillet";
constexpr int kFirstApiLevel = 19;
constexpr float kSecondClearingDelay = 4;

}  // namespace

using Controller = NotificationController_Template;

bool Controller::CheckApiLevel() { return DeviceContext::ApiLevel() >= kFirstApiLevel; }

LocalNotifications& Controller::Platform() {
  // Guards the calls that go to the device through here, so scheduling, cancelling and dismissing
  // throw until the channels' Initialize has set the flag.
  if (!Initialized) throw std::logic_error("Must call Initialize() first.");
  return Service<LocalNotifications>();
}

std::vector<int>& Controller::ScheduledNotificationIDs() {
  return Profile::instance()->ScheduledNotificationIDs;
}

void Controller::Initialize(std::shared_ptr<NotificationSettings> settings,
                            OstrelInitParameters parameters) {
  mySettings = settings;
  if (settings) return AskAtStartUp(parameters, [this, parameters] { FinishStart(parameters); });
  // Without settings the ready callback still runs, so the start-up is not held up. Initialized
  // stays false, and OnFocus then does nothing.
  Trace::LogError("Notification Controller has NO SETTINGS");
  parameters.Callback();
}

void Controller::Initialize(const std::vector<NotificationChannel>& channels) {
  // The flag is raised before the channels are registered, because Platform() throws while it is
  // false.
  if (std::exchange(*Initialized, true)) {
    throw std::logic_error("NotificationsManager already initialized.");
  }
  for (const NotificationChannel& channel : channels) Platform().RegisterChannel(channel);
}

void Controller::FinishStart(const OstrelInitParameters& parameters) {
  parameters.FireOstrelCallback(OstrelInitStatus::Plugin_Started);
  const int importance = static_cast<int>((*mySettings)->AndroidNotificationStyle);
  Initialize({{"defaultChannel", kProductName, "Template", importance}});

  // The click is taken before the clearing below. A subclass hears of it twice: first through
  // NotificationClicked, then as the payload of Initialize_Notifications.
  const std::optional<LocalNotification> clicked = TakeClick();
  if (clicked) ReportClick(*clicked);
  Initialize_Notifications(clicked ? clicked->Data : "");
  // Has to run before dismiss(), which empties the list of identifiers that this walks through.
  ClearNotsOnStart_OneByOne();
  dismiss();
  // If the player has left by then, what is scheduled is this run's and must stay.
  StartRoutine(After(Seconds(kSecondClearingDelay), [this] {
    if (Application::Focused()) ClearDevice();
  }));

  parameters.FireOstrelCallback(OstrelInitStatus::Plugin_Finished);
  parameters.Callback();
}

void Controller::OnFocus(bool focused) {
  // Focus notices can come while the permission is still being asked for, when Platform() would
  // throw.
  if (!Initialized) return;
  if (!focused) {
    // Scheduling comes before the save, so that the identifiers it adds to the profile can be part
    // of it.
    ScheduleNotifications();
    if (GameFlow* flow = GameFlow::i()) flow->SaveNow();
    return;
  }
  Trace::Report("Nots: Checking Notificaiton Clicked");
  if (const std::optional<LocalNotification> clicked = TakeClick()) {
    Trace::Report("Nots: A Notificaiton was Clicked");
    ReportClick(*clicked);
  }
  dismiss();
}

// Identifiers repeat from pass to pass, so only the data tells one click from the next.
std::optional<LocalNotification> Controller::TakeClick() {
  const std::optional<LocalNotification> clicked = Platform().LastClicked();
  if (clicked && lastClick_ && clicked->Id == lastClick_->Id && clicked->Data == lastClick_->Data) {
    Trace::LogWarningFormat("NOTIFICATION IS THE SAME, RETURNING NULL ({})", clicked->Id);
    return {};
  }
  // An empty answer is remembered too, so the same notification counts as a new click once a check
  // in between has found none.
  return lastClick_ = clicked;
}

void Controller::ReportClick(const LocalNotification& clicked) {
  LocalNotificationDelivered.Fire();
  NotificationClicked(clicked.Data);
  DismissNotification(clicked.Id);
}

void Controller::ClearNotsOnStart_OneByOne() {
  for (int id : ScheduledNotificationIDs()) {
    CancelNotification(id);
    if ((*mySettings)->DismissDisplayedNotsOnFocus) DismissNotification(id);
  }
}

void Controller::ClearDevice() {
  CancelAllNotifications();
  if ((*mySettings)->DismissDisplayedNotsOnFocus) DismissAllNotifications();
}

void Controller::dismiss() {
  // Listeners are told first, then the list is emptied, and last the device is cleared of whatever
  // is scheduled, listed or not.
  UnScheduleNotifications();
  ScheduledNotificationIDs().clear();
  ClearDevice();
}

void Controller::ScheduleNotifications() {
  // Restarts the count of every key at 0, so each pass hands out the same identifiers again.
  AutoIDDic.clear();
  Trace::Report("Nots: Scheduling notifications now");
  GEvent_Not_ScheduleNotifications{}.FireEvent("GF: Schedule Notifications now!");
}

void Controller::UnScheduleNotifications() {
  GEvent_Not_UnscheduleNotifications{}.FireEvent("GF: UnSchedule Notifications now!");
}

bool Controller::ScheduleNotification(const LocalNotification& notification) {
  if (!Profile::instance()->Settings.UseNotifications) return false;
  Platform().Schedule(notification);
  ScheduledNotificationIDs().push_back(notification.Id);
  return true;
}

bool Controller::ScheduleNotification(const NotificationParameters& parameters, std::string data,
                                      std::optional<DateTime> deliveryTime) {
  LocalNotification notification = TransformNot(parameters, std::move(data));
  // An explicit time replaces the one that TransformNot worked out from HoursToWait.
  if (deliveryTime) notification.DeliveryTime = *deliveryTime;
  return ScheduleNotification(notification);
}

LocalNotification Controller::TransformNot(const NotificationParameters& parameters,
                                           std::string data) {
  return {.Id = getTotalAutoID(parameters.id, parameters.key),
          .Title = parameters.title.GetString(),
          .Body = parameters.body.GetString(),
          .Subtitle = parameters.subtitle.GetString(),
          .Data = std::move(data),
          .BadgeNumber = parameters.BadgeNumber,
          .SmallIcon = parameters.smallIcon,
          .LargeIcon = parameters.largeIcon,
          .DeliveryTime = GetDeliveryTime(parameters.HoursToWait)};
}

int Controller::getTotalAutoID(int id, const std::string& key) {
  // Joins the id and the key's running count as text: id 3 gives 30 for the first use of its key
  // in a pass, then 31 and 32. Text that does not parse gives 0.
  return Strings::ParseInt(fmt::format("{}{}", id, AutoIDDic[key]++)).value_or(0);
}

std::string Controller::RandomHash(int length) {
  constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string hash(std::max(length, 0), ' ');
  // Draws again when the result equals the last hash. The test for an empty hash ends the loop for
  // a length of 0 or less, where every draw would be equal.
  do {
    for (char& character : hash) character = Extensions::RandomItem(kCharacters);
  } while (hash == lastHash && !hash.empty());
  return lastHash = hash;
}

}  // namespace quillet
