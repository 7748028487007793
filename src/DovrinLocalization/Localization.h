#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DovrinLocalization/Language.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Signal.h"

namespace quillet {

class Font;
class LoadCSVLoader;
class TranslationTable;
struct LocalizationPrefs;

using ChangeLanguageEvent = Signal<Language>;

// The game's texts in every language, and the language that is selected. The static methods use the
// current store, which the module "Localization" fills at start-up. Used before that, the store
// loads the shipped table by itself, over a few frames, and answers as an empty one meanwhile.
class Localization : public std::enable_shared_from_this<Localization> {
 public:
  using Arguments = std::vector<std::string>;

  static constexpr Language defaultLanguage = Language::English;
  static constexpr char path_Resources[] = "Localization";
  static constexpr char prefsPathFromResources[] = "LocalizationPrefs";
  // What Translate answers in place of a text.
  static constexpr char kNoSuchLanguage[] = "[er1]";
  static constexpr char kNoSuchKey[] = "[er2]";

  static inline PerRun<bool> Initilized;
  static inline PerRun<Signal<>> AfterInitialize;  // fired once, then cleared
  static inline PerRun<ChangeLanguageEvent> OnLanguageChange;

  // The key's text, or else its English one, with "#1#", "#2#"... replaced by the arguments.
  static std::string Translate(std::string_view key, const Arguments& list = {});
  static std::string Translate(std::string_view key, Language language, const Arguments& list);
  // Answers the key itself where Translate would answer an error.
  static std::string TranslateNoError(std::string_view key);
  static bool KeyExists(std::string_view key);
  // How many of "#1#" to "#5#" the text holds.
  static int KeyHasParameters(std::string_view key, Language language = Language::Unknown);
  // The first language in which the key reads like that, ignoring case.
  static Language CompareToAllLanguages(std::string_view key, std::string_view toCompare);
  static const TranslationTable& GetDictionary();
  static std::vector<std::string> GetAllKeys() { return GetAllKeysAs("", false); }
  // The keys that contain `text`. Ignoring case upper-cases `text` alone.
  static std::vector<std::string> GetAllKeysAs(std::string_view text, bool ignoreCase);
  // The codes of the key's languages, and under them its texts.
  using RawKeyValue = std::array<std::vector<std::string>, 2>;
  static std::optional<RawKeyValue> GetRawKeyValue(std::string_view key);

  static Language SelectedLanguage();
  // Such as "EN". Every per-language table of the game is keyed by this.
  static const std::string& SelectedCode() { return LanguageShortCodes(SelectedLanguage())[0]; }
  // Lasts for the run. Writing the choice to the profile is up to the caller.
  static void ChangeLanguage(Language language);
  static void ChangeLanguage(std::string_view name) { ChangeLanguage(StringToLanguage(name)); }
  static void ClearOnLanguageChange() { OnLanguageChange->Clear(); }
  // Only the first row of the table is asked.
  static bool IsLanguagePresent(Language language);
  static bool IsLanguagePresent(std::string_view name);
  static std::vector<std::string> GetAllLanguages();  // their first codes
  static std::vector<Language> GetAllSystemLanguages();
  static std::string GetRandomCharacter();  // of the selected language's alphabet

  // Codes and names match exactly: "EN" and "English", but not "en".
  static Language StringToLanguage(std::string_view name);
  static std::string LanguageToString(Language language);
  static const std::vector<std::string>& LanguageShortCodes(Language language);  // never empty
  static const std::vector<std::string>& LanguageShortCodes(std::string_view name);
  static bool AreTheseSameLanguageStrings(std::string_view a, std::string_view b);
  static Language DeviceLanguage();

  // These never start a load. Without the settings record there is no font and no format.
  static const Font* Get_Font(Language language, std::string_view formatAlias);
  static const Font* Get_Font(std::string_view language, std::string_view formatAlias);
  static const Font* Get_Font_Auto(std::string_view formatAlias);
  static const Font* Get_Font_Default();
  static bool HasSpecialFont(Language language, std::string_view formatAlias);
  static bool FontFormatExists(std::string_view formatAlias);
  static std::vector<std::string> GetAllFormatAliases();
  static std::string DefaultFormat();

  static Localization& local();
  static void SetLocal(std::shared_ptr<Localization> store) { _l = std::move(store); }
  // Builds a store from the shipped and the remote rows, and selects the language. For a new
  // profile it chooses one, and hands it to `changeLanguageTo` first.
  static void Initialize(std::shared_ptr<LocalizationPrefs> prefs, Language chosenLanguage,
                         bool isNewProfile, const std::function<void(Language)>& changeLanguageTo);
  // Builds a store from the shipped rows alone, over the next frames.
  static void Initialize(Action callback);
  // The table is never refreshed during a run.
  static void UpdataDriveData(const std::function<void(bool)>& callback) { callback(false); }

  // Null until the record has loaded; asking starts that load.
  LocalizationPrefs* myPreferences();
  void InitializeSelectedLanguage(Action callback);
  void LoadCSV(Action callback);

 private:
  static LoadCSVLoader& GenerateLoader();
  static const LocalizationPrefs* LoadedPrefs();
  static void AnnounceInitialized();

  static inline PerRun<std::shared_ptr<Localization>> _l;
  static inline PerRun<Ref<LoadCSVLoader>> loader;

  std::shared_ptr<LocalizationPrefs> _myPrefs;
  std::shared_ptr<const TranslationTable> dict;
  std::vector<Action> waitingForPrefs_;
};

// For a component's OnEnabled: calls its Translate(Language) now, or as soon as there is a table,
// and again at every change of language, until it is disabled.
template <class Owner>
void FollowLanguage(Owner* owner) {
  Localization::OnLanguageChange->AddWhileEnabled(
      owner, [owner](Language language) { owner->Translate(language); });
  const auto translate = [owner] { owner->Translate(Language::Unknown); };
  if (Localization::Initilized) return translate();
  Localization::AfterInitialize->AddWhileEnabled(owner, translate);
}

}  // namespace quillet
