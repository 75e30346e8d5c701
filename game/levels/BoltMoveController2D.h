#pragma once
// The payout flight: a pool of bolt icons flies from the spawn point into the wallet counter,
// the counter counting up as they land, and the flight's stage picks the win screen's next
// step once the last bolt is in.
//
// The wallet is booked when the flight starts (a quit during the flight loses nothing); the
// bolts move only what the counter shows.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/AnimationCurve.h"

namespace game {

class UIManagerGorvane;
class BoltMoveController2D;

/// One bolt of the payout flight.
class BoltMove2D : public engine::Component {
  ENGINE_COMPONENT(BoltMove2D)
 public:
  engine::Ref<engine::Object> target;
  bool move = false;
  /// Sideways swing over the flight (t from 0 to 1, canvas units per unit of `angle`).
  engine::AnimationCurve curveX{{{0, 0}, {0.5f, 0.35f}, {1, 0}}};
  engine::Vec3 pos;
  engine::Vec3 startPos;
  float time = 0;
  float angle = 0;
  int stage = 0;
  int spawnCount = 0;
  float boltRewardPrice = 0;  ///< this bolt's share of the payout
  engine::Ref<BoltMoveController2D> owner;

  /// Starts the flight from where the bolt stands.
  void StartMove();
  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

 private:
  void Arrive();
};

class BoltMoveController2D : public engine::Component {
  ENGINE_COMPONENT(BoltMoveController2D)
 public:
  engine::Ref<UIManagerGorvane> gameUImanager;
  engine::Ref<engine::Object> boltPrefab;  ///< the bolt template; a plain icon is made without one
  engine::Ref<engine::Object> boltSpawnPoint;
  int spawnCount = 20;  ///< bolts in the pool
  float boltRewardTotalPrice = 0;
  float totalRewardBoltCount = 0;
  float boltCountMainTemp = 0;  ///< the wallet before the payout
  int currentBoltCount = 0;     ///< bolts still in the air
  std::vector<engine::Ref<BoltMove2D>> bolts;
  int stage = 0;  ///< the next flight's continuation; callers set it before MoveBolts
  float tempBoltAmount = 0;
  float pitch = 1;  ///< the arrival sound's pitch, raised every second arrival
  int playTime = 0;
  float shownBoltCount = 0;  ///< what the counter shows during a flight

  /// Flies the pool: `multiplyer` is split over the bolts for the counter, `p` is paid into
  /// the wallet now. With no pool the continuation still runs.
  void MoveBolts(float multiplyer, float p);
  /// Flies `amount` that the wallet already holds (booked by the caller): the counter counts
  /// up from the wallet before it.
  void MoveBookedBolts(float amount);
  /// The continuation of `stage` (0 … 12; others do nothing).
  void RunStage(int stage);
  /// The arrival sound every second bolt, a little higher each time.
  void PlayArrivalSound();
  bool IsFlying() const { return currentBoltCount > 0; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  friend class BoltMove2D;
  void Landed(BoltMove2D& bolt);
  void Finish(int finishedStage);
  engine::Routine Launch(float multiplyer, int flight);
  void BuildPool();
  bool isPoolBuilt_ = false;
  int flight_ = 0;  ///< a newer flight drops the older one's continuation
};

}  // namespace game
