#pragma once
// What the turret choice shows for a set of turrets: which cards, their faces, their shine and
// the list's width. Kept apart from the panel so the table can be read (and tested) alone.

#include <vector>

namespace game {

struct TurretCardLayout {
  enum class Background { Normal, Ad, Special };
  struct Card {
    bool shown = false;
    bool useFace = false;      ///< the button shows "use" (unlocked) rather than "unlock"
    Background background = Background::Normal;
    bool cardShine = false;
    bool buttonShine = false;
    bool animator = false;     ///< the first locked turret's button plays its animator
  };
  static constexpr float kCardWidth = 350;
  static constexpr float kHeight = 600;
  static constexpr float kOfferWidth = 1050;

  std::vector<Card> cards;
  float contentWidth = 0;

  /// `unlocked[i]`: turret i is unlocked. With `offerAll` every card is offered; otherwise the
  /// last unlocked card and the next one (with none unlocked, card 0 alone is the offer).
  static TurretCardLayout For(bool offerAll, const std::vector<bool>& unlocked) {
    TurretCardLayout out;
    const int count = static_cast<int>(unlocked.size());
    out.cards.resize(unlocked.size());
    bool firstLocked = true;
    int n = 0;
    for (int i = 0; i < count; ++i) {
      Card& c = out.cards[static_cast<size_t>(i)];
      c.useFace = unlocked[static_cast<size_t>(i)];
      c.background = c.useFace ? Background::Normal : Background::Ad;
      if (!c.useFace && firstLocked) {
        c.animator = true;
        firstLocked = false;
      }
      n += c.useFace ? 1 : 0;
    }
    auto showAll = [&] {
      for (Card& c : out.cards) {
        c.shown = true;
        c.buttonShine = true;
      }
      out.contentWidth = static_cast<float>(count) * kCardWidth;
    };
    if (offerAll || n == count) {
      showAll();
      return out;
    }
    if (n - 1 >= 0 && n - 1 < count) {
      Card& last = out.cards[static_cast<size_t>(n - 1)];
      last.shown = true;
      last.background = Background::Ad;
    }
    if (n < count) {
      Card& next = out.cards[static_cast<size_t>(n)];
      next.shown = true;
      next.background = Background::Special;
      next.cardShine = next.buttonShine = true;
    }
    out.contentWidth = kOfferWidth;
    return out;
  }
};

}  // namespace game
