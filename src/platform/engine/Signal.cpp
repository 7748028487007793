#include "platform/engine/Signal.h"

#include <algorithm>

#include "platform/engine/Template.h"

namespace quillet {

size_t ListenerList::Count() const {
  return listeners_ ? std::ranges::count_if(*listeners_, &Listener::Listening) : 0;
}

bool ListenerList::HasTemplateListeners() const {
  return listeners_ && std::ranges::any_of(*listeners_, &Listener::fromTemplate);
}

std::vector<ListenerList::Listener> ListenerList::Living() const {
  std::vector<Listener> living;
  if (!listeners_) return living;
  living.reserve(listeners_->size() + 1);
  std::ranges::copy_if(*listeners_, std::back_inserter(living), &Listener::Listening);
  return living;
}

void ListenerList::Append(Listener listener) {
  listener.fromTemplate = TemplateScope::Open();
  std::vector<Listener> next = Living();
  next.push_back(std::move(listener));
  listeners_ = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void ListenerList::RemoveLast(const Identity& identity) {
  std::vector<Listener> next = Living();
  const auto last = std::ranges::find(next.rbegin(), next.rend(), identity, &Listener::identity);
  if (last != next.rend()) next.erase(std::next(last).base());
  listeners_ = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void ListenerList::RemoveOwner(const void* owner) {
  std::vector<Listener> next = Living();
  std::erase_if(next, [&](const Listener& listener) { return listener.identity.owner == owner; });
  listeners_ = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void ListenerList::CallAll(void* arguments) const {
  const auto snapshot = listeners_;
  if (!snapshot) return;
  for (const Listener& listener : *snapshot) {
    if (listener.Listening()) listener.call(arguments);
  }
}

}  // namespace quillet
