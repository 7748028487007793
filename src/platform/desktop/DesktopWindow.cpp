/*
 * Opens the SDL window and its renderer on a second thread, joins that thread, and then paces the
 * frames until the game quits. ConnectToDisplay has to come first, because the constructor may
 * measure the display and starts Open at once. Open fills the window members, and the main thread
 * uses them only after Attach has taken the future's result. Run attaches by itself when that has
 * not been done yet.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FrameRest.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/WindowEvents.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Time.h"
#include "platform/ui/Sprite.h"

namespace quillet {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kLeastSide = 240;
constexpr float kShareOfDisplayHeight = 0.9f;
// The host's own scene still has to notice a notification that falls due.
constexpr int kMinimisedFrameMilliseconds = 1000;
constexpr char kCannotStartTitle[] = "Quillet cannot start";

// Reads SDL's last error, so it must be called straight after the SDL call that failed.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Left to itself, SDL would fall back on a driver that shows nothing.
std::string VisibleDrivers() {
  std::vector<std::string> drivers;
  if (SDL_getenv("DISPLAY")) drivers.emplace_back("x11");
  if (SDL_getenv("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
  // A driver named in SDL_VIDEODRIVER may stand in for both, since SDL lets the environment
  // outrank a hint set in the ordinary way.
  if (drivers.empty() && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  return Strings::Join(drivers, ",");
}

Vec2 UprightSize() {
  // The 1200 stands when the display cannot be measured. It gives a height of 1080, nine tenths of
  // it, and a width of 540.
  SDL_Rect display{.h = 1200};
  SDL_GetDisplayUsableBounds(0, &display);
  const float height = std::floor(static_cast<float>(display.h) * kShareOfDisplayHeight);
  return {height / 2, height};
}

SDL_Window* OpenWindow(Vec2 size) {
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  // Asking for OpenGL now spares SDL from making the window again for the renderer.
  for (Uint32 drawing : {SDL_WINDOW_OPENGL, SDL_WindowFlags{}}) {
    SDL_Window* window =
        SDL_CreateWindow("Quillet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) continue;
    // A side asked for below the least is its own minimum: a window of 200 by 600 may shrink to
    // 200 by 240.
    SDL_SetWindowMinimumSize(window, std::min(width, kLeastSide), std::min(height, kLeastSide));
    return window;
  }
  Fail("Cannot open a window");
}

SteadyClock::duration FramePeriod() {
  const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
  return SteadyClock::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace

void DesktopWindow::ConnectToDisplay() {
  // SDL_Init picks the driver, so this hint must be set before it.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str());
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
  SDL_StopTextInput();
}

void DesktopWindow::ShowWhyItCannotStart(const std::string& reason) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kCannotStartTitle, reason.c_str(), nullptr)) {
    Log::Warning(std::string("Cannot show why the game cannot start: ") + SDL_GetError());
  }
}

// The thread starts while the members are still being initialised, so those that Open uses must
// stay declared ahead of opening_.
DesktopWindow::DesktopWindow(std::optional<Vec2> size)
    : size_(size.value_or(UprightSize())),
      window_(nullptr, SDL_DestroyWindow),
      renderer_(nullptr, SDL_DestroyRenderer),
      opening_(std::async(std::launch::async, &DesktopWindow::Open, this)) {}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Open() {
  window_.reset(OpenWindow(size_));
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) Fail("Cannot draw in the window");
  keepsPixels_ = SdlRenderer::ShowInk(renderer_.get());
  // The main thread draws from now on, and a context is current on one thread at a time.
  SDL_GL_MakeCurrent(window_.get(), nullptr);
}

void DesktopWindow::Attach() {
  // Waits for Open and rethrows what it threw. This spends the future, so a second call does not
  // wait again.
  if (opening_.valid()) opening_.get();
  ProvideService<Renderer>(std::make_shared<SdlRenderer>(renderer_.get(), keepsPixels_));
  WindowEvents::FitScreenTo(window_.get());
  if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
  Guarded([this] { SetIcon(); });
  DesktopNotifications::Provided().onClicked.Add([window = window_.get()] {
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
  });
  // What was loaded before there was anything to draw on is worth decoding before its first draw.
  Sprites::DecodeFirstPageAhead();
  attached_ = true;
}

// Leaves attached_ false, which is what makes Run attach the window later.
void DesktopWindow::AttachWhenOpen() { Screen::Resize(size_); }

void DesktopWindow::AttachOrTellWhy() {
  try {
    Attach();
  } catch (const std::exception& failure) {
    ShowWhyItCannotStart(failure.what());
    throw;
  }
}

void DesktopWindow::Run(Engine& engine) {
  auto previous = SteadyClock::now();
  auto due = previous;
  const auto frame = [&](double rested) {
    const auto now = SteadyClock::now();
    engine.Frame(std::chrono::duration<double>(now - std::exchange(previous, now)).count(), rested);
    // Counts from the last due time, so a slightly late frame does not slow the rate, but never
    // falls behind the clock, so a long one is not followed by a burst. With a period of 16 ms and
    // a frame due at 100, ending at 105 makes the next due at 116, and ending at 150 makes it due
    // at 150.
    due = std::max(due + FramePeriod(), SteadyClock::now());
  };
  if (!attached_) {
    // Nothing to draw on and no events yet: each frame comes on time.
    while (opening_.wait_until(due) == std::future_status::timeout &&
           !Application::QuitRequested()) {
      frame(0);
    }
    // A quit during the opening comes through here too, and waits for the opening thread before
    // the loop below is skipped.
    AttachOrTellWhy();
  }

  WindowEvents events(window_.get());
  const FrameRest rest;
  while (!Application::QuitRequested()) {
    double rested = 0;
    if (events.Minimised()) {
      // Given no event to fill, SDL leaves what came in the queue for Deliver. The sleep after it
      // keeps a stream of events from running frames faster than their period.
      SDL_WaitEventTimeout(nullptr, kMinimisedFrameMilliseconds);
      std::this_thread::sleep_until(due);
    } else {
      std::this_thread::sleep_until(due);
      rested = FrameRest::Until(FrameRest::NextChange(engine, previous), FramePeriod());
    }
    events.Deliver();
    frame(rested);
  }
  Application::NotifyQuit();
}

void DesktopWindow::SetIcon() {
  const auto file = Resources::Locate("icon.png");
  if (!file) return Log::Warning("The asset 'icon.png' is missing");
  Bitmap icon = Bitmap::Load(*file);
  // The surface borrows the bitmap's pixels, so the bitmap must live until SDL_SetWindowIcon has
  // taken its copy.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                         icon.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

}  // namespace quillet
