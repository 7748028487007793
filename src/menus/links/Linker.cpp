/*
 * Opens outside pages, trying an app address first and a browser address if the game was not
 * paused during a wait. The openers join their addresses from the settings and pass them through
 * Attempt to the OpenShare routine, while the cookies page goes straight to the device. OnPause
 * and OpenShare share IsAppLeft, which tells whether the first address took the player away.
 */
#include "menus/links/Linker.h"

#include <algorithm>

#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"

namespace quillet {
namespace {

bool IsPlaceholder(std::string_view url) {
  constexpr std::string_view kReserved[] = {".example.com", ".example.org", ".example.net",
                                            ".example"};
  if (const size_t scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
  // The dot put in front lets a bare reserved domain match like its subdomains, but not a longer
  // name that merely ends in the same letters. Port, path, query and fragment are cut off first.
  const std::string host = "." + std::string(url.substr(0, url.find_first_of(":/?#")));
  return url.empty() ||
         std::ranges::any_of(kReserved, [&](auto end) { return host.ends_with(end); });
}

}  // namespace

bool Linker_Template::Offers(std::string LinkerSettings::*address) {
  return i() && !IsPlaceholder(i()->settings().*address);
}

void Linker_Template::Initialize(std::shared_ptr<const LinkerSettings> record) {
  // A null record leaves the default one in place, so settings() can dereference the pointer
  // without a check.
  if (record) LinkerSettings_Object = std::move(record);
}

void Linker_Template::OPEN_FB_LINK() {
  Attempt(settings().FBInAppPreURL + settings().FBInAppPostURL, settings().FBBrowserURL);
}

void Linker_Template::OPEN_TWITTER_LINK() {
  Attempt(settings().TWInAppURL + settings().TWUsername, settings().TwitterBrosserURL);
}

void Linker_Template::OPEN_MARKET_LINK() {
  Attempt(settings().AndroidInAppPreURL + settings().AndroidInAppBundleId,
          settings().AndroidBrowserURL);
}

void Linker_Template::OPEN_COOKIES_LINK() { Service<Device>().OpenUrl(settings().CookiesAndroid); }

void Linker_Template::Attempt(std::string appLink, std::string webLink) {
  StartRoutine(OpenShare(std::move(appLink), std::move(webLink), settings().WaitForSecond));
}

// Both addresses are taken by value, since the routine still needs them after its caller has
// returned.
Routine Linker_Template::OpenShare(std::string firstURL, std::string secondURL, float wait) {
  if (std::exchange(Sharing, true)) co_return;
  // Cleared before the address is opened, so that an earlier pause does not pass for the app
  // answering.
  IsAppLeft = false;
  Service<Device>().OpenUrl(firstURL);
  Trace::LogFormat("Linker: Trying To Go To: {}", firstURL);
  co_await Seconds(wait);
  Trace::LogFormat("Linker: Waited {} seconds", wait);
  if (IsAppLeft) {
    Trace::Log("Linker: User is Out of App, First Link worked!");
  } else {
    Trace::LogFormat("Linker: First Link Failed!, using Second URL: {}", secondURL);
    Service<Device>().OpenUrl(secondURL);
  }
  Sharing = false;
}

void LinkerInitialize::Initialize(const OstrelInitParameters& parameters) {
  const Ref linker = parameters.gameObject->Add<Linker>();
  parameters.ScriptableObjectLoaderHelper<LinkerSettings>(
      Linker::prefsPathFromResources, [linker, ready = parameters.Callback](auto record) {
        linker->Initialize(record);
        ready();
      });
}

}  // namespace quillet
