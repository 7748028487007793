/*
 * Picks the slot ids and hands out the settings record that holds them. An id from the remote ad
 * keys, looked up by alias, wins over the shipped Android one. The record is loaded from resources
 * on first use and then shared through instance_.
 */
#include "Ads/Modules/AmazonExtras/AdSettings_AmazonExtras.h"

#include "Ads/Core/AdKeysRCSettings.h"
#include "Ads/Core/AdManager_Template.h"
#include "platform/engine/Resources.h"

namespace quillet {

namespace {

// The member pointer lets both ids share one fallback: a missing key or an empty remote id yields
// the shipped one.
std::string RemoteOr(const std::string& shipped, const std::string& alias,
                     std::string AdConfig::*id) {
  const AdConfig* remote = AdManager_Template::adKeys().GetKey(alias);
  return remote && !(remote->*id).empty() ? remote->*id : shipped;
}

}  // namespace

std::string SlotIDWrapper::RealUUID() const {
  return RemoteOr(UUID_Android, Alias, &AdConfig::amazonID);
}

std::string BannerIDWrapper::RealUUID728() const {
  return RemoteOr(UUID_728_Android, Alias, &AdConfig::amazonID2);
}

const AdSettings_AmazonExtras* AdSettings_AmazonExtras::SettingsInstance() {
  if (!*instance_) instance_ = Resources::Load<AdSettings_AmazonExtras>(pathFromResources);
  return instance_->get();
}

const AdSettings_AmazonExtras& AdSettings_AmazonExtras::Required() {
  if (const auto* settings = SettingsInstance()) return *settings;
  throw std::runtime_error("Ads: AmazonSettings are null");
}

}  // namespace quillet
