/*
 * Keeps the game's notifications in one list, polled from the host's scene and mirrored to a JSON
 * file. Scheduling only adds an entry; a later poll finds it due, marks it displayed and passes it
 * to the bus, if there is one. A click comes back from the bus as an id, which removes the entry,
 * keeps a copy for LastClicked and fires onClicked. The first RegisterChannel adds the poller, and
 * Display counts on that channel being there.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/HostSettings.h"
#include "platform/desktop/Journal.h"
#include "platform/desktop/NotificationBus.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Record.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "platform/services/Files.h"

namespace quillet {
namespace {

// As on a phone, the player who has refused this often is not asked again.
constexpr int kMostRefusals = 2;

std::string ListPath() { return Service<Files>().DataFolder() + "/notifications.json"; }

void Record(std::string_view call, Json args = Json::Object()) {
  Service<Journal>().Record("notifications", call, std::move(args));
}

// Shapes both the journal's lines and the saved list, so a key renamed here must be renamed in
// Load too. The due time is written in UTC and whole seconds; a fraction is gone after a reload.
Json Describe(const LocalNotification& notification) {
  return Json::Object(
      {{"id", notification.Id},
       {"title", notification.Title},
       {"body", notification.Body},
       {"data", notification.Data},
       {"due", notification.DeliveryTime.ToUniversal().Format("yyyy-MM-ddTHH:mm:ssZ")}});
}

bool IsDue(const LocalNotification& notification) {
  return notification.DeliveryTime.ToUniversal() <= DateTime::UtcNow();
}

// In the host's scene, which also runs while the game is paused.
class Poller : public Component {
 public:
  explicit Poller(DesktopNotifications& notifications) : notifications_(notifications) {}
  void Update() override {
    if (notifications_) notifications_->Poll();
  }
  // A notification is shown, and its click taken, only while the window is out of focus.
  double IdleSeconds() const override { return Application::Focused() ? Time::kForever : 1; }

 private:
  Ref<DesktopNotifications> notifications_;
};

}  // namespace

DesktopNotifications::DesktopNotifications(bool reachesOutside)
    : bus_(reachesOutside ? std::make_unique<NotificationBus>() : nullptr) {
  Load();
}

DesktopNotifications::~DesktopNotifications() = default;

DesktopNotifications& DesktopNotifications::Provided() {
  return dynamic_cast<DesktopNotifications&>(Service<LocalNotifications>());
}

bool DesktopNotifications::HasPermission() {
  return granted_ || Service<HostSettings>().notificationsAllowed;
}

void DesktopNotifications::RequestPermission(std::function<void(PermissionStatus)> answer) {
  Record("request_permission");
  if (refusals_ >= kMostRefusals) {
    // After two refusals a third request gets its answer without a dialog. It is posted, so that
    // the caller does not hear it before this call has returned.
    return PostToMainThread(std::bind_front(answer, PermissionStatus::DeniedDontAskAgain));
  }
  const HostDialog prompt{"NotificationPermission",
                          "<HOST_PERMISSION_TITLE>",
                          "<HOST_PERMISSION_TEXT>",
                          {"<HOST_ALLOW>", "<HOST_DONT_ALLOW>"}};
  Service<HostOverlay>().ShowDialog(prompt, [this, answer](int choice) {
    // Choice 0 is the allowing button and 1 the refusing one. Any other value would be answered as
    // Denied without counting as a refusal.
    granted_ = choice == 0;
    refusals_ += choice == 1;
    Save();
    answer(granted_ ? PermissionStatus::Allowed : PermissionStatus::Denied);
  });
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  Record("channel", Json::Object({{"id", channel.Id}, {"importance", channel.Importance}}));
  // Only the first channel is kept, which also keeps a second Poller from being added.
  if (channel_) return;
  channel_ = channel;
  Scenes::Host().AddChild("Notifications").Add<Poller>(*this);
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  Record("schedule", Describe(notification));
  std::erase_if(entries_, [&](const Entry& entry) { return entry.Id == notification.Id; });
  entries_.push_back({notification});
  Save();
}

void DesktopNotifications::CancelScheduled(std::optional<int> id) {
  Record("cancel", Json::Object({{"id", ToJson(id)}}));
  Remove(/*displayed=*/false, id);
}

