/*
 * Passes registrations on to the loader's registry, and turns a module's declaration into a link
 * for when the settings do not list it.
 */
#include "foundation/Corvel/OstrelInitializer.h"

#include "foundation/Corvel/OstrelController.h"

namespace quillet {

void OstrelInitializer::AttachToOstrelInitialization(
    const std::string& name, std::unique_ptr<OstrelInitializer> initializer) {
  OstrelController::AttachInitialization(name, std::move(initializer));
}

OstrelLinker ModuleDeclaration::LinkFor(std::string name) const {
  // The order and active fields keep their defaults, 0 and true, so an unlisted module can start
  // without any settings.
  return {.initType = Initialization,
          .required = isRequiredOstrel,
          .ostrelName = std::move(name),
          .ostrelVersion = version,
          .updatedAt = DateTime::Now().ToBinary(),
          ._scriptingSymbols = {{ScriptingSymbol}},
          ._dependencies = Dependencies};
}

}  // namespace quillet
