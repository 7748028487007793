#pragma once

namespace quillet {

class Node;

// Switches, languages and links: one column in portrait, two in landscape.
Node& BuildSettingsPopUp(Node& parent);

}  // namespace quillet
