#pragma once

#include <map>
#include <set>

#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"
#include "platform/services/AdMediation.h"

namespace quillet {

// The desktop's ad mediation: the game's own ads, drawn in its window. It needs no network, but
// loads, fails, rewards and pays as one would, as the host's "ads." settings direct.
class HouseAds : public AdMediation, public Object {
 public:
  static constexpr float kBannerHeight = 120;  // canvas units

  struct Spot {
    int number = 0;  // counts the ads of a run, so that the pictures can take turns
    float seconds = 0;
    bool rewarded = false;
  };
  // The looks come from the game. A full-screen ad ends itself: watched, or left early. A banner
  // whose animator has the state kBannerLeaving plays it when it is hidden, and hides itself at its
  // end; shown again meanwhile, it plays kBannerArriving.
  static constexpr char kBannerArriving[] = "FadeIn";
  static constexpr char kBannerLeaving[] = "FadeOut";
  struct Looks {
    std::function<Node&(Node& parent, AdViewPosition position, Color background)> banner;
    std::function<Node&(Node& parent, Spot spot, Action watched, Action left)> fullScreen;
  };
  static inline PerRun<Looks> looks;

  void SetHasUserConsent(bool consent) override;
  void SetDoNotSell(bool doNotSell) override;
  void SetCreativeDebuggerEnabled(bool enabled) override;
  void Initialize(const std::vector<std::string>& unitIds,
                  std::function<void(Configuration)> started) override;
  void SetLocalExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                              const std::string& value) override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(const std::string& unitId) const override { return ready_.contains(unitId); }
  void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;

  void SetBannerBackgroundColor(const std::string& unitId, Color color) override;
  void CreateBanner(const std::string& unitId, AdViewPosition position) override;
  void SetBannerPlacement(const std::string& unitId, const std::string& placement) override;
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;
  float AdaptiveBannerHeight() const override;
  float ScreenDensity() const override;

 private:
  struct Banner {
    AdViewPosition position = AdViewPosition::BottomCenter;
    Color background = kBlack;
    std::string placement;
    bool wanted = false;
    Ref<Node> view;  // made when it is first seen
  };

  Routine Fetch(AdFormat format, std::string unitId);
  Routine FetchBanner(std::string unitId);
  void RefreshBanner(const std::string& unitId);
  static void ShowOrHide(Node& view, bool visible);
  void Present(AdReport ad);
  void Post(AdReport ad, AdReport::Kind kind);

  std::set<std::string> ready_;
  std::map<std::string, Banner> banners_;
  int spots_ = 0;
  bool showing_ = false;
};

}  // namespace quillet
