/*
 * Changes the player's bolt amounts in the game record and books what each change really did under
 * its cause. The setters share one pattern: keep the old value, write the new one and hand the
 * difference to Book, which adds it to the sums per cause and to a short queue of latest entries.
 * Booked and BookedFor read the sums back, over all causes or for one.
 */
#include "game/meta/BoltLedger.h"

#include "game/core/GameDatasGorvane.h"

namespace game {

namespace {
constexpr size_t kRecent = 64;
}

void BoltLedger::Book(BoltAccount account, int hand, BoltCause cause, double delta) {
  if (delta == 0) return;
  const size_t c = static_cast<size_t>(cause);
  switch (account) {
    case BoltAccount::Wallet:
      wallet_[c] += delta;
      break;
    case BoltAccount::Tally:
      tally_[c] += delta;
      break;
    case BoltAccount::Hand:
      if (hand >= 0 && hand < kHands) hands_[static_cast<size_t>(hand)][c] += delta;
      break;
    default:
      return;
  }
  recent_.push_back({account, hand, cause, delta});
  // Trimmed after the push, so the queue holds the latest 64 entries at most.
  if (recent_.size() > kRecent) recent_.pop_front();
}

void BoltLedger::Wallet(GameDatasGorvane& data, float delta, BoltCause cause) {
  const float before = data.boltCount;
  data.boltCount += delta;
  // Books the change in the stored float, not the requested delta, so that the books match the
  // record. At 16777216 a float cannot take up + 1: the value stays, the difference is 0 and Book
  // drops it.
  Book(BoltAccount::Wallet, -1, cause, static_cast<double>(data.boltCount) - before);
}

void BoltLedger::SetWallet(GameDatasGorvane& data, float value, BoltCause cause) {
  const float before = data.boltCount;
  data.boltCount = value;
  Book(BoltAccount::Wallet, -1, cause, static_cast<double>(value) - before);
}

void BoltLedger::Hand(GameDatasGorvane& data, int hand, float delta, BoltCause cause) {
  if (hand < 0 || hand >= static_cast<int>(data.machineHandData.size())) return;
  float& paid = data.machineHandData[static_cast<size_t>(hand)].amountSpendPrice;
  const float before = paid;
  paid += delta;
  Book(BoltAccount::Hand, hand, cause, static_cast<double>(paid) - before);
}

void BoltLedger::SetHand(GameDatasGorvane& data, int hand, float value, BoltCause cause) {
  if (hand < 0 || hand >= static_cast<int>(data.machineHandData.size())) return;
  float& paid = data.machineHandData[static_cast<size_t>(hand)].amountSpendPrice;
  const float before = paid;
  paid = value;
  Book(BoltAccount::Hand, hand, cause, static_cast<double>(value) - before);
}

void BoltLedger::SetTally(GameDatasGorvane& data, int value, BoltCause cause) {
  const int before = data.collectedBoltCountInGame;
  data.collectedBoltCountInGame = value;
  // Subtracts in double, so two far-apart int values cannot overflow.
  Book(BoltAccount::Tally, -1, cause, static_cast<double>(value) - before);
}

double BoltLedger::Booked(BoltAccount account, int hand) const {
  double sum = 0;
  auto add = [&sum](const auto& row) {
    for (double d : row) sum += d;
  };
  if (account == BoltAccount::Wallet) add(wallet_);
  if (account == BoltAccount::Tally) add(tally_);
  if (account == BoltAccount::Hand) {
    for (int h = 0; h < kHands; ++h) {
      // A negative hand takes in all rows; 16 or more matches none and leaves the sum at 0.
      if (hand < 0 || hand == h) add(hands_[static_cast<size_t>(h)]);
    }
  }
  return sum;
}

double BoltLedger::BookedFor(BoltAccount account, BoltCause cause) const {
  // Used as an array index without a check, so the cause must be below kCount.
  const size_t c = static_cast<size_t>(cause);
  if (account == BoltAccount::Wallet) return wallet_[c];
  if (account == BoltAccount::Tally) return tally_[c];
  double sum = 0;
  for (const auto& row : hands_) sum += row[c];
  return sum;
}

const char* BoltLedger::Name(BoltCause cause) {
  switch (cause) {
    case BoltCause::Payout: return "payout";
    case BoltCause::Multiplier: return "multiplier";
    case BoltCause::Settlement: return "settlement";
    case BoltCause::Purchase: return "purchase";
    case BoltCause::VideoGrant: return "video grant";
    case BoltCause::TopUp: return "top-up";
    case BoltCause::Truncation: return "truncation";
    case BoltCause::ChestReward: return "chest reward";
    case BoltCause::CardReward: return "card reward";
    case BoltCause::Other: return "other";
    case BoltCause::MachineDeposit: return "machine deposit";
    case BoltCause::DroneGift: return "drone gift";
    default: return "?";
  }
}

}  // namespace game
