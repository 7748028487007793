#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Signal.h"

namespace quillet {

enum class LoadMode { kSingle, kAdditive };

// A scene on its way. Progress stops at 0.9 until activation is allowed.
struct SceneLoad {
  std::string name;
  LoadMode mode = LoadMode::kSingle;
  bool allowActivation = true;
  float progress = 0;
  bool done = false;
  Signal<> completed;
};

// A scene is a root node, named after it, and a function that fills that root.
namespace Scenes {

using Builder = std::function<void(Node& scene)>;

// Build indices follow the order of registration. Registering a name again replaces its builder.
void Register(std::string name, Builder build);
std::string NameAt(int buildIndex);  // empty when there is none
bool Exists(std::string_view name);

// Takes effect at the start of the next frame. An unknown name is logged and loads nothing.
void Load(std::string name, LoadMode mode = LoadMode::kSingle);
// Takes at least a frame more. For an unknown name the load is done at once.
std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::kSingle);
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);

Node& Active();      // the latest single-mode scene
Node& Persistent();  // never unloaded
Node& Host();        // the host's ads and dialogs, which run while the game is paused
std::vector<Node*> All();
// The same, into a vector that keeps its capacity, for what runs in every frame.
void AllInto(std::vector<Node*>& scenes);

// A single-mode load fires these in this order. Loaded comes after the new scene's enabled hooks
// and before its start hooks.
Signal<const std::string&>& OnUnloaded();
Signal<const std::string& /*from*/, const std::string& /*to*/>& OnActiveChanged();
Signal<const std::string&, LoadMode>& OnLoaded();

// For the Engine.
void AdvanceLoads();
bool Loading();

}  // namespace Scenes

// The first component of that type in the loaded scenes.
template <class T>
Ref<T> FindComponent(Search search = Search::kActive) {
  for (Node* scene : Scenes::All()) {
    if (Ref<T> found = scene->GetInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::kActive) {
  std::vector<Ref<T>> all;
  for (Node* scene : Scenes::All()) {
    for (Ref<T> found : scene->GetAllInChildren<T>(search)) all.push_back(found);
  }
  return all;
}

}  // namespace quillet
