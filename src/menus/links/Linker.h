#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/utils/Singleton.h"
#include "menus/links/LinkerSettings.h"

namespace quillet {

// Opens the game's outside pages: in their own app if that answers, and else in the browser.
class Linker_Template : public SingletonNonPersistant<Linker_Template> {
 public:
  static constexpr char prefsPathFromResources[] = "LinkerSettings";

  // Whether there is a links component, and that address of it is one to offer a player: neither
  // empty nor on a domain that is reserved for examples.
  static bool Offers(std::string LinkerSettings::*address);

  void Initialize(std::shared_ptr<const LinkerSettings> record);
  const LinkerSettings& settings() const { return *LinkerSettings_Object; }

  void OPEN_FB_LINK();
  void OPEN_TWITTER_LINK();
  void OPEN_MARKET_LINK();
  void OPEN_COOKIES_LINK();
  // One attempt at a time; a second is dropped.
  Routine OpenShare(std::string firstURL, std::string secondURL, float wait);

  void OnPause(bool paused) override { IsAppLeft |= paused; }

 private:
  void Attempt(std::string appLink, std::string webLink);

  std::shared_ptr<const LinkerSettings> LinkerSettings_Object = std::make_shared<LinkerSettings>();
  bool Sharing = false;
  bool IsAppLeft = false;
};

class Linker : public Linker_Template {};

struct LinkerInitialize : Module<LinkerInitialize> {
  static constexpr auto Name = "Linker";
  LinkerInitialize() : Module({.ScriptingSymbol = "OST_LNK"}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
