#pragma once

#include "platform/engine/PerRun.h"
#include "platform/engine/Scenes.h"

namespace quillet {

using GenericHandler = Action;

// The static slot of a component that exists once: `T::i()`. An empty slot is filled by searching
// the loaded scenes. Who claims the slot, and what becomes of a second copy, is up to the subclass.
template <class T>
class SingleInstance : public Component {
 public:
  static T* i() {
    if (isInstanceNull()) _instance = FindComponent<T>();
    return *_instance;
  }
  static T* instance() { return i(); }
  static void SetInstance(T* value) { _instance = Ref<T>(value); }
  static bool isInstanceNull() { return !*_instance; }  // without a search

 protected:
  void ClaimIfEmpty() {
    if (isInstanceNull()) SetInstance(static_cast<T*>(this));
  }
  // The first copy stays for the run, and later ones destroy their nodes.
  void ClaimForTheRun() {
    if (!i()) ClaimIfEmpty();
    if (i() != this) return node().Destroy();
    node().KeepAcrossScenes();
  }

 private:
  static inline PerRun<Ref<T>> _instance;
};

// The first copy stays the instance while it lives. Nothing is destroyed or kept.
template <class T>
class SingletonNonPersistant : public SingleInstance<T> {
 public:
  void OnCreated() override { this->ClaimIfEmpty(); }
};

template <class T>
class SingletonPersistant : public SingleInstance<T> {
 public:
  void OnCreated() override { this->ClaimForTheRun(); }
};

// Persistent if its template says so; otherwise the latest copy is the instance.
template <class T>
class Singleton : public SingleInstance<T> {
 public:
  bool isPersistent = false;

  void OnCreated() override {
    if (isPersistent) return this->ClaimForTheRun();
    this->SetInstance(static_cast<T*>(this));
  }
};

class DontDestroyOnload : public Component {
 public:
  void OnStart() override { node().KeepAcrossScenes(); }
};

}  // namespace quillet
