#include "platform/desktop/FileWriter.h"

#include <chrono>
#include <future>
#include <thread>

#include "foundation/persistence/Profile.h"
#include "platform/desktop/DiskFiles.h"
#include "support/FoundationTest.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;
using Step = DiskFiles::Step;

// A disk whose first write waits until the test lets it go on.
class HeldDisk {
 public:
  explicit HeldDisk(const std::string& folder)
      : disk(std::make_shared<DiskFiles>(folder, /*flush=*/true)) {
    disk->beforeStep = [this](Step step, const std::string&) {
      if (step == Step::kCreate && !std::exchange(heldOnce_, true)) released_.wait();
    };
  }
  void Release() { release_.set_value(); }

  std::shared_ptr<DiskFiles> disk;

 private:
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
  bool heldOnce_ = false;  // only ever read and written by the writer's thread
};

class FileWriterTest : public FoundationTest {
 protected:
  // What the answers heard, and whether each came on the main thread.
  Files::Done Recorder(std::string name) {
    return [this, name](const std::string& failure) {
      heard.emplace_back(name + (failure.empty() ? "" : " failed"), IsMainThread());
    };
  }
  static Files::Work Writing(std::string path, std::string bytes) {
    return [path, bytes](Files& now) { now.Write(path, bytes); };
  }

  std::vector<std::pair<std::string, bool>> heard;
};

TEST_F(FileWriterTest, WorkIsDoneInTurnAndAnsweredOnTheMainThread) {
  HeldDisk held(dataFolder.Path());
  FileWriter files(held.disk);
  const std::string save = dataFolder / "save";
  const std::string old = dataFolder.Write("old", "gone soon");
  files.InTurn({save}, Writing(save, "first"), Recorder("first"));
  files.InTurn({save}, Writing(save, "second"), Recorder("second"));
  files.Remove(old);

  // Nothing has reached the disk, and the answers to come wait for the main thread's next frame.
  EXPECT_FALSE(dataFolder.Has("save"));
  EXPECT_TRUE(dataFolder.Has("old"));
  EXPECT_TRUE(files.Exists(save));
  EXPECT_FALSE(files.Exists(old));
  held.Release();
  EXPECT_EQ(files.Read(save), "second");
  EXPECT_THAT(heard, IsEmpty());
  Frames();
  EXPECT_THAT(heard, ElementsAre(Pair("first", true), Pair("second", true)));
  files.Finish();
  EXPECT_FALSE(dataFolder.Has("old"));
  EXPECT_THAT(heard, SizeIs(2));
}

TEST_F(FileWriterTest, FinishWaitsForAllAndGivesTheAnswersOnce) {
  auto disk = std::make_shared<DiskFiles>(dataFolder.Path(), /*flush=*/true);
  disk->beforeStep = [](Step step, const std::string& path) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (step == Step::kWrite && path.ends_with("/refused")) throw FileError("The disk is full");
  };
  FileWriter files(disk);
  for (const char* name : {"a", "refused", "b"}) {
    files.InTurn({dataFolder / name}, Writing(dataFolder / name, name), Recorder(name));
  }
  files.Finish();
  EXPECT_THAT(heard, ElementsAre(Pair("a", true), Pair("refused failed", true), Pair("b", true)));
  EXPECT_EQ(dataFolder.Read("b"), "b");
  EXPECT_FALSE(dataFolder.Has("refused"));
  Frames(2);
  EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(FileWriterTest, NothingAskedForIsLostWhenTheWriterGoes) {
  auto disk = std::make_shared<DiskFiles>(dataFolder.Path(), /*flush=*/true);
  disk->beforeStep = [](Step, const std::string&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  };
  {
    FileWriter files(disk);
    for (int save = 1; save <= 20; ++save) {
      files.InTurn({dataFolder / "save"}, Writing(dataFolder / "save", std::to_string(save)), {});
    }
  }
  EXPECT_EQ(dataFolder.Read("save"), "20");
}

// A twin that could not be written leaves the main file as it was, and the player is told once,
// from the main thread.
TEST_F(FileWriterTest, ASaveBehindTheFramesFailsAsOneWithin) {
  const auto disk = std::dynamic_pointer_cast<DiskFiles>(*providedService<Files>);
  ProvideService<Files>(std::make_shared<FileWriter>(disk));
  const auto saveRank = [](int rank) {
    Profile profile;
    profile.SetCurrentRank(rank);
    profile.Save();
  };
  saveRank(2);
  Service<Files>().Finish();  // before the disk's hook changes, which the writer reads
  disk->beforeStep = [](Step step, const std::string& path) {
    if (step == Step::kWrite && path.ends_with("/temp_ProfileFile.dat")) throw FileError("full");
  };
  saveRank(3);
  saveRank(4);
  EXPECT_THAT(ReportedErrors(), IsEmpty());
  Service<Files>().Finish();
  // Both fail alike, and a fault is reported once a run.
  EXPECT_THAT(ReportedErrors(), ElementsAre(StartsWith("DATA: Save Failed!, reason: full")));
  EXPECT_THAT(Calls("device", "toast"), SizeIs(1));
  EXPECT_EQ(Profile().LoadFrom(dataFolder / "ProfileFile.dat")->CurrentRank(), 2);

  Service<Files>().Finish();
  disk->beforeStep = nullptr;
  saveRank(5);
  Frames(2);
  EXPECT_EQ(std::make_shared<Profile>()->Load()->CurrentRank(), 5);
  ProvideService<Files>(disk);
}

}  // namespace
}  // namespace quillet
