/*
 * Declares the start-up module for the popups. It depends on Localization, because a popup can
 * translate the texts it is given.
 */
#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// Builds the pool of popups.
struct PopUpInitializer : Module<PopUpInitializer> {
  static constexpr auto Name = "PopUps";
  PopUpInitializer()
      : Module({.ScriptingSymbol = "OST_POP",
                .isRequiredOstrel = true,
                .Dependencies = {"Localization"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
