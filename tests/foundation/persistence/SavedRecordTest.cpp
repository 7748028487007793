/*
 * Checks that a profile on disk survives damage, failing disk steps and a moving clock. A save
 * writes a twin file first and then the main one, both encrypted, and a load picks the later of
 * the two or falls back on the one that can be read. Tests plant bytes in the data folder or make
 * a chosen disk step throw, then compare the rank that a new profile loads and the errors
 * reported. The hook on the disk stays set until it is replaced or cleared.
 */
#include <fmt/core.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "BuildSettings.h"
#include "foundation/persistence/Profile.h"
#include "foundation/persistence/Rijndael.h"
#include "foundation/persistence/SavedText.h"
#include "game/level/LevelSession.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/engine/Strings.h"
#include "support/FoundationTest.h"

namespace quillet {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr char kMain[] = "ProfileFile.dat";
constexpr char kTwin[] = "temp_ProfileFile.dat";

// Uses the key that saves use, so a planted text gets past decryption and reaches the checks on
// its content.
std::string Encrypted(std::string_view text) {
  return *Rijndael::Encrypt(text, BuildSettings::kSaveKey);
}

std::string Hex(std::string_view bytes) {
  std::string hex;
  // Bytes are taken as unsigned, so those from 0x80 up give two plain digits, such as ab for 0xAB.
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

class SavedRecordTest : public FoundationTest {
 protected:
  // The file of a level in play, as it would be copied over the profile's.
  std::string LevelSessionFile() {
    LevelSession session;
    session.Save();
    return dataFolder.Read(session.SAVE_FILE());
  }
  // Saves a new profile without loading first, so apart from the rank it holds default values.
  void SaveRank(int rank) {
    Wait(0.1);
    Profile profile;
    profile.SetCurrentRank(rank);
    profile.Save();
  }
  static int LoadedRank() { return std::make_shared<Profile>()->Load()->CurrentRank(); }
  // The slash keeps the two names apart: temp_ProfileFile.dat also ends with ProfileFile.dat, so
  // without it a failure meant for the main file would hit the twin as well. The arguments are
  // captured by value because the hook outlives this call. A second Fail replaces the first
  // instead of adding to it.
  static void Fail(DiskFiles::Step failing, std::string file) {
    Disk().beforeStep = [=](DiskFiles::Step step, const std::string& path) {
      if (step == failing && path.ends_with("/" + file)) throw FileError("refused");
    };
  }
};

TEST_F(SavedRecordTest, OpensslDecryptsASaveToTheMembersInTheirOrder) {
  SaveRank(3);
  ASSERT_EQ(dataFolder.Read(kMain), dataFolder.Read(kTwin));
  // Needs the openssl program on the path. Decrypting with a separate tool shows that the file is
  // plain AES-256 in CBC mode, not just something that this code can read back.
  const std::string command = fmt::format(
      "openssl enc -d -aes-256-cbc -K {} -iv {} -in '{}' -out '{}'", Hex(BuildSettings::kSaveKey),
      Hex(BuildSettings::kSaveVector), dataFolder / kMain, dataFolder / "plain");
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Names and order are both fixed here, so a member that is renamed, moved or added fails the
  // test.
  EXPECT_EQ(Strings::Join(Json::Parse(dataFolder.Read("plain")).Keys(), " "),
            "Save_Time_Binary Saveable FirstSave VersionCode NewProfile ProfileName Settings "
            "_LevelHistory Quests CookiesSeen oldSSPath oldSSPath_def _NoAds _firstTimeShare "
            "QuestLightActive Currency GDPRAnswer RatePopUpSeen _UnlockTileAnimation _GameBeated "
            "_TutorialsCompleted _AnalyticsCount amountOfRewardedsSeen _crashlyticsID "
            "_dailyGiftOnlineTime _LastGivenGiftTime _NextGiftIndex _prog HiddenSet _sale "
            "_currentLevel _currentExp hintSalesCounter numWordsTutorial levelCounter _GoldenBoost "
            "Level1Choice HiddenLightActive endgameList cMPProfileData ScheduledNotificationIDs "
            "NotificationScheduledTime NotificationsAskedForPermisionAtStartUp "
            "PermissionNotificationSessions RateShownAt lastRate rateTrys _Streak_AppLostFocus "
            "_Last_Streak _Current_Streak _Streak_Boost_ExpireTime UserValue_AcumulatedAdRevenue "
            "UserValue_AcumulatedIAPRevenue UserValue_CurrentCLevel LastSpecialOfferLevelID "
            "SpecialOffer_EndGameCounter SpecialOffer_NotShownCounter SpecialOffer_bought "
            "SpecialOffer_BoughtTimes LevelInPlay");
}

TEST_F(SavedRecordTest, WithoutFilesTheReceiverComesBack) {
  const auto profile = std::make_shared<Profile>();
  profile->Saveable = false;
  profile->Save();
  EXPECT_FALSE(profile->CheckExists());
  // With nothing to read, Load hands back the object it was called on. FirstSave stays false there
  // and is true in a record that has been saved.
  EXPECT_EQ(profile->Load(), profile);
  EXPECT_FALSE(profile->FirstSave);

  SaveRank(2);
  EXPECT_TRUE(profile->Load()->FirstSave);
  profile->DeleteFiles();
  EXPECT_FALSE(profile->CheckExists());
  EXPECT_THAT(ReportedErrors(), IsEmpty());
}

TEST_F(SavedRecordTest, ADamagedMainFileIsRecoveredFromItsTwin) {
  SaveRank(7);
  const std::string good = dataFolder.Read(kMain);
  const std::string foreign = *Rijndael::Encrypt("{}", std::string(32, 'k'));
  // Damage at successive stages of a load. 50 bytes are no multiple of the 16-byte AES block, an
  // empty file has no text to decrypt, a foreign key spoils the padding, [1] is valid JSON but no
  // object, and the last is a sound record of another type.
  const std::pair<std::string, std::string> cases[] = {
      {good.substr(0, 50),
       "Length of the data to decrypt is invalid. default-cause: El archivo ha sido modificado"},
      {"", "cipherText default-cause: Archivo estaba vacío, no se puede leer o no tiene permisos."},
      {foreign,
       "Padding is invalid and cannot be removed. default-cause: No se puede desencriptar: la "
       "clave de encriptado ha cambiado?"},
      {Encrypted("[1]"), "JSON must represent an object type."},
      {LevelSessionFile(), "This is no Profile."},
  };
  for (const auto& [bytes, reason] : cases) {
    journal.clear();
    dataFolder.Write(kMain, bytes);
    EXPECT_EQ(LoadedRank(), 7);
    // Recovery reads the twin and must not alter it, as it is the one good copy.
    EXPECT_EQ(dataFolder.Read(kTwin), good);
    EXPECT_THAT(ReportedErrors(),
                ElementsAre("DATA: Warning en la carga de datos de: Profile. la carga del Default "
                            "falló, pero el backup salió bien. default-error: " +
                            reason));
  }
}

TEST_F(SavedRecordTest, LosingBothFilesIsReportedAsGrave) {
  SaveRank(7);
  // Both copies are out of reach for different reasons, and the single report has to name the two
  // of them.
  dataFolder.Write(kTwin, "cut");
  Fail(DiskFiles::Step::kRead, kMain);
  EXPECT_EQ(LoadedRank(), 1);
  EXPECT_THAT(
      ReportedErrors(),
      ElementsAre(AllOf(StartsWith("DATA: GRAVE! PERDIDA DE DATOS? Profile Falló la carga de "
                                   "default y backup. Errores => default-error: "),
                        HasSubstr("refused"),
                        HasSubstr(" backup-error: Length of the data to decrypt is invalid.. "
                                  "backup-cause: El archivo ha sido modificado"))));
}

// The fresh profile that the game saves next must not take the place of the player's own.
TEST_F(SavedRecordTest, FilesThatCannotBeReadAreKeptAside) {
  const auto kept = [this] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
      const std::string name = entry.path().filename();
      if (name.starts_with("unreadable_")) names.push_back(name);
    }
    // A directory is listed in no fixed order. Sorted, the main file comes first, because P
    // precedes t in byte order.
    std::ranges::sort(names);
    return names;
  };
  SaveRank(7);
  const std::string main = dataFolder.Read(kMain);
  Fail(DiskFiles::Step::kRead, kMain);
  dataFolder.Write(kTwin, "cut");
  EXPECT_EQ(LoadedRank(), 1);
  Disk().beforeStep = nullptr;
  // This save takes over the usual two names. The files of rank 7 were set aside by the failed
  // load before it, so they are not overwritten.
  SaveRank(1);

