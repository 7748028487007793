/*
 * Starts the popup template and hands it the module's callback to report back.
 */
#include "ui/PopUps/PopUpInitializer.h"

#include "ui/PopUps/PopUp_Template.h"

namespace quillet {

void PopUpInitializer::Initialize(const OstrelInitParameters& parameters) {
  PopUp_Template::Initialize(parameters.Callback);
}

}  // namespace quillet
