#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include "platform/desktop/HostSettings.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

constexpr std::string_view kMail = "mailto:";

// Keeps the fields of a mail's query that only fill in the message.
std::string MessageFieldsOf(std::string_view query) {
  std::string kept;
  for (const std::string& field : Strings::Split(query, "&")) {
    const std::string name = Unicode::ToLower(field.substr(0, field.find('=')));
    if (name != "subject" && name != "body") continue;
    kept += (kept.empty() ? "?" : "&") + field;
  }
  return kept;
}

}  // namespace

// An address may come from remote configuration, and the desktop would also open a local file or
// run a program for one.
std::optional<std::string> DesktopDevice::SafeAddress(std::string_view url) {
  if (url.starts_with("https://") || url.starts_with("http://")) return std::string(url);
  if (!url.starts_with(kMail)) return std::nullopt;
  const size_t query = url.find('?');
  if (query == std::string_view::npos) return std::string(url);
  return std::string(url.substr(0, query)) + MessageFieldsOf(url.substr(query + 1));
}

std::string DesktopDevice::Version() { return QUILLET_VERSION; }
std::string DesktopDevice::LanguageCode() const { return Service<HostSettings>().language; }
bool DesktopDevice::Online() const { return Service<HostSettings>().online; }
std::string DesktopDevice::TimePageUrl() const { return Service<HostSettings>().timeUrl; }
bool DesktopDevice::IsDeveloper() const { return Service<HostSettings>().developer; }

void DesktopDevice::OpenUrl(const std::string& url) {
  Service<Journal>().Record("device", "open_url", Json::Object({{"url", url}}));
  const std::optional<std::string> address = SafeAddress(url);
  if (!opensAddresses_ || !address) return;
  if (SDL_OpenURL(address->c_str()) != 0) {
    Log::Warning(std::string("Cannot open an address: ") + SDL_GetError());
  }
}

}  // namespace quillet
