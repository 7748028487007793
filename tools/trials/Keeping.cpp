#include "trials/Keeping.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "driver/GameProbe.h"
#include "foundation/persistence/Profile.h"
#include "game/level/LevelSession.h"
#include "platform/engine/Strings.h"
#include "trials/Playtest.h"
#include "trials/Runner.h"

namespace quillet::trials {
namespace {

// What tells only when something was saved, or what a quit does and a kill cannot: the time of
// the last loss of focus, of the level's last pause, and the reminders scheduled on the way out.
// Nothing that a player paid, was paid or chose; nor are the counts and the ad revenue kept for
// analytics and attribution.
constexpr std::string_view kQuitsOnly[] = {
    "profile._Streak_AppLostFocus",         "profile.ScheduledNotificationIDs",
    "profile.NotificationScheduledTime",    "session._sessionStarted_binary",
    "session._sessionFinished_binary",      "profile._AnalyticsCount",
    "profile.UserValue_AcumulatedAdRevenue"};

bool TellsOnlyWhen(std::string_view path) {
  // What a record knows of its own saving, which a copy read back from the profile starts afresh.
  if (path.ends_with(".Save_Time_Binary") || path.ends_with(".FirstSave")) return true;
  return std::ranges::any_of(kQuitsOnly, [path](std::string_view member) {
    return path.starts_with(member) && (path.size() == member.size() ||
                                        path[member.size()] == '.' || path[member.size()] == '[');
  });
}

std::string ReadAll(int from) {
  std::string text;
  char chunk[4096];
  for (ssize_t size; (size = read(from, chunk, sizeof chunk)) > 0;) text.append(chunk, size);
  return text;
}

}  // namespace

// A start reads the level from the profile's copy of it, and the level's own file only for a
// profile that holds none: the session is compared as a start would take it.
Kept Kept::Of(const Json& profile, const Json& session) {
  Kept kept;
  kept.Add("profile", profile);
  const Json* copy = profile.Find("LevelInPlay");
  kept.Add("session", copy && copy->IsObject() ? *copy : session);
  return kept;
}

Kept Kept::OfRunningGame() { return Of(GameProbe::SavedProfile(), GameProbe::SavedSession()); }

Kept Kept::OnDisk() {
  const auto level = std::make_shared<LevelSession>();
  return Of(std::make_shared<Profile>()->Load()->AsJson(),
            level->CheckExists() ? level->Load()->AsJson() : Json());
}

void Kept::Add(const std::string& path, const Json& value) {
  if (TellsOnlyWhen(path)) return;
  if (value.IsObject()) {
    for (size_t i = 0; i < value.Size(); ++i) Add(path + "." + value.Keys()[i], value.Items()[i]);
  } else if (value.IsArray()) {
    values_[path + ".size"] = std::to_string(value.Size());
    for (size_t i = 0; i < value.Size(); ++i) Add(fmt::format("{}[{}]", path, i), value[i]);
  } else {
    values_[path] = value.Dump();
  }
}

std::vector<std::string> Kept::Differences(const Kept& other, int most) const {
  std::vector<std::string> differences;
  const auto valueIn = [](const Kept& kept, const std::string& path) {
    const auto found = kept.values_.find(path);
    return found == kept.values_.end() ? std::string("nothing") : found->second;
  };
  std::vector<std::string> paths;
  for (const auto& [path, value] : values_) paths.push_back(path);
  for (const auto& [path, value] : other.values_) {
    if (!values_.contains(path)) paths.push_back(path);
  }
  for (const std::string& path : paths) {
    const std::string mine = valueIn(*this, path);
    const std::string theirs = valueIn(other, path);
    if (mine == theirs) continue;
    if (std::ssize(differences) == most) {
      differences.emplace_back("...");
      break;
    }
    differences.push_back(fmt::format("{}: {} against {}", path, mine, theirs));
  }
  return differences;
}

std::string Kept::Text() const {
  Json text = Json::Object();
  for (const auto& [path, value] : values_) text.Append(path, value);
  return text.Dump();
}

Kept Kept::FromText(std::string_view text) {
  Kept kept;
  const Json parsed = Json::Parse(text);
  for (size_t i = 0; i < parsed.Size(); ++i) {
    kept.values_[parsed.Keys()[i]] = parsed.Items()[i].AsString();
  }
  return kept;
}

std::string InOwnProcess(const std::function<std::string()>& part) {
  int ends[2];
  Require(pipe(ends) == 0, "Cannot make a pipe");
  const pid_t child = ForkOwned();
  if (child == 0) {
    close(ends[0]);
    std::string answer;
    int status = EXIT_SUCCESS;
    try {
      answer = part();
    } catch (const std::exception& failure) {
      answer = failure.what();
      status = EXIT_FAILURE;
    }
    for (std::string_view rest = answer; !rest.empty();) {
      const ssize_t written = write(ends[1], rest.data(), rest.size());
      if (written <= 0) break;
      rest.remove_prefix(written);
    }
    std::fflush(stdout);
    _exit(status);  // as the power would go: the game's end is the part's business
  }
  close(ends[1]);
  const std::string answer = ReadAll(ends[0]);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return answer;
  Require(!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_FAILURE, "{}", answer);
  throw Failure(fmt::format("A start ended with {}", WIFSIGNALED(status)
                                                         ? strsignal(WTERMSIG(status))
                                                         : std::to_string(WEXITSTATUS(status))));
}

}  // namespace quillet::trials
