#pragma once

namespace quillet {

class Node;

Node& BuildConsentPopUp(Node& parent);
// A strip along the bottom of the menu.
Node& BuildCookieNotice(Node& parent);

}  // namespace quillet
