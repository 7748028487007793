/*
 * Puts a FileWriter over a disk whose flush steps sleep in place of the game's file service, then
 * wins a level, finds a word and restarts, to check that progress and coins are not lost while the
 * disk lags.
 */
#include <chrono>
#include <thread>

#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/FileWriter.h"
#include "platform/engine/Service.h"
#include "support/FlowTest.h"

namespace quillet {
namespace {

// The game with the window's files, written behind its frames, on a disk that is slow to flush.
class SavedBehindTest : public FlowTest {
 protected:
  SavedBehindTest() {
    prepare = [] {
      // The folder comes from the Files service that is in place when this lambda runs, so it has
      // to be read before ProvideService below replaces that service.
      auto disk = std::make_shared<DiskFiles>(Service<Files>().DataFolder(), /*flush=*/false);
      disk->beforeStep = [](DiskFiles::Step step, const std::string&) {
        if (step == DiskFiles::Step::kFlush) std::this_thread::sleep_for(kSlowFlush);
      };
      ProvideService<Files>(std::make_shared<FileWriter>(disk));
    };
  }

  static constexpr std::chrono::milliseconds kSlowFlush{15};
};

TEST_F(SavedBehindTest, WhatALevelAndAQuitSaveIsThereAtTheNextStart) {
  StartAtLevel(3);
  TraceAllWords();
  ASSERT_TRUE(WaitForPopUp("PopUpWin"));
  ASSERT_EQ(ReachLevel(), 4);
  driver->Trace(Session().Words()[0].FullWord());
  const int remaining = Session().WordsRemaining();
  // Read after the win and the extra trace, so the amount includes whatever either of them
  // changed.
  const int coins = Player().Currency.ValueOr(CurrencyManager::MONEY);

  Restart();
  ASSERT_EQ(ReachLevel(), 4);
  EXPECT_EQ(Session().WordsRemaining(), remaining);
  EXPECT_EQ(Player().Currency.ValueOr(CurrencyManager::MONEY), coins);
  EXPECT_THAT(PlayedLevels(), testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace quillet
