/*
 * Opens the system's share sheet with a text alone, or with a picture captured at the end of the
 * frame. Both ways set Sharing, which the return of focus clears. The nodes switched for a picture
 * are switched back once the sheet has been asked to open.
 */
#include "menus/share/Share_Template.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/services/Files.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Stage.h"

namespace quillet {
namespace {

void SetAllActive(const Share_Template::Nodes& nodes, bool active) {
  for (Node* node : nodes) {
    if (node) node->SetActive(active);
  }
}

struct Stretch {
  int start;
  int length;
};

// On a screen 1000 wide, start 900 and length 300 give 900 and 100; start -5 becomes 0, and length
// -1 reaches from the start to the edge.
Stretch ClipToScreen(int start, int length, int screen) {
  if (start < 0 || start >= screen) start = 0;
  return {start, std::min(length > 0 ? length : screen, screen - start)};
}

std::string SaveScreenshot(Stretch across, Stretch up) {
  const Bitmap screen = Service<Renderer>().Capture(Stage::Picture());
  across = ClipToScreen(across.start, across.length, screen.width);
  up = ClipToScreen(up.start, up.length, screen.height);
  // Turns a start counted from the bottom into one from the top: height 800, start 100 and length
  // 200 give 500.
  const int top = screen.height - up.start - up.length;
  std::string path = Service<Files>().TemporaryFolder() + "/share.png";
  Service<Files>().Write(path, screen.Cropped(across.start, top, across.length, up.length)
                                   .EncodePng(Bitmap::Alpha::kDropped));
  return path;
}

}  // namespace

void Share_Template::Share(std::string subject, std::string title, std::string text) {
  Sharing = true;
  Service<ShareSheet>().Open({std::move(subject), std::move(title), std::move(text)});
}

void Share_Template::ShareScreenshot(Nodes DeactivateObjects, Nodes ActiveObjects,
                                     std::string subject, std::string title, std::string text,
                                     int Width, int Height, int x, int y) {
  Sharing = true;
  SetAllActive(DeactivateObjects, false);
  SetAllActive(ActiveObjects, true);
  // Waiting lets the frame be drawn with the nodes as just set. The arguments are copied, because
  // this runs after the call has returned.
  StartRoutine(After(EndOfFrame(), [=] {
    std::string picture;  // the text is shared alone if it cannot be saved
    Guarded([&] { picture = SaveScreenshot({x, Width}, {y, Height}); });
    Service<ShareSheet>().Open({subject, title, text, picture});
    // These are fixed states, not remembered ones: a node that was already inactive before the
    // call ends up active if listed here.
    SetAllActive(DeactivateObjects, true);
    SetAllActive(ActiveObjects, false);
  }));
}

void Share_Template::OnFocus(bool focused) {
  if (focused) PostToMainThread([] { Sharing = false; });
}

}  // namespace quillet
