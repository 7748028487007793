/*
 * Turns one line of text into a call on the Driver and a JSON answer. RunCommand takes the first
 * word, finds it in kCommands and runs that method of Call, which reads the rest of the line
 * through Arguments. The readers throw BadArguments before the driver is asked for anything, so a
 * malformed line leaves the game as it was. RunCommand turns that into a reminder of what the
 * command takes, and other standard exceptions into their own message.
 */
#include "driver/Commands.h"

#include <fmt/core.h>

#include <algorithm>

#include "driver/GameProbe.h"
#include "platform/engine/Record.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

// A week is 604800 s, or 36,288,000 frames at 60 a second, which still fits the int that
// Driver::Wait counts in.
constexpr double kLongestWait = 7 * 86400;
constexpr double kLongestClockMove = 1e11;
constexpr double kFarthestPixel = 1e6;
constexpr int kLastFinger = 9;

// Carries no message, as RunCommand words the error from the command's `takes`.
struct BadArguments {};

// What follows a command's name. Each reader takes from the left, or throws BadArguments.
class Arguments {
 public:
  // Only views the text, so the line must outlive this object. `rest_` is kept trimmed, so it is
  // empty exactly when no word is left.
  explicit Arguments(std::string_view text) : rest_(Strings::Trim(text)) {}

  bool Empty() const { return rest_.empty(); }
  // Reads from a copy, so nothing is consumed. "10 20" is a position; "10 20 30" is not, and Tap
  // then takes it for a name.
  bool ArePosition() const {
    Arguments copy = *this;
    return Strings::ParseDouble(copy.Word()) && Strings::ParseDouble(copy.Word()) && copy.Empty();
  }

  std::string_view Word() {
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Strings::Trim(rest_.substr(word.size()));
    return word;
  }
  // Both bounds are allowed. NaN fails the comparisons and is refused too.
  double Number(double least, double most) {
    const auto number = Strings::ParseDouble(Word());
    Require(number && *number >= least && *number <= most);
    return *number;
  }
  // 2.0 passes as 2 and 2.5 is refused. The bounds are ints, so the cast cannot overflow.
  int Whole(int least, int most) {
    const double number = Number(least, most);
    Require(number == std::floor(number));
    return static_cast<int>(number);
  }
  float Side() { return static_cast<float>(Whole(1, Options::kLongestSide)); }
  // Braces evaluate from left to right, so x is read before y; the arguments of a plain function
  // call have no such order. Resize relies on the same rule.
  Vec2 Position() { return {Pixel(), Pixel()}; }

  // These end the line, so that nothing is done for a command with words to spare.
  template <class T>
  T Last(T value) const {
    End();
    return value;
  }
  void End() const { Require(Empty()); }
  // A missing finger means finger 0; one that is given must end the line.
  int Finger() { return Empty() ? 0 : Last(Whole(0, kLastFinger)); }
  bool Switch() const {
    Require(rest_ == "on" || rest_ == "off");
    return rest_ == "on";
  }
  // Keeps the spaces inside, so names and file paths may contain them.
  std::string_view Rest() const {
    Require(!Empty());
    return rest_;
  }

 private:
  static void Require(bool good) {
    if (!good) throw BadArguments();
  }
  float Pixel() { return static_cast<float>(Number(-kFarthestPixel, kFarthestPixel)); }

  std::string_view rest_;
};

// One command being carried out. Its methods are the commands.
struct Call {
  Driver& driver;
  Arguments arguments;
  // Methods add their fields to this. After an exception it is dropped, and Failure builds a new
  // answer.
  Json answer = Json::Object({{"ok", true}});

  void Wait() { driver.Wait(arguments.Last(arguments.Number(0, kLongestWait))); }
  void Trace() { driver.Trace(arguments.Rest()); }
  void Release() { driver.Release(arguments.Finger()); }
  void Focus() { driver.SetFocused(arguments.Switch()); }
  void Pause() { driver.SetPaused(arguments.Switch()); }
  void Resize() { driver.Resize(arguments.Last(Vec2{arguments.Side(), arguments.Side()})); }
  void Shot() { answer.Set("draw_calls", driver.Shot(std::string(arguments.Rest()))); }

