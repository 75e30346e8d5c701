#pragma once
// The hand market. The market's shelves come with the meta game; this holds the calls the
// interface and the bolt flights make today: it opens and closes over the level, and it hears
// the wallet bolts that fly into it.

#include "engine/Component.h"

namespace game {

class MarketController : public engine::Component {
  ENGINE_COMPONENT(MarketController)
 public:
  int landedBolts = 0;     ///< bolts of market flights that reached it
  float debitedBolts = 0;  ///< bolts the market's flights took off the counter, as shown

  /// Shows the market (its object).
  void OpenMarket() { GetObject().SetActive(true); }
  void CloseMarket() { GetObject().SetActive(false); }
  /// One bolt of a market flight left the wallet.
  void DownTotalBoltCount(float price, int moveCount) { debitedBolts += moveCount > 0 ? price / static_cast<float>(moveCount) : price; }
  /// One bolt of a market flight arrived.
  void FillMarketWithMoveBolt(int, float) { ++landedBolts; }
};

}  // namespace game
