/*
 * Translates between Key values and script names. Letters, digits and function keys use tables
 * indexed by the offset from the first key of their run, while the other named keys go through
 * kNames, which also holds the aliases. Both directions share these tables, so a name found in
 * them by KeyName is accepted by KeyFromName.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

struct Named {
  std::string_view name;
  Key key;
};

// Canonical names first: KeyName returns the first match.
constexpr std::array kNames{
    Named{"space", Key::Space},           Named{"escape", Key::Escape},          Named{"esc", Key::Escape},
    Named{"back", Key::Escape},           Named{"return", Key::Return},          Named{"enter", Key::Return},
    Named{"backspace", Key::Backspace},   Named{"tab", Key::Tab},                Named{"left-shift", Key::LeftShift},
    Named{"shift", Key::LeftShift},       Named{"right-shift", Key::RightShift}, Named{"left-control", Key::LeftControl},
    Named{"ctrl", Key::LeftControl},      Named{"right-control", Key::RightControl}, Named{"left-alt", Key::LeftAlt},
    Named{"alt", Key::LeftAlt},           Named{"right-alt", Key::RightAlt},     Named{"up", Key::UpArrow},
    Named{"down", Key::DownArrow},        Named{"left", Key::LeftArrow},         Named{"right", Key::RightArrow},
};

// The order of this table and the next two must match the runs in Key, which must stay contiguous:
// "v" is at index 21, and Key::A + 21 is Key::V.
constexpr std::array<std::string_view, 26> kLetters{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                                    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 12> kFunction{"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char is required, since std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < kLetters.size(); ++i) {
    if (lower == kLetters[i]) return static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(i));
  }
  for (size_t i = 0; i < kDigits.size(); ++i) {
    if (lower == kDigits[i]) return static_cast<Key>(static_cast<int>(Key::Digit0) + static_cast<int>(i));
  }
  for (size_t i = 0; i < kFunction.size(); ++i) {
    // "F5" is lowered to "f5", found at index 4, and becomes Key::F1 + 4, which is Key::F5.
    if (lower == kFunction[i]) return static_cast<Key>(static_cast<int>(Key::F1) + static_cast<int>(i));
  }
  for (const auto& n : kNames) {
    if (lower == n.name) return n.key;
  }
  // "none" ends here too, so KeyName's text for Key::None does not convert back.
  return std::nullopt;
}

std::string_view KeyName(Key key) {
  const int k = static_cast<int>(key);
  if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) return kLetters[static_cast<size_t>(k - static_cast<int>(Key::A))];
  if (k >= static_cast<int>(Key::Digit0) && k <= static_cast<int>(Key::Digit9)) return kDigits[static_cast<size_t>(k - static_cast<int>(Key::Digit0))];
  if (k >= static_cast<int>(Key::F1) && k <= static_cast<int>(Key::F12)) return kFunction[static_cast<size_t>(k - static_cast<int>(Key::F1))];
  for (const auto& n : kNames) {
    // Aliases are lost on the way back: "back" parses to Key::Escape, which is named "escape".
    if (n.key == key) return n.name;
  }
  return "none";
}

}  // namespace engine
