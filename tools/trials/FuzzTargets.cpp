/*
 * Throws damaged bytes at the code that reads saves, remote values, tables, rich text, the
 * server's date and geolocation answers. Each row of kTargets pairs a function that makes good
 * samples with one that feeds an input to the game. DamagedInput turns every row into a case,
 * whose run goes through FeedMutations: prepare the game, take the samples, then feed altered
 * copies one after another. Feeders treat a null record or a JsonError as a refusal and return
 * normally; they catch nothing else.
 */
#include "trials/FuzzTargets.h"

#include "BuildSettings.h"
#include "DovrinLocalization/LoadCSVLoader.h"
#include "driver/GameProbe.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/persistence/Profile.h"
#include "foundation/persistence/Rijndael.h"
#include "foundation/time/TimeSystem.h"
#include "game/level/LevelSession.h"
#include "platform/engine/Service.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"
#include "platform/ui/Text.h"
#include "trials/Player.h"
#include "trials/ShippedAssets.h"
#include "trials/Trials.h"

namespace quillet::trials {
namespace {

using Samples = std::vector<std::string>;

std::string Encrypted(std::string_view text) {
  return Rijndael::Encrypt(text, BuildSettings::kSaveKey).value_or("");
}

// Every call writes over the same file in the game's folder, so a record must be loaded before the
// next call. Callers that use the result check it for null first.
template <class Record>
std::shared_ptr<Record> LoadAs(const Playtest& game, std::string_view bytes) {
  const std::string file = game.Folder() + "/save";
  Service<Files>().Write(file, bytes);
  return Record().LoadFrom(file);
}

void FeedSaveFile(Playtest& game, std::string_view input) {
  LoadAs<Profile>(game, input);
  LoadAs<LevelSession>(game, input);
}

// Takes plain text and encrypts it after the mutation, so the damage reaches the parser behind the
// decryption. FeedSaveFile instead gets samples already encrypted, and its damage falls on the
// ciphertext.
void FeedProfile(Playtest& game, std::string_view input) {
  const auto profile = LoadAs<Profile>(game, Encrypted(input));
  if (!profile) return;
  profile->GetNextLevel_ID(/*StraightNext=*/true);
  profile->GetLevelsAvalaible();
  profile->LastRate();
  profile->Endgame_GetListedRandomLevelID();
  profile->AsJson();
}

void FeedSession(Playtest& game, std::string_view input) {
  const auto session = LoadAs<LevelSession>(game, Encrypted(input));
  if (!session || !session->IsPlayable()) return;
  session->GiveHiddenLetter(LevelSession::MAX_WORDS);
  session->Wand_Consume_WordID();
  for (const WordData& word : session->Words()) session->FindDataWord(word.FullWord());
  session->AsJson();
}

// A key on the first line, and then its value.
Samples RemoteSamples() {
  const Json values = ShippedRemoteValues();
  Samples samples;
  for (const auto& key : values.Keys()) samples.push_back(key + "\n" + values[key].AsString());
  return samples;
}

void FeedRemoteValue(Playtest&, std::string_view input) {
  static const Json kShipped = ShippedRemoteValues();
  // Without a newline, find gives npos: the whole input is the key and the value is empty.
  const std::string key(input.substr(0, input.find('\n')));
  // A mutation that spoils the key ends here.
  if (!kShipped.Find(key)) return;
  const std::string value(input.substr(key.size()));
  TryParseStringValue<int>(value);
  TryParseStringValue<double>(value);
  try {
    RemoteConfigManager::i()->Deserialize_RCModel(key, value, "fuzz");
  } catch (const JsonError&) {
    // This is how a value is refused.
  }
}

Samples StartOfTable(std::string_view name) {
  constexpr size_t kBytes = 2000;
  return {ShippedFile(name).substr(0, kBytes)};
}

void FeedRichText(Playtest& game, std::string_view input) {
  // front() needs at least one Text to exist, so the game must be started before this runs.
  FindComponents<Text>().front()->SetText(std::string(input));
  game.Do("wait 0.02");
}

// Answers every request with the same Date header.
class TimeServer : public Http {
 public:
  explicit TimeServer(std::string_view date) : date_(date) {}
  void Send(HttpRequest, std::function<void(const HttpResponse&)> answer) override {
    const HttpResponse response{.status = 200, .headers = {{"date", date_}}};
    // Captured by copy, because the answer runs after Send has returned and its locals are gone.
    PostToMainThread([=] { answer(response); });
  }

