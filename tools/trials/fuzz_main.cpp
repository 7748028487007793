// libFuzzer's way into the targets: quillet-fuzz FOLDER/TARGET [libFuzzer's options]. The folder
// holds the corpus, and its last name picks the target.

#include <filesystem>

#include "trials/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;
using namespace quillet::trials;

const FuzzTarget* target = nullptr;
Playtest* game = nullptr;  // never destroyed: libFuzzer leaves by exit, in mid-call

[[noreturn]] void ExplainUsage() {
  fmt::print(stderr, "Usage: quillet-fuzz FOLDER/TARGET [OPTION...]\nTargets:\n");
  for (const FuzzTarget& each : FuzzTarget::All()) fmt::print(stderr, "  {}\n", each.name);
  std::exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const fs::path corpus = *argc > 1 ? (*argv)[1] : "";
  const auto all = FuzzTarget::All();
  const auto found = std::ranges::find(all, corpus.filename().string(), &FuzzTarget::name);
  if (found == all.end()) ExplainUsage();
  target = &*found;

  const std::string folder = corpus.string() + ".game";
  fs::remove_all(folder + "/data");
  fs::create_directories(folder);
  fs::create_directories(corpus);
  game = new Playtest(folder, /*seed=*/1);
  FuzzTarget::Prepare(*game);
  for (int number = 0; const std::string& sample : target->samples()) {
    std::ofstream(corpus / fmt::format("sample{}", ++number), std::ios::binary) << sample;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  target->feed(*game, {bytes, size});
  game->TakeErrors();
  return 0;
}