void DesktopNotifications::DismissDisplayed(std::optional<int> id) {
  Record("dismiss", Json::Object({{"id", ToJson(id)}}));
  Remove(/*displayed=*/true, id);
}

void DesktopNotifications::Remove(bool displayed, std::optional<int> id) {
  const auto goes = [&](const Entry& entry) {
    // Without an id each entry is compared with its own, so all in the given state match. With
    // entry 1 displayed and entry 2 waiting, DismissDisplayed without an id takes 1 and leaves 2.
    return entry.displayed == displayed && entry.Id == id.value_or(entry.Id);
  };
  for (const Entry& entry : entries_) {
    if (bus_ && goes(entry)) bus_->Close(entry.Id);
  }
  if (std::erase_if(entries_, goes) > 0) Save();
}

void DesktopNotifications::Poll() {
  if (Application::Focused()) return;
  for (Entry& entry : entries_) {
    // One that fell due while the window had focus is still unmarked, and is shown by the first
    // poll after focus is lost.
    if (!entry.displayed && IsDue(entry)) Display(entry);
  }
  // Only after the loop, since Click erases from the list that the loop walks.
  if (const std::optional<int> id = bus_ ? bus_->TakeClick() : std::nullopt) Click(*id);
}

void DesktopNotifications::Display(Entry& entry) {
  // Marked even when nothing is shown, for want of a bus or because the importance is 0, so that
  // the next poll does not take it again.
  entry.displayed = true;
  Record("display", Json::Object({{"id", entry.Id}}));
  if (bus_ && channel_->Importance > 0)
    bus_->Show(entry.Id, channel_->Name, entry.Title, entry.Body);
}

bool DesktopNotifications::Click(int id) {
  const auto entry = std::ranges::find(entries_, id, &Entry::Id);
  if (entry == entries_.end() || !IsDue(*entry)) return false;
  Record("click", Json::Object({{"id", id}}));
  // Copied before Remove erases the entry, and set before the signal, so that a listener finds it
  // in LastClicked.
  clicked_ = *entry;
  Remove(entry->displayed, id);
  onClicked.Fire();
  return true;
}

void DesktopNotifications::Load() {
  if (!Service<Files>().Exists(ListPath())) return;
  try {
    const Json stored = Json::Parse(Service<Files>().Read(ListPath()));
    granted_ = stored["granted"].AsBool();
    FromJson(stored["refusals"], refusals_);
    refusals_ = std::max(refusals_, 0);  // a smaller count would ask without end
    for (const Json& pending : stored["pending"].Items()) {
      entries_.push_back(
          {{.Id = static_cast<int>(pending["id"].AsInt()),
            .Title = pending["title"].AsString(),
            .Body = pending["body"].AsString(),
            .Data = pending["data"].AsString(),
            .DeliveryTime = DateTime::Parse(pending["due"].AsString()).value_or(DateTime())}});
    }
  } catch (const std::runtime_error& error) {
    // What was read before the failure stays in use, and the next Save writes only that.
    Log::Warning(std::string("The pending notifications are lost: ") + error.what());
  }
}

void DesktopNotifications::Save() const {
  Json pending = Json::Array();
  for (const Entry& entry : entries_) pending.Push(Describe(entry));
  const Json stored =
      Json::Object({{"granted", granted_}, {"refusals", refusals_}, {"pending", pending}});
  Service<Files>().WriteInTurn(ListPath(), stored.Dump(),
                               [](const std::string& failure) { Log::Warning(failure); });
}

}  // namespace quillet
