#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/HostSettings.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

constexpr std::string_view kMail = "mailto:";

// One address as a page of help would give it: nothing in it that a mail program could read as a
// field or a further address.
bool IsPlainAddress(std::string_view address) {
  const size_t at = address.find('@');
  if (at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != address.npos)
    return false;
  return std::ranges::all_of(address, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           Strings::Contains("@._+-", std::string_view(&c, 1));
  });
}

// Rebuilt from its addresses, subject and body alone, each read and then encoded afresh, so that no
// other field reaches the mail program, hidden in an escape or behind another separator: some
// programs attach a file that a field names.
std::optional<std::string> RebuiltMail(std::string_view url) {
  url.remove_prefix(kMail.size());
  const size_t query = std::min(url.find('?'), url.size());
  const std::string addresses = Strings::PercentDecode(url.substr(0, query));
  const std::vector<std::string> each = Strings::Split(addresses, ",");
  if (!addresses.empty() && !std::ranges::all_of(each, IsPlainAddress)) return std::nullopt;

  std::string rebuilt = std::string(kMail) + addresses;
  std::vector<std::string> taken;
  for (const std::string& field :
       Strings::Split(url.substr(std::min(query + 1, url.size())), "&")) {
    const size_t equals = field.find('=');
    if (equals == field.npos) continue;
    const std::string name = Unicode::ToLower(Strings::PercentDecode(field.substr(0, equals)));
    if ((name != "subject" && name != "body") || std::ranges::count(taken, name)) continue;
    taken.push_back(name);
    rebuilt += (taken.size() == 1 ? "?" : "&") + name + "=" +
               Strings::PercentEncode(Strings::PercentDecode(field.substr(equals + 1)));
  }
  return rebuilt;
}

}  // namespace

// An address may come from remote configuration, and the desktop would also open a local file or
// run a program for one.
std::optional<std::string> DesktopDevice::SafeAddress(std::string_view url) {
  if (url.starts_with("https://") || url.starts_with("http://")) return std::string(url);
  if (!url.starts_with(kMail)) return std::nullopt;
  return RebuiltMail(url);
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
