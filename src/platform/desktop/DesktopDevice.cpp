#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include "platform/desktop/HostSettings.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"

namespace quillet {
namespace {

// An address may come from remote configuration, and the desktop would also open a local file or
// run a program for one.
bool SafeToOpen(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

std::string DesktopDevice::Version() { return QUILLET_VERSION; }
std::string DesktopDevice::LanguageCode() const { return Service<HostSettings>().language; }
bool DesktopDevice::Online() const { return Service<HostSettings>().online; }
std::string DesktopDevice::TimePageUrl() const { return Service<HostSettings>().timeUrl; }
bool DesktopDevice::IsDeveloper() const { return Service<HostSettings>().developer; }

void DesktopDevice::OpenUrl(const std::string& url) {
  Service<Journal>().Record("device", "open_url", Json::Object({{"url", url}}));
  if (!opensAddresses_ || !SafeToOpen(url)) return;
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(std::string("Cannot open an address: ") + SDL_GetError());
  }
}

}  // namespace quillet
