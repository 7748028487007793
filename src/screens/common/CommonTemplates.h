#pragma once

namespace quillet {

// The templates that the popup and particle modules ask for by name.
void RegisterCommonTemplates();

}  // namespace quillet
