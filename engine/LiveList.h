#pragma once
// The one way a service keeps a list of scene items (the cameras switched on, physics step
// listeners, playing audio sources). Every entry carries its item's life block, so an item that
// is destroyed without taking itself off (a subclass that forgets the base OnDisable, a source
// that joined before it woke, a teardown cut short) reads as absent from then on: a list never
// hands out a freed pointer, whatever path its item took out of the world.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"

namespace engine {

template <class T>
class LiveList {
 public:
  /// Appends `item` unless it is listed already (null is ignored). An item that is not an
  /// object or component (no life block) stays until it is removed.
  void Add(T* item) {
    if (!item || Contains(item)) return;
    // Dead entries go here rather than on every read, which keeps the reads const.
    std::erase_if(entries_, [](const Entry& e) { return !e.life.Alive(); });
    entries_.push_back({item, LifeOf(item)});
  }
  void Remove(const T* item) {
    std::erase_if(entries_, [item](const Entry& e) { return e.item == item; });
  }
  /// Listed and still alive.
  bool Contains(const T* item) const {
    return std::any_of(entries_.begin(), entries_.end(), [item](const Entry& e) { return e.item == item && e.life.Alive(); });
  }
  /// The live items, in the order they joined. A copy: callers may add and remove while they
  /// walk it (check Contains before calling an item that an earlier one may have removed).
  std::vector<T*> Items() const {
    std::vector<T*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) {
      if (e.life.Alive()) out.push_back(e.item);
    }
    return out;
  }
  size_t Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.life.Alive(); }));
  }

 private:
  struct Entry {
    T* item;
    OwnerToken life;
  };
  static OwnerToken LifeOf(T* item) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
      return OwnerToken(item);
    } else if constexpr (std::is_polymorphic_v<T>) {
      // An interface (a step listener) implemented by a component.
      return OwnerToken(dynamic_cast<const Tracked*>(item));
    } else {
      return OwnerToken();
    }
  }
  std::vector<Entry> entries_;
};

}  // namespace engine
