/*
 * Saves the three moments of a TimeState as binary integers and reads them back; one table of keys
 * and members drives both directions, so a key cannot be written under one name and read under
 * another.
 */
#include "foundation/time/TimeState.h"

namespace quillet {
namespace {

constexpr std::pair<const char*, DateTime TimeState::*> kStoredTimes[] = {
    {"_sessionFinished_binary", &TimeState::OfflineTime},
    {"_LocalLong", &TimeState::LocalTime},
    {"_GMTLong", &TimeState::GMTTime}};

}  // namespace

Json TimeState::WriteJson() const {
  Json json;
  for (const auto& [name, time] : kStoredTimes) json.Append(name, (this->*time).ToBinary());
  return json;
}

void TimeState::ReadJson(const Json& json) {
  for (const auto& [name, time] : kStoredTimes)
    this->*time = DateTime::FromBinary(json[name].AsInt());
}

}  // namespace quillet
