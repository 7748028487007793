#pragma once

#include "platform/ui/Canvas.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Layer.h"
#include "ui/toolkit/FadePopUp.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

// What a screen or a popup starts from.
namespace quillet::kit {

// A canvas that fills the screen, with a CanvasGroup. It is at least 1080 by 1920 units in portrait
// and 1920 by 1080 in landscape.
Node& ScreenCanvas(Node& parent, std::string name, int layer,
                   Canvas::Space space = Canvas::Space::kCamera);
// The part of a canvas that is clear of notches.
Node& SafeArea(Node& canvas);
// Darkens what lies behind, and stops pointers.
Widget<Image> Dimmer(Node& parent, Color color = palette::kDusk);
// A canvas over a dimmed game, the banner included. Its child "BannerSpace" is as high as the
// banner.
Node& FullScreenPopUp(Node& parent, std::string name, int layer);
// Fades the node's whole subtree.
FadePopUp& Fader(Node& node);

// How a panel comes in: at once, or softly, for a card that comes alone onto a dimmer already
// standing, where nothing else moves to carry the eye.
struct PanelEntrance {
  float seconds = 0.32f;
  float grownFrom = 0.7f;  // the content's scale as it starts
  bool soft = false;
  // Whole from its first frame, so that nothing behind it reads through as it grows: for a card
  // that comes alone onto a dimmer already standing.
  bool opaque = false;
  // For an opaque card whose own dimmer lies in `faded`: how long that dimmer darkens the screen
  // before the card comes onto it.
  float dimmerSeconds = 0;
};

// A card that comes alone and whole onto a dimmer already standing grows this little, and this
// fast.
inline constexpr PanelEntrance kWholeCardEntrance{
    .seconds = 0.2f, .grownFrom = 0.8f, .opaque = true};

// The usual way in and out: `faded` fades while `content` springs up. The panel sits on `faded`, is
// hidden until it is told to enter, and runs in real time. It owns the scale of `content`.
Template_Animation_UIPanel& PanelMotion(Node& faded, Node& content, PanelEntrance entrance = {});

// In landscape the header's counters stand where a large card's top corners would: a card keeps
// this far below the top of its space, so that its close button covers nothing of them.
inline constexpr float kLandscapeHeaderRoom = 190;

struct DialogFrame {
  Node& root;
  Node& card;  // its top 110 units lie under the ribbon
  LocalizationText& title;
  ButtonWidget close;
  Template_Animation_UIPanel& panel;
};

// A full-screen popup with a card, a title, a close button and a PanelMotion, laid out above the
// banner. A card that is too large for that space is scaled down; give a tall one a wide form with
// WhenTurned instead.
DialogFrame Dialog(Node& parent, std::string name, int layer, std::string title, Vec2 cardSize,
                   Color ribbon = palette::kCoral, PanelEntrance entrance = {});

}  // namespace quillet::kit
