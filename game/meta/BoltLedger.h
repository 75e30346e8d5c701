#pragma once
// The books of the player's bolts. Every change the economy's screens make to the wallet, to a
// hand's paid amount or to the level tally goes through here with its cause, so a run can be
// checked: opening balance + booked changes = what the record holds. One per engine
// (`engine.Service<BoltLedger>()`); it keeps only sums per account and cause, plus the last
// entries for diagnostics.

#include <array>
#include <deque>
#include <string>

namespace game {

class GameDatasGorvane;

enum class BoltCause {
  Payout,       ///< the level's bolts set by the win
  Multiplier,   ///< what a multiplier bar or spin wheel adds
  Settlement,   ///< the tally moved to the wallet or into a hand (both sides booked)
  Purchase,     ///< wallet bolts paid into a hand (both sides booked)
  VideoGrant,   ///< a video's share of a hand's price
  TopUp,        ///< a hand within 3 of its price is made whole
  Truncation,   ///< the wallet's fraction dropped by a transfer
  ChestReward,  ///< a chest room's bolts into the tally, or a chest's hand paid whole
  CardReward,   ///< a reward card's bolts into the tally, or a card's hand paid whole
  Other,        ///< anything else (in-level bolts, offers), booked by whoever makes it
  MachineDeposit,  ///< wallet bolts poured into the hand machine's front hand (both sides booked)
  DroneGift,    ///< a golden drone's gift: the in-level drone's bolts, the machine drone's credit
  kCount
};

enum class BoltAccount { Wallet, Hand, Tally, kCount };

class BoltLedger {
 public:
  struct Entry {
    BoltAccount account;
    int hand;  ///< HandEnums value for Hand, else -1
    BoltCause cause;
    double delta;
  };

  /// Changes the wallet by `delta` and books it.
  void Wallet(GameDatasGorvane& data, float delta, BoltCause cause);
  /// Sets the wallet, booking the difference.
  void SetWallet(GameDatasGorvane& data, float value, BoltCause cause);
  /// Changes hand `hand`'s paid amount (no entry for an index the record does not hold).
  void Hand(GameDatasGorvane& data, int hand, float delta, BoltCause cause);
  /// Sets hand `hand`'s paid amount, booking the difference.
  void SetHand(GameDatasGorvane& data, int hand, float value, BoltCause cause);
  /// Sets the level tally, booking the difference.
  void SetTally(GameDatasGorvane& data, int value, BoltCause cause);

  /// The sum booked on an account (for Hand: hand `hand`, or every hand when -1).
  double Booked(BoltAccount account, int hand = -1) const;
  /// The sum booked for a cause on an account (every hand for Hand).
  double BookedFor(BoltAccount account, BoltCause cause) const;
  const std::deque<Entry>& Recent() const { return recent_; }
  static const char* Name(BoltCause cause);

 private:
  void Book(BoltAccount account, int hand, BoltCause cause, double delta);
  static constexpr int kHands = 16;
  std::array<double, static_cast<size_t>(BoltCause::kCount)> wallet_{}, tally_{};
  std::array<std::array<double, static_cast<size_t>(BoltCause::kCount)>, kHands> hands_{};
  std::deque<Entry> recent_;
};

}  // namespace game
