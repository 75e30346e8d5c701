#pragma once
// The player's figure on the world map. When the map is first switched on it stands where the
// record left it, replays the pieces lit so far and, 2 s later, walks point by point to its
// next stop. There its punch animation calls PunchTime: the stop's robot falls, the figure
// steps on, the stop's piece lights up, and the progress is written to the record (or, at the
// map's end, the girl is freed and the next map follows).
//
// Guards: saved indices that do not fit the map are clamped (the map index wraps over the
// maps) with one log line; the walk never passes the last point and reaching it counts as
// arriving at the stop; PunchTime acts once per arrival.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/render/Material.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

class GirlMap;
class MapParent;
class ObjectManagerNew;
class ManagerJX;
class CameraControllerMap;
struct MapData;

class PlayerMap : public engine::Component, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(PlayerMap)
 public:
  /// Status values of "PlayerMapStatus".
  static constexpr int kWalk = 1, kAtStop = 2, kStepAfterPunch = 4, kArrived = 5, kPulse = 6, kPunchDone = 100;
  /// The walk's and the punch step's highest point index (before the map's own end).
  static constexpr int kWalkCap = 55, kPunchCap = 44;
  /// The last robot index the punch still moves past (so at most 11 robots are passed).
  static constexpr int kLastRobotStep = 10;
  static constexpr float kStepSeconds = 0.4f;

  engine::Ref<GirlMap> girlMap;
  engine::Ref<MapParent> mapParent;
  engine::Ref<ObjectManagerNew> objectManagerNew;
  engine::Ref<ManagerJX> managerJX;
  engine::Ref<engine::Rigidbody> playerRigidbody;
  engine::Ref<engine::Animator> playerAnim;
  engine::Ref<engine::Object> pointParentTransform, enemyParentTransform, mapPieceParent;
  std::vector<engine::Ref<engine::Object>> pointList, enemyList, mapPieceList;
  int pointIndex = 0, enemyIndex = 0, stopIndex = 0, mapPieceIndex = 0;
  std::shared_ptr<engine::Material> blueMat, redMat;
  engine::Ref<CameraControllerMap> mapCamera;  ///< not read

  /// The punch landed (the punch animation's event): the punch routine, once per arrival.
  void PunchTime();
  /// Starts the walk to the next stop (once per visit).
  void StartWalk();
  int Status() const { return status_; }
  bool IsPunchPending() const { return isAtStop_; }

  bool OnAnimationEvent(const engine::AnimationEvent& e) override;
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void SetStatus(int s);
  void ClampSavedProgress(const MapData& map);
  void StepTo(int index, float seconds, void (PlayerMap::*arrived)());
  void WalkNext();
  void WalkArrived();
  void PunchStepArrived();
  void GirlStepArrived();
  int WalkCap() const;
  int StopPoint(const MapData& map) const;
  void TintPiece(engine::Object* piece, const std::shared_ptr<engine::Material>& mat, bool raiseShapes, float shapeSeconds);
  engine::Routine PunchRoutine();
  engine::Routine GirlRoutine();
  int status_ = 0;
  bool isWalkStarted_ = false;
  bool isAtStop_ = false;
};

}  // namespace game
