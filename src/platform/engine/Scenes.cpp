/*
 * Holds the scene builders, the queue of pending loads and the root nodes of the loaded scenes.
 * Load and LoadAsync only queue; AdvanceLoads moves the queue on and calls Activate, which unloads
 * the old scenes if the mode is single, builds and wakes the new root, and fires the signals. The
 * persistent and host roots are kept apart from the loaded list, so a single-mode load leaves them
 * alone.
 */
#include "platform/engine/Scenes.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"

namespace quillet::Scenes {
namespace {

constexpr float kReadyToActivate = 0.9f;

struct Registered {
  std::string name;
  Builder build;
};

struct State {
  std::vector<Registered> registered;
  std::vector<std::shared_ptr<SceneLoad>> loads;
  std::vector<std::unique_ptr<Node>> loaded;
  Ref<Node> active;
  Node persistent{"Persistent"};
  Node host{"Host"};
  Signal<const std::string&> onUnloaded;
  Signal<const std::string&, const std::string&> onActiveChanged;
  Signal<const std::string&, LoadMode> onLoaded;
};
PerRun<State> state;

// The pointer is good only until another registration makes the vector grow.
Registered* FindRegistered(std::string_view name) {
  const auto found = std::ranges::find(state->registered, name, &Registered::name);
  return found == state->registered.end() ? nullptr : &*found;
}

// Additive loads can give several roots the same name; this finds the oldest of them.
Node* FindLoaded(std::string_view name) {
  const auto found = std::ranges::find(state->loaded, name, &Node::Name);
  return found == state->loaded.end() ? nullptr : found->get();
}

void Unload(Node& scene) {
  scene.Destroy();
  const auto place = std::ranges::find(state->loaded, &scene, &std::unique_ptr<Node>::get);
  // Ownership moves to World before the slot is erased; erasing a slot that still owned the node
  // would free it, and the signal below needs its name.
  World::Get().Bury(std::move(*place));
  state->loaded.erase(place);
  Guarded([&] { state->onUnloaded.Fire(scene.Name()); });
}

void Activate(SceneLoad& load) {
  const bool single = load.mode == LoadMode::kSingle;
  // Copied before the unloading, which takes the old scene away. It is empty when no scene was
  // active.
  const std::string previous = state->active ? state->active->Name() : "";
  while (single && !state->loaded.empty()) Unload(*state->loaded.back());

  Node& scene = *state->loaded.emplace_back(std::make_unique<Node>(load.name));
  // An additive scene becomes active only when there is no active one. This comes before the
  // build, so a builder that asks for Active() gets its own scene.
  if (single || !state->active) state->active = scene;
  {
    // The scope must close before Wake, so the whole tree is built by the time its nodes wake.
    TemplateScope scope;
    Guarded([&] { FindRegistered(load.name)->build(scene); });
  }
  TemplateScope::Wake(scene);

  load.progress = 1;
  // Set before the signals, so their handlers see a finished load, although it stays in the queue
  // until AdvanceLoads ends its pass.
  load.done = true;
  if (single) Guarded([&] { state->onActiveChanged.Fire(previous, load.name); });
  Guarded([&] { state->onLoaded.Fire(load.name, load.mode); });
  Guarded([&] { load.completed.Fire(); });
}

}  // namespace

void Register(std::string name, Builder build) {
  if (Registered* known = FindRegistered(name)) {
    known->build = std::move(build);
  } else {
    state->registered.push_back({std::move(name), std::move(build)});
  }
}

std::string NameAt(int buildIndex) {
  const bool known = buildIndex >= 0 && buildIndex < std::ssize(state->registered);
  return known ? state->registered[buildIndex].name : "";
}

bool Exists(std::string_view name) { return FindRegistered(name) != nullptr; }

void Load(std::string name, LoadMode mode) {
  // Skips the first step of AdvanceLoads, so the very next pass activates the scene.
  LoadAsync(std::move(name), mode)->progress = kReadyToActivate;
}

std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode});
  // Only known names enter the queue, so Activate can use what FindRegistered returns without a
  // null check.
  if (Exists(load->name)) return state->loads.emplace_back(std::move(load));
  Log::Error("There is no scene '" + load->name + "'");
  load->progress = 1;
  load->done = true;
  return load;
}

void Unload(std::string_view name) {
  // Unlike a load, this acts at once. A scene whose root is inactive is left as it is.
  if (Node* scene = FindLoaded(name); scene && scene->ActiveInHierarchy()) Unload(*scene);
}

bool IsLoaded(std::string_view name) { return FindLoaded(name) != nullptr; }

bool Loading() { return !state->loads.empty(); }

void AdvanceLoads() {
  // Loads that a waking scene asks for wait for the next frame.
  for (size_t i = 0, count = state->loads.size(); i < count; ++i) {
    SceneLoad& load = *state->loads[i];
    // Tests the value from before this pass: an async load goes from 0 to 0.9 in the first pass
    // and is ready in the second. While activation is not allowed it stays at 0.9 and is tested
    // again in each pass.
    const bool ready = std::exchange(load.progress, kReadyToActivate) == kReadyToActivate;
    if (ready && load.allowActivation) Activate(load);
  }
  std::erase_if(state->loads, [](const auto& load) { return load->done; });
}

Node& Active() { return state->active ? *state->active : state->persistent; }
Node& Persistent() { return state->persistent; }
Node& Host() { return state->host; }

std::vector<Node*> All() {
  std::vector<Node*> scenes;
  AllInto(scenes);
  return scenes;
}

// Loaded scenes come first, oldest to newest and without the inactive ones, so FindComponent
// prefers them to the persistent and host roots.
void AllInto(std::vector<Node*>& scenes) {
  scenes.clear();
  for (const auto& scene : state->loaded) {
    if (scene->ActiveInHierarchy()) scenes.push_back(scene.get());
  }
  scenes.push_back(&state->persistent);
  scenes.push_back(&state->host);
}

Signal<const std::string&>& OnUnloaded() { return state->onUnloaded; }
Signal<const std::string&, const std::string&>& OnActiveChanged() { return state->onActiveChanged; }
Signal<const std::string&, LoadMode>& OnLoaded() { return state->onLoaded; }

}  // namespace quillet::Scenes
