/*
 * Makes the desktop's services and registers each under the interface that the game asks for. One
 * switch, reachesOutside, separates the window from the driver: it picks how files are written, is
 * passed to the device, the notifications and the share sheet, reaches Http inverted, and decides
 * whether a sound device is provided.
 */
#include "platform/desktop/LocalServices.h"

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/FileWriter.h"
#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/Journal.h"
#include "platform/desktop/LocalAttribution.h"
#include "platform/desktop/LocalCloud.h"
#include "platform/desktop/LocalConsentLibrary.h"
#include "platform/desktop/LocalDeviceLibrary.h"
#include "platform/desktop/LocalHeaderBidding.h"
#include "platform/desktop/LocalInAppReview.h"
#include "platform/desktop/LocalShareSheet.h"
#include "platform/desktop/LocalSocialNetwork.h"
#include "platform/desktop/OpenAlDevice.h"
#include "platform/desktop/WebRemoteConfig.h"
#include "platform/engine/Service.h"

namespace quillet {
namespace {

// With one type given, the service is registered as itself, as the Journal is. With two, a Form is
// made and registered as an Interface, which it has to derive from.
template <class Interface, class Form = Interface, class... Args>
void Provide(Args&&... args) {
  ProvideService<Interface>(std::make_shared<Form>(std::forward<Args>(args)...));
}

// The window's disk is flushed, and so may be slow: its files are written behind the frames. The
// driver's files are written within the frame that asks, as fast as its clock runs.
std::shared_ptr<Files> LocalFiles(const LocalSetUp& setUp) {
  if (!setUp.reachesOutside) return std::make_shared<DiskFiles>(setUp.dataFolder, /*flush=*/false);
  return std::make_shared<FileWriter>(
      std::make_shared<DiskFiles>(setUp.dataFolder, /*flush=*/true));
}

}  // namespace

void ProvideLocalServices(const LocalSetUp& setUp) {
  // The clock is made by the caller and shared with it. The settings on the next line are copied
  // instead, so a later change to setUp does not reach the service.
  ProvideService<Clock>(setUp.clock);
  Provide<HostSettings>(setUp.settings);
  Provide<Journal>(setUp.dataFolder);
  Provide<HostOverlay>();
  ProvideService<Files>(LocalFiles(setUp));
  Provide<Device, DesktopDevice>(setUp.reachesOutside);
  Provide<DeviceLibrary, LocalDeviceLibrary>();
  Provide<ConsentLibrary, LocalConsentLibrary>();
  Provide<InAppReview, LocalInAppReview>();
  Provide<SocialNetwork, LocalSocialNetwork>();
  Provide<Attribution, LocalAttribution>();
  Provide<LocalNotifications, DesktopNotifications>(setUp.reachesOutside);
  Provide<ShareSheet, LocalShareSheet>(setUp.reachesOutside);
  Provide<Cloud, LocalCloud>();
  Provide<CloudAnalytics, LocalCloudAnalytics>();
  Provide<CrashReporting, LocalCrashReporting>();
  Provide<AdMediation, HouseAds>();
  Provide<HeaderBidding, LocalHeaderBidding>();
  // The flag is the opposite of reachesOutside: true for the driver and for tests, false for the
  // window.
  Provide<Http, CurlHttp>(/*holdsFrames=*/!setUp.reachesOutside);
  Provide<RemoteConfigService, WebRemoteConfig>();
  // Otherwise nothing is registered here as the SoundDevice, not even a silent form.
  if (setUp.reachesOutside) Provide<SoundDevice, OpenAlDevice>();
}

}  // namespace quillet
