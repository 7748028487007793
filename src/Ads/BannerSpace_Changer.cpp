/*
 * Reserves room in a scene's layout for the banner and fades a canvas group along with it. Banner
 * events set the height and the alpha, while UpdateBanner applies the no-ads state and the height
 * to the nodes. The height and the loaded flag are shared by all instances, so a scene opened
 * later starts from what an earlier one learned.
 */
#include "Ads/BannerSpace_Changer.h"

#include "Ads/AdManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace quillet {

void BannerSpace_Changer::OnEnabled() {
  if (resizeWithBanner) {
    AdManager::OnBannerLoaded->AddWhileEnabled(this, &BannerSpace_Changer::loadedBanner);
    // The first banner may have loaded in a scene that has no space for one.
    if (!bannerLoadedFirstTime && AdManager::Banner_isLoaded()) loadedBanner();
  }
  AdManager::OnBannerShowCalled->AddWhileEnabled(this, [this] { SetCG(true); });
  AdManager::OnBannerHideCalled->AddWhileEnabled(this, [this] { SetCG(false); });
  AdManager::OnBannerFailedToLoad->AddWhileEnabled(this, [this] { SetCG(false); });
  UpdateBanner();
}

void BannerSpace_Changer::loadedBanner() {
  // Only the shared value changes here; UpdateBanner carries it to the layout elements of each
  // instance.
  currentBannerHeight = AdManager::GetBannerHeightInPixels(CanvasRT->Size().y);
  bannerLoadedFirstTime = true;
  SetCG(true);
}

void BannerSpace_Changer::UpdateBanner() {
  for (Node* object : BannersGO) object->SetActive(!deactivateWhenNoAds || !AdManager::NoAds());
  if (resizeWithBanner) SetLEHeight(*currentBannerHeight + ExtraHeight);
}

double BannerSpace_Changer::IdleSeconds() const {
  const bool shown = !deactivateWhenNoAds || !AdManager::NoAds();
  const bool placed = std::ranges::all_of(BannersGO, [shown](const Ref<Node>& banner) {
    return !banner || banner->ActiveSelf() == shown;
  });
  // Compares with the same sum that UpdateBanner passes on, so the exact float comparison holds
  // once it has been applied. A new shared height breaks the match, and the 0 returned asks for an
  // update.
  const bool sized = !resizeWithBanner || currentHeight == *currentBannerHeight + ExtraHeight;
  return placed && sized ? Time::kForever : 0;
}

void BannerSpace_Changer::SetLEHeight(float height) {
  // Touches the layout only on a change. The stored height starts empty, so the first call always
  // goes through, by default with 60 + 15 = 75.
  if (std::exchange(currentHeight, height) == height) return;
  for (LayoutElement* element : BannersLE) element->SetSizes(kVertical, {height, height});
}

void BannerSpace_Changer::SetCG(bool active) {
  // A show call that comes before any banner has loaded leaves the group invisible; loadedBanner
  // then brings it up.
  if (alphaCG) alphaCG->SetAlpha(active && bannerLoadedFirstTime ? 1 : 0);
}

}  // namespace quillet
