#pragma once
// Parameterless multicast event. Handlers run in the order they were added, over a snapshot
// taken when the raise starts (adding during a raise is safe and takes effect next raise).
// A handler added with an owner is skipped, and pruned, once that owner has been destroyed.

#include <functional>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Event {
 public:
  using Handler = std::function<void()>;

  /// Adds `fn`, bound to `owner` (a component or object; null for an ownerless handler).
  void Add(const Tracked* owner, Handler fn) { handlers_.push_back({OwnerToken(owner), std::move(fn), false}); }
  /// Adds `fn` for one raise only.
  void AddOnce(const Tracked* owner, Handler fn) { handlers_.push_back({OwnerToken(owner), std::move(fn), true}); }
  /// Removes every handler bound to `owner`.
  void RemoveOwner(const Tracked* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner.Owner() == owner; });
  }
  void Clear() { handlers_.clear(); }
  /// Number of handlers whose owner still lives.
  size_t Count() const {
    size_t n = 0;
    for (const auto& e : handlers_) n += e.owner.Alive() ? 1 : 0;
    return n;
  }

  /// Raises the event. Raising with no handlers does nothing.
  void Invoke() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.owner.Alive(); });
    if (handlers_.empty()) return;
    std::vector<Entry> snapshot = handlers_;
    std::erase_if(handlers_, [](const Entry& e) { return e.once; });
    for (auto& e : snapshot) {
      if (e.owner.Alive() && e.fn) e.fn();
    }
  }
  void operator()() { Invoke(); }

 private:
  struct Entry {
    OwnerToken owner;
    Handler fn;
    bool once;
  };
  std::vector<Entry> handlers_;
};

}  // namespace engine
