#pragma once
// The rules every screen that earns or spends on hands follows: which market entry is the next
// hand, how a paid fraction reads, and how the next-hand index moves. Plain functions over the
// two records, so the payout, the panels and the market agree.

#include <string>
#include <vector>

#include "game/core/MachineHandsData.h"
#include "game/core/MarketDatas.h"

namespace game {

class GameDatasGorvane;
class GameConfigGorvane;

namespace catalogue {

/// The market entry of the next hand: `marketData[unlockedIndex]`, or the first entry after
/// it whose hand is still locked when that one is already owned (won in a chest or at the
/// machine out of market order); the last entry once every hand is past (the index may equal
/// the list's size), null for an empty list (logged by the caller's designer check).
const MarketDatas* NextHandEntry(const GameConfigGorvane& config, const GameDatasGorvane& data);
/// The market position of the first entry whose hand is locked; the list's size when none is.
int FirstLockedIndex(const GameConfigGorvane& config, const GameDatasGorvane& data);
/// The entry at market position `index`, held to the list (null for an empty list).
const MarketDatas* EntryAt(const GameConfigGorvane& config, int index);
/// The catalogue entry of a hand, or null when the record holds none for it.
MachineHandsData* HandData(GameDatasGorvane& data, HandEnums type);
const MachineHandsData* HandData(const GameDatasGorvane& data, HandEnums type);
/// Moves `unlockedIndex` on after a hand was unlocked: to the first entry still locked (never
/// past the market's size). Where hands are unlocked in market order this is the index + 1; a
/// hand unlocked out of order no longer pushes the index past a locked hand or onto an owned
/// one, where the market would neither sell nor show it as owned.
void RaiseUnlockedIndex(GameDatasGorvane& data, const GameConfigGorvane& config);
/// The number of market entries whose hand is unlocked.
int CountUnlocked(const GameConfigGorvane& config, const GameDatasGorvane& data);
/// paid / price; 0 for a price of 0 or less (a designer error the caller logs).
float PaidFraction(const MachineHandsData& hand);
/// The fraction as the cards show it: × 100 truncated, then "%".
std::string PercentText(float fraction);
/// price − paid.
float Remaining(const MachineHandsData& hand);
/// A designer error in a hand's price: logged text, or empty when the price is usable.
std::string PriceError(const MachineHandsData& hand);
/// Some hand of the record is still locked.
bool AnyLocked(const GameDatasGorvane& data);

}  // namespace catalogue
}  // namespace game