 private:
  std::string date_;
};

void FeedTime(Playtest& game, std::string_view input) {
  ProvideService<Http>(std::make_shared<TimeServer>(input));
  Service<HostSettings>().timeUrl = "http://localhost/";
  TimeSystem::i()->DoUpdateNow(/*online=*/true);
  // The answer is posted, not given at once, so the game must run on for it to arrive.
  game.Do("wait 0.05");
}

void FeedGeolocation(Playtest&, std::string_view input) {
  IpApiResponse answer;
  try {
    ParseRecord(input, answer);
  } catch (const JsonError&) {
    return;
  }
  RegionData(answer).ToString();
}

constexpr FuzzTarget kTargets[] = {
    {"save-file", [] { return Samples{Encrypted(GameProbe::SavedProfile().Dump())}; },
     FeedSaveFile},
    {"profile", [] { return Samples{GameProbe::SavedProfile().Dump()}; }, FeedProfile},
    {"session", [] { return Samples{GameProbe::SavedSession().Dump()}; }, FeedSession},
    {"remote-value", RemoteSamples, FeedRemoteValue},
    {"defaults-table", [] { return StartOfTable("tables/Default_RC.csv"); },
     [](Playtest&, std::string_view input) { DefaultsTable::Read(input); }},
    {"translation-table", [] { return StartOfTable("tables/Localization.csv"); },
     [](Playtest&, std::string_view input) { LoadCSVLoader::CalculateDictAndLanguages(input); }},
    {"reward-text",
     [] {
       return Samples{"50", "5h10", "100;2;0;1", "30o60", "d"};
     },
     [](Playtest&, std::string_view input) {
       RewardData::Deserialize_Rewards(std::string(input));
     }},
    {"rich-text",
     [] { return Samples{"<b>Día</b> <i>a</i>\n<size=40>b <color=#ffb627>c</color></size>"}; },
     FeedRichText},
    {"time", [] { return Samples{"Tue, 15 Jan 2030 12:00:00 GMT"}; }, FeedTime},
    {"geolocation",
     [] { return Samples{R"({"status":"success","countryCode":"US","region":"CA","offset":1})"}; },
     FeedGeolocation}};

// Blind, unlike quillet-fuzz, but it runs in every build.
std::string Mutated(Playtest& game, std::string text) {
  constexpr std::string_view kSplinters[] = {"",  "0", "-1", "2147483647", "1e99", "null", "\"",
                                             ",", ";", "<",  "\n",         "\xff", "[]",   "{}"};
  for (int edits = 1 + game.Roll(3); edits > 0; --edits) {
    // The place may equal the size, which appends; replace would throw for anything beyond it. A
    // length that runs past the end is cut short: "50" with place 1, length 3 and "-1" becomes
    // "5-1". The empty splinter only deletes.
    const int place = game.Roll(std::ssize(text) + 1);
    const int length = game.Roll(4);
    text.replace(place, length, game.Pick(kSplinters));
  }
  return text;
}

void FeedMutations(Playtest& game, const FuzzTarget& target, int mutations) {
  FuzzTarget::Prepare(game);
  // Taken after Prepare, since some samples are dumps of the running game's saved profile and
  // session. All mutations then share this one game, so an input meets whatever state the earlier
  // ones left.
  const Samples samples = target.samples();
  for (; mutations > 0; --mutations) target.feed(game, Mutated(game, game.Pick(samples)));
}

}  // namespace

std::span<const FuzzTarget> FuzzTarget::All() { return kTargets; }

void FuzzTarget::Prepare(Playtest& game) {
  game.Start();
  Player(game).WinLevel();
  Player(game).ReachLevel();
}

Cases DamagedInput(int mutations) {
  Cases cases;
  for (const FuzzTarget& target : kTargets) {
    cases.push_back({std::string(target.name),
                     [=](Playtest& game) { FeedMutations(game, target, mutations); }});
  }
  return cases;
}

}  // namespace quillet::trials
