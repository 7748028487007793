#pragma once

#include "DovrinLocalization/Localization.h"
#include "platform/engine/Resources.h"
#include "support/EngineTest.h"

namespace quillet {

// An engine in which a small table of English, Spanish and French stands in for the shipped one.
class TranslatingTest : public EngineTest {
 protected:
  TranslatingTest() {
    resourceFolder.Write("tables/Localization.csv", R"(Key,EN,ES,FR
<YES>,Yes,Sí,Oui
<SWAP>,#2#-#1# #1#,#1# y #2#,#1# #3# #6#
<LINES>,a; b#r#c\nd,uno,un
<TERMS>,See the <url=https://a.test>terms of use</url> or <url=https://b.test>ask</url>.,Nada
)");
  }

  static void StartIn(Language language) {
    Localization::Initialize(nullptr, language, /*isNewProfile=*/false, nullptr);
  }
};

}  // namespace quillet
