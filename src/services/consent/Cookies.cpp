/*
 * Shows the cookie notice to an EU player whose profile does not yet have it marked as seen.
 * Opening the cookies page closes the notice too, so either way out marks the profile and saves.
 */
#include "services/consent/Cookies.h"

#include "foundation/device/OstrelDeviceUtils.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "menus/links/Linker.h"

namespace quillet {

void Cookies::OnCreated() {
  ClaimIfEmpty();
  if (i() != this) node().Destroy();
}

void Cookies::OnStart() {
  const Profile* profile = Profile::instance();
  CookiesGO->SetActive(profile && !profile->CookiesSeen && OstrelDeviceUtils::isEuUser());
}

void Cookies::CloseCookies() {
  // Without an open notice nothing is marked or saved.
  if (!CookiesGO->ActiveSelf()) return;
  CookiesGO->SetActive(false);
  if (Profile* profile = Profile::instance()) profile->CookiesSeen = true;
  GameFlow::SaveThisFrame();
}

void Cookies::OpenCookiesURL() {
  OpenLinkForGDPR::OpenLink();
  CloseCookies();
}

void OpenLinkForGDPR::OpenLink() {
  if (auto* linker = Linker::i()) linker->OPEN_COOKIES_LINK();
}

}  // namespace quillet
