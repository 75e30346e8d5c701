#pragma once
// Search of a list by a condition.

#include <iterator>

namespace game::toolkit {

struct ArrayHelper {
  /// The first element of `array` (any container or C array) for which `predicate` is true,
  /// as a pointer into the container; null when none matches. The pointer is good while the
  /// container is left unchanged.
  template <class Container, class Predicate>
  static auto Find(Container& array, Predicate predicate) -> decltype(&*std::begin(array)) {
    for (auto& element : array) {
      if (predicate(element)) return &element;
    }
    return nullptr;
  }
};

}  // namespace game::toolkit
