/*
 * Turns the remote schedule into notification templates ready to be sent. Each entry names either
 * a notification or a set, and a set deals one of its keys from a shuffled deck. The decks last
 * for one call, so every resolution shuffles afresh.
 */
#include "services/Notifications/NotificationRCConfig.h"

#include <fmt/core.h>

#include <map>

#include "foundation/utils/Extensions.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/services/CrashReporting.h"

namespace quillet {
namespace {

// The keys of each set that are still to be dealt.
using Decks = std::map<std::string, std::vector<std::string>>;

std::string Deal(const NotificationRC_Set& set, Decks& decks) {
  std::vector<std::string>& deck = decks[set.id];
  // A set's first use and a used-up deck both show as empty. With three keys, the fourth deal
  // shuffles again, so it may repeat the third.
  if (deck.empty()) {
    deck = Strings::Split(set.nots, ",");
    Extensions::Shuffle(deck);
  }
  std::string key = std::move(deck.back());
  deck.pop_back();
  return key;
}

}  // namespace

std::vector<NotificationParameters> NotificationRCConfig::ResolveNotifications(
    const NotificacionIDDictionary& dictionary) const {
  if (!sets || !schedule) {
    Service<CrashReporting>().RecordException(
        fmt::format("[CONTROLADO] {} es NULO ¿Está bien la clave de RC NOTIFICATIONS_DATA?",
                    sets ? "Schedule (\"schedule\")" : "NotificationSets (\"sets\")"),
        "");
    return {};
  }
  Decks decks;
  std::vector<NotificationParameters> resolved;
  for (const NotificationRC_Schedule& entry : *schedule) {
    const auto set = std::ranges::find(*sets, entry.not_, &NotificationRC_Set::id);
    const std::string key = set == sets->end() ? entry.not_ : Deal(*set, decks);
    // An unknown key drops the entry, though a key dealt from a set is still used up.
    if (!dictionary.ContainsKey(key)) continue;
    // Works on a copy, so the dictionary's template stays as it was.
    NotificationParameters& notification = resolved.emplace_back(dictionary.At(key));
    notification.key = key;
    notification.HoursToWait = entry.hours;
    notification.original_not_schedule = entry.ToString();
  }
  // Stable, so entries with the same id keep the schedule's order.
  std::ranges::stable_sort(resolved, {}, &NotificationParameters::id);
  return resolved;
}

void NotificationRCConfig::SetDefaultSets() {
  sets = {NotificationRC_Set(), {"r", "Notification_4,Notification_5,Notification_6"}};
}

}  // namespace quillet
