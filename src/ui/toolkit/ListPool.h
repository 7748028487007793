#pragma once

#include <vector>

#include "platform/engine/PerRun.h"

namespace quillet::Ostrel::UI {

// Empty lists that have kept their memory, for work that is repeated often.
template <class T>
class ListPool {
 public:
  static std::vector<T> Get() {
    if (Pool->empty()) Pool->emplace_back().reserve(kFirstCapacity);
    std::vector<T> list = std::move(Pool->back());
    Pool->pop_back();
    return list;
  }

  static void Release(std::vector<T> list) {
    list.clear();
    Pool->push_back(std::move(list));
  }

 private:
  static constexpr size_t kFirstCapacity = 8;
  static inline PerRun<std::vector<std::vector<T>>> Pool;
};

}  // namespace quillet::Ostrel::UI
