/*
 * Keeps a signal's listeners in a shared vector that is copied when it has to change while
 * something else holds it. A firing holds it to the end, so what is added or removed meanwhile
 * goes into a fresh copy and leaves that firing alone. Listeners whose lifetime has ended are
 * passed over when counting and calling, and dropped when the list is copied, swept or rid of an
 * owner.
 */
#include "platform/engine/Signal.h"

#include <algorithm>

#include "platform/engine/Template.h"

namespace quillet {
namespace {

constexpr size_t kLeastSweep = 16;

}  // namespace

size_t ListenerList::Count() const {
  return listeners_ ? std::ranges::count_if(*listeners_, &Listener::Listening) : 0;
}

bool ListenerList::HasTemplateListeners() const {
  return listeners_ && std::ranges::any_of(*listeners_, [](const Listener& listener) {
           return listener.fromTemplate && listener.Listening();
         });
}

std::vector<ListenerList::Listener>& ListenerList::Own() {
  if (!listeners_) {
    listeners_ = std::make_shared<std::vector<Listener>>();
  } else if (listeners_.use_count() > 1) {
    auto copy = std::make_shared<std::vector<Listener>>();
    copy->reserve(listeners_->size() + 1);
    std::ranges::copy_if(*listeners_, std::back_inserter(*copy), &Listener::Listening);
    listeners_ = std::move(copy);
    ++copies_;
  }
  return *listeners_;
}

void ListenerList::ForgetEnded() {
  std::erase_if(*listeners_, [](const Listener& listener) { return !listener.Listening(); });
  // With 20 listeners left the next sweep comes at 40; with 3 left it comes at 16.
  sweepAt_ = std::max(kLeastSweep, 2 * listeners_->size());
}

void ListenerList::Append(Listener listener) {
  listener.fromTemplate = TemplateScope::Open();
  std::vector<Listener>& list = Own();
  if (list.size() >= sweepAt_) ForgetEnded();
  list.push_back(std::move(listener));
}

void ListenerList::RemoveLast(const Identity& identity) {
  std::vector<Listener>& list = Own();
  const auto last = std::ranges::find_if(list.rbegin(), list.rend(), [&](const Listener& listener) {
    return listener.identity == identity && listener.Listening();
  });
  // The base of a reverse iterator lies one past its element, hence the step before converting.
  if (last != list.rend()) list.erase(std::next(last).base());
}

void ListenerList::RemoveOwner(const void* owner) {
  Own();
  std::erase_if(*listeners_, [&](const Listener& listener) {
    return listener.identity.owner == owner || !listener.Listening();
  });
}

void ListenerList::CallAll(void* arguments) const {
  const auto snapshot = listeners_;
  if (!snapshot) return;
  for (const Listener& listener : *snapshot) {
    // Asked just before the call, since an earlier listener may have ended the life of this one.
    if (listener.Listening()) listener.call(arguments);
  }
}

}  // namespace quillet