  const std::vector<std::string> names = kept();
  ASSERT_THAT(names, ElementsAre(EndsWith("_ProfileFile.dat"), EndsWith("_temp_ProfileFile.dat")));
  EXPECT_EQ(dataFolder.Read(names[0]), main);
  EXPECT_EQ(dataFolder.Read(names[1]), "cut");
  EXPECT_EQ(Profile().LoadFrom(dataFolder / names[0])->CurrentRank(), 7);

  // Missing files are no reason to keep anything.
  for (const std::string& name : names) std::filesystem::remove(dataFolder / name);
  std::make_shared<Profile>()->DeleteFiles();
  EXPECT_EQ(LoadedRank(), 1);
  EXPECT_THAT(kept(), IsEmpty());
}

TEST_F(SavedRecordTest, AFailedSaveKeepsTheOldRecordOrTheNewOne) {
  SaveRank(2);
  // The save stops after the twin is written: the twin holds rank 3 and the main file still 2.
  // Loading takes the twin without reporting an error.
  Fail(DiskFiles::Step::kRename, kMain);
  SaveRank(3);
  EXPECT_EQ(LoadedRank(), 3);
  EXPECT_TRUE(Profile().CheckTempIsNewer(dataFolder / kMain, dataFolder / kTwin));
  EXPECT_THAT(ReportedErrors(), IsEmpty());

  Fail(DiskFiles::Step::kWrite, kTwin);
  SaveRank(4);
  // The twin is written first, so a failure there leaves both files as they were: 3 in the twin
  // and 2 in the main file. Rank 4 is lost, and that is reported.
  EXPECT_EQ(LoadedRank(), 3);
  EXPECT_EQ(Profile().LoadFrom(dataFolder / kMain)->CurrentRank(), 2);
  EXPECT_THAT(ReportedErrors(), ElementsAre(StartsWith("DATA: Save Failed!, reason: ")));
}

