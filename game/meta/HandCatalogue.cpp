/*
 * Answers questions about which hands are locked, paid for and next for sale by matching two
 * lists: the config's marketData, which sets the selling order, and the record's machineHandData,
 * which holds each hand's price, payment and lock. HandData makes the match by using the hand
 * type's number as a position. Nothing is cached, so each answer reflects the record at the time
 * of the call.
 */
#include "game/meta/HandCatalogue.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"

namespace game::catalogue {

const MarketDatas* EntryAt(const GameConfigGorvane& config, int index) {
  if (config.marketData.empty()) return nullptr;
  const int last = static_cast<int>(config.marketData.size()) - 1;
  return &config.marketData[static_cast<size_t>(std::clamp(index, 0, last))];
}

const MarketDatas* NextHandEntry(const GameConfigGorvane& config, const GameDatasGorvane& data) {
  const int size = static_cast<int>(config.marketData.size());
  // A negative index starts at 0. With unlockedIndex 1 and that hand owned, the search moves on to
  // 2; with 5 of 5 entries it is skipped and EntryAt holds the index to 4.
  for (int i = std::max(data.unlockedIndex, 0); i < size; ++i) {
    const MachineHandsData* h = HandData(data, config.marketData[static_cast<size_t>(i)].type);
    if (!h || !h->isUnlocked) return &config.marketData[static_cast<size_t>(i)];
  }
  return EntryAt(config, data.unlockedIndex);
}

int FirstLockedIndex(const GameConfigGorvane& config, const GameDatasGorvane& data) {
  const int size = static_cast<int>(config.marketData.size());
  for (int i = 0; i < size; ++i) {
    const MachineHandsData* h = HandData(data, config.marketData[static_cast<size_t>(i)].type);
    // An entry without a record is passed over here, whereas NextHandEntry returns it.
    if (h && !h->isUnlocked) return i;
  }
  return size;
}

MachineHandsData* HandData(GameDatasGorvane& data, HandEnums type) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(data.machineHandData.size())) return nullptr;
  return &data.machineHandData[static_cast<size_t>(i)];
}

const MachineHandsData* HandData(const GameDatasGorvane& data, HandEnums type) {
  // The cast only reuses the lookup; the result is const again, so the caller cannot write through
  // it.
  return HandData(const_cast<GameDatasGorvane&>(data), type);
}

void RaiseUnlockedIndex(GameDatasGorvane& data, const GameConfigGorvane& config) {
  data.unlockedIndex = std::clamp(FirstLockedIndex(config, data), 0, static_cast<int>(config.marketData.size()));
}

int CountUnlocked(const GameConfigGorvane& config, const GameDatasGorvane& data) {
  int n = 0;
  for (const MarketDatas& m : config.marketData) {
    const MachineHandsData* h = HandData(data, m.type);
    n += h && h->isUnlocked;
  }
  return n;
}

float PaidFraction(const MachineHandsData& hand) {
  if (hand.buyPrice <= 0) return 0;
  return hand.amountSpendPrice / static_cast<float>(hand.buyPrice);
}

std::string PercentText(float fraction) {
  const float pct = fraction * 100.0f;
  if (!std::isfinite(pct)) return "0%";
  // The clamp keeps the value inside int's range, as converting a larger float would be undefined;
  // 0.377 reads "37%".
  return std::to_string(static_cast<int>(std::clamp(pct, -1e6f, 1e6f))) + "%";
}

float Remaining(const MachineHandsData& hand) { return static_cast<float>(hand.buyPrice) - hand.amountSpendPrice; }

std::string PriceError(const MachineHandsData& hand) {
  if (hand.buyPrice > 0) return "";
  return "hand " + std::to_string(static_cast<int>(hand.type)) + " has a price of " + std::to_string(hand.buyPrice) +
         " (designer error): it is not sold";
}

bool AnyLocked(const GameDatasGorvane& data) {
  return std::any_of(data.machineHandData.begin(), data.machineHandData.end(),
                     [](const MachineHandsData& h) { return !h.isUnlocked; });
}

}  // namespace game::catalogue
