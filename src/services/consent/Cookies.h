#pragma once

#include "foundation/utils/Singleton.h"

namespace quillet {

// The menu's cookie notice, which a player in the EU sees until it has been closed once.
class Cookies : public SingleInstance<Cookies> {
 public:
  Ref<Node> CookiesGO;

  void CloseCookies();
  void OpenCookiesURL();

  void OnCreated() override;
  void OnStart() override;
};

// For a button that opens the page on cookies, wherever it is.
class OpenLinkForGDPR : public Component {
 public:
  static void OpenLink();
};

}  // namespace quillet
