#pragma once
// The hand-fill flight: twenty bolts a flight, from the level's earnings or from the wallet,
// into the fill-hand panel's hand or into the market. Two pools of bolts are reused in turn.
//
// A flight from the wallet takes its bolts off the wallet when it starts; the bolts in the
// air only move what the counter shows.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/AnimationCurve.h"

namespace game {

class UIManagerGorvane;
class BoltMoveController2D_New;

class BoltMove2D_New : public engine::Component {
  ENGINE_COMPONENT(BoltMove2D_New)
 public:
  engine::AnimationCurve curveX{{{0, 0}, {0.5f, 0.25f}, {1, 0}}};
  engine::Ref<engine::Object> boltMovePoint;
  bool move = false;
  float price = 0;  ///< the flight's whole amount
  float curveXmultiplier = 0;
  float time = 0;
  float distanceMax = 6;
  float speed = 1.2f;
  engine::Vec3 pos;
  engine::Vec3 startPos;
  engine::Vec3 targetPos;
  int moveCount = 20;
  int stage = 0;
  engine::Ref<BoltMoveController2D_New> owner;

  /// Starts the bolt with its launch number `i` (it waits i launch steps before moving).
  void StartMove(int i);
  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

 private:
  void Arrive();
  float waitLeft_ = 0;
};

class BoltMoveController2D_New : public engine::Component {
  ENGINE_COMPONENT(BoltMoveController2D_New)
 public:
  static constexpr int kFlightBolts = 20;

  engine::Ref<UIManagerGorvane> gameUImanager;
  engine::Ref<engine::Object> boltPrefab;
  engine::Ref<engine::Object> poolSpawnPoint;
  int poolSpawnCount = 40;  ///< size of each of the two pools
  int tempBoltCount = 0;    ///< the wallet once a wallet flight is over
  int moveBoltToTotalCount = 0;
  int moveTotalBoltRewardPrice = 0;
  std::vector<engine::Ref<BoltMove2D_New>> pooledBolts;
  std::vector<engine::Ref<BoltMove2D_New>> pooledBolts2;
  int poolBoltIndex = 0;
  int poolBoltIndex2 = 0;
  int totalMoveBoltCount = 0;  ///< bolts of every running flight still in the air
  float shownBoltCount = 0;    ///< what the counter shows during a wallet flight

  /// Earnings into the fill-hand panel (stage 0).
  void MoveStart(engine::Object* boltStartPoint, engine::Object* boltMovePoint, int price, int newStage, int count);
  /// Wallet into the fill-hand panel (stage 2) or the market (stage 3): `price` leaves the
  /// wallet now; with `isBooked` the caller has already taken it (and the counter counts down
  /// from the wallet before it).
  void MoveFromTotalBolt(engine::Object* boltStartPoint, engine::Object* boltMovePoint, int price, int newStage,
                         int moveCount, bool isBooked = false);
  /// One twentieth of a wallet flight leaves the counter.
  void DownTotalBoltCount(int count);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  friend class BoltMove2D_New;
  void BuildPools();
  void Landed(BoltMove2D_New& bolt);
  BoltMove2D_New* Take(std::vector<engine::Ref<BoltMove2D_New>>& pool, int& index);
  bool isPoolBuilt_ = false;
};

}  // namespace game
