// Loaded into a program with LD_PRELOAD, it writes a line for each picture that the program's
// main thread shows: when the picture reached the screen, how long the main thread worked for it,
// how long of that it spent in SDL_RenderPresent, where the drawing is finished and shown, and the
// processor time that all the program's threads spent meanwhile, the renderer's among them, in
// nanoseconds, as "SHOWN WORKED PRESENTING PROCESSOR". The file is the one that
// FRAME_CLOCK_FILE names. The work is the time since the last picture less the main thread's
// sleeps, its own and SDL's: a renderer that cannot wait for the display's refresh sleeps in
// SDL_RenderPresent instead.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

int64_t Now(clockid_t clock = CLOCK_MONOTONIC) {
  timespec now{};
  clock_gettime(clock, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

bool OnMainThread() { return syscall(SYS_gettid) == getpid(); }

int64_t lastShown = 0;
int64_t lastProcessor = 0;
int64_t slept = 0;

template <typename Sleep>
auto Timed(Sleep sleep) {
  if (!OnMainThread()) return sleep();
  const int64_t start = Now();
  const auto answer = sleep();
  slept += Now() - start;
  return answer;
}

int LogFile() {
  static const int file = [] {
    const char* name = std::getenv("FRAME_CLOCK_FILE");
    return name ? open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  return file;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  const int64_t called = Now();
  const int64_t sleptBefore = slept;
  present(renderer);
  if (!OnMainThread()) return;
  const int64_t shown = Now();
  const int64_t presenting = shown - called - (slept - sleptBefore);
  const int64_t worked = lastShown == 0 ? 0 : shown - lastShown - slept;
  lastShown = shown;
  slept = 0;
  const int64_t processor = Now(CLOCK_PROCESS_CPUTIME_ID);
  const int64_t spent = processor - std::exchange(lastProcessor, processor);
  char line[96];
  const int length =
      std::snprintf(line, sizeof line, "%lld %lld %lld %lld\n", static_cast<long long>(shown),
                    static_cast<long long>(worked), static_cast<long long>(presenting),
                    static_cast<long long>(spent));
  if (LogFile() >= 0 && write(LogFile(), line, static_cast<size_t>(length)) < 0) return;
}

int SDL_WaitEventTimeout(SDL_Event* event, int milliseconds) {
  static const auto wait = Next<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
  return Timed([&] { return wait(event, milliseconds); });
}

int clock_nanosleep(clockid_t clock, int flags, const timespec* until, timespec* left) {
  static const auto sleep =
      Next<int (*)(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
  return Timed([&] { return sleep(clock, flags, until, left); });
}

int nanosleep(const timespec* duration, timespec* left) {
  static const auto sleep = Next<int (*)(const timespec*, timespec*)>("nanosleep");
  return Timed([&] { return sleep(duration, left); });
}

}  // extern "C"