  void State() {
    answer.Set("scene", Driver::Scene());
    answer.Set("playable", Driver::Playable());
    answer.Set("popups", ToJson(Driver::Popups()));
    answer.Set("profile", GameProbe::SavedProfile());
    answer.Set("session", GameProbe::SavedSession());
  }
  void Ui() {
    Json items = Json::Array();
    for (const auto& [name, path, text, rect, tappable] : UiItem::ListAll()) {
      // The four numbers are rounded one by one, so x plus width can miss the rounded right edge
      // by a pixel: x 0.4 and width 10.4 give 0 and 10, though the edge at 10.8 rounds to 11.
      const Json box = Json::Array({std::lround(rect.x), std::lround(rect.y),
                                    std::lround(rect.width), std::lround(rect.height)});
      items.Push(Json::Object(
          {{"name", name}, {"path", path}, {"text", text}, {"rect", box}, {"tappable", tappable}}));
    }
    answer.Set("items", std::move(items));
  }
  void Tap() {
    if (arguments.ArePosition()) return driver.Tap(arguments.Position());
    driver.Tap(arguments.Rest());
  }
  void Press() {
    // Read in a statement of its own, because Finger ends the line and must come after both
    // coordinates.
    const Vec2 position = arguments.Position();
    driver.Press(position, arguments.Finger());
  }
  void Move() {
    const Vec2 position = arguments.Position();
    driver.Move(position, arguments.Finger());
  }
  void Back() { driver.Back(); }
  void Clock() {
    driver.MoveClock(arguments.Last(arguments.Number(-kLongestClockMove, kLongestClockMove)));
  }
  void Set() {
    const std::string_view key = arguments.Word();
    // With no value after the key, the key is set to empty text.
    Service<HostSettings>().Set(key, arguments.Empty() ? "" : arguments.Rest());
  }
  void Notification() {
    using Limits = std::numeric_limits<int>;
    driver.ClickNotification(arguments.Last(arguments.Whole(Limits::min(), Limits::max())));
  }
  void Quit() { driver.Quit(); }
};

struct Command {
  std::string_view name;
  // Shown in the error for bad arguments. When empty, it also makes RunCommand refuse spare words.
  std::string_view takes;
  void (Call::*run)();
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", &Call::Wait},
    {"state", "", &Call::State},
    {"ui", "", &Call::Ui},
    {"tap", "X Y, or NAME", &Call::Tap},
    {"press", "X Y [FINGER]", &Call::Press},
    {"move", "X Y [FINGER]", &Call::Move},
    {"release", "[FINGER]", &Call::Release},
    {"trace", "WORD", &Call::Trace},
    {"back", "", &Call::Back},
    {"focus", "on or off", &Call::Focus},
    {"pause", "on or off", &Call::Pause},
    {"resize", "W H", &Call::Resize},
    {"clock", "SECONDS", &Call::Clock},
    {"set", "KEY VALUE", &Call::Set},
    {"notification", "ID", &Call::Notification},
    {"shot", "FILE", &Call::Shot},
    {"quit", "", &Call::Quit},
};

// The error may quote the line, whose bytes need not be UTF-8.
Json Failure(std::string_view error) {
  return Json::Object({{"ok", false}, {"error", Unicode::Compose(error)}});
}

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
  Call call{driver, Arguments(line)};
  const std::string_view name = call.arguments.Word();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) return Failure(fmt::format("There is no command '{}'", name));
  try {
    // Methods that take nothing never look at `arguments`, so "back now" has to be refused here.
    if (command->takes.empty()) call.arguments.End();
    (call.*command->run)();
  } catch (const BadArguments&) {
    const std::string_view takes = command->takes.empty() ? "nothing" : command->takes;
    return Failure(fmt::format("'{}' takes {}", name, takes));
  } catch (const std::exception& error) {
    return Failure(error.what());
  }
  // Asked after every command that succeeds, since the game may close itself during any frame, not
  // just on "quit".
  if (driver.Closed()) call.answer.Set("closed", true);
  return call.answer;
}

}  // namespace quillet