TEST_F(SavedRecordTest, FailingSavesAreToldOnceUntilOneWorks) {
  Fail(DiskFiles::Step::kWrite, kTwin);
  SaveRank(2);
  SaveRank(3);
  EXPECT_THAT(Calls("device", "toast"), SizeIs(1));
  Disk().beforeStep = nullptr;
  // A save that works ends the silence, so the next failure is told again, even at another step.
  SaveRank(4);
  EXPECT_EQ(LoadedRank(), 4);
  Fail(DiskFiles::Step::kCreate, kTwin);
  SaveRank(5);
  EXPECT_THAT(Calls("device", "toast"), SizeIs(2));
  EXPECT_EQ(LoadedRank(), 4);
}

// The twin is always written first, so a twin that differs from the main file is the later save.
TEST_F(SavedRecordTest, TheLastSaveWinsWhateverTheClockSays) {
  SaveRank(2);
  Fail(DiskFiles::Step::kRename, kMain);
  clock->Advance(-3600);
  SaveRank(3);
  EXPECT_EQ(LoadedRank(), 3);
  // The rename still fails, so rank 4 reaches the twin alone as well, and the main file holds 2
  // throughout. Rank 3 won with an earlier save time than the main file, rank 4 with a later one.
  clock->Advance(3600 * 24);
  SaveRank(4);
  EXPECT_EQ(LoadedRank(), 4);

  // A clock that stands still.
  dataFolder.Write(kMain, Encrypted(R"({"Save_Time_Binary":7,"ProfileName":"main"})"));
  dataFolder.Write(kTwin, Encrypted(R"({"Save_Time_Binary":7,"ProfileName":"twin"})"));
  EXPECT_EQ(std::make_shared<Profile>()->Load()->ProfileName, "twin");
  EXPECT_THAT(ReportedErrors(), IsEmpty());
}

TEST_F(SavedRecordTest, AMarkSelectsTheEncodingAndAnOldMemberIsNoHarm) {
  std::string wide = "\xFF\xFE";
  // Built as UTF-16 with the low byte first, as the FF FE mark announces. The bee lies outside the
  // 16-bit range and takes two units, so surrogate pairs are covered too.
  for (const char16_t unit : std::u16string_view(u"{\"Retired\":1,\"ProfileName\":\"ñ🐝\"}")) {
    wide += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  }
  dataFolder.Write(kMain, Encrypted(wide));
  dataFolder.Write(kTwin, Encrypted(wide));
  EXPECT_EQ(std::make_shared<Profile>()->Load()->ProfileName, "ñ🐝");
  dataFolder.Write(kTwin, Encrypted("\xEF\xBB\xBF{\"ProfileName\":\"twin\"}"));
  EXPECT_EQ(Profile().LoadFrom_old(dataFolder / kTwin)->ProfileName, "twin");
}

TEST_F(SavedRecordTest, SingleFilesAreReadWithReportsOfTheirOwn) {
  const std::string path = dataFolder.Write("empty", "");
  EXPECT_EQ(Profile().LoadFrom(path), nullptr);
  EXPECT_EQ(Profile().LoadFrom_old(path), nullptr);
  // A missing file throws, unlike an empty one, which gives null and a report. The throw adds no
  // entry to the list below.
  EXPECT_THROW(Profile().LoadFrom(dataFolder / "missing"), FileError);
  EXPECT_THAT(ReportedErrors(), ElementsAre("DATA: Load Failed!, reason: cipherText",
                                            "LoadFailed: Decrypting: cipherText @ -> " + path));
}

TEST(SavedTextTest, ComparisonsIgnoreTheSaveTime) {
  using namespace SavedText;
  constexpr char kEarly[] = R"({"Save_Time_Binary":-8585,"Saveable":true})";
  constexpr char kLate[] = R"({"Save_Time_Binary":5,"Saveable":true})";
  // cropJson drops everything before the first comma, the opening brace included, while cropRegex
  // takes out the member itself and keeps the brace. Neither result is valid JSON; both serve for
  // comparison.
  EXPECT_EQ(cropJson(kLate), R"(,"Saveable":true})");
  EXPECT_EQ(cropRegex(kEarly), R"({,"Saveable":true})");
  // A name that merely begins with Save_Time_Binary is taken out too, and the comma inside the
  // quoted value does not end it early.
  EXPECT_EQ(cropRegex(R"({ "Save_Time_Binary2": "a,b", "Save_Time_Binary":1.5})"), "{,}");
  EXPECT_TRUE(compareJsons(kEarly, kLate));
  EXPECT_TRUE(compareRegex(kEarly, kLate));
  EXPECT_FALSE(compareJsons("", ""));
}

}  // namespace

}  // namespace quillet
