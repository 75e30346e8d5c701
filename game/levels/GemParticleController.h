#pragma once
// A gem flying into the chest room's counter. Its owner sets the curve, the target, the room
// and the reward, then switches it on; from there it flies by itself (scaled time) and, on
// arrival, reports to the room, which books the reward and takes the gem back.
//
// The flight: t = 1.2 × seconds since switch-on; the position is the straight way from the
// start to the target's current position at t (clamped to 0 … 1), shifted along x by
// moveCurveX(t) × x, with x drawn in −3 … 3 at switch-on. It arrives once it is within 0.1 of
// the target in the x-y plane (depth is ignored), and in any case once t passes 1.25, so a
// curve that does not end at zero cannot keep a reward from being booked.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/animation/AnimationCurve.h"
#include "game/meta/ChestManager.h"

namespace game {

class GemParticleController : public engine::Component {
  ENGINE_COMPONENT(GemParticleController)
 public:
  static constexpr float kSpeed = 1.2f;        ///< flight progress per second
  static constexpr float kArriveDistance = 0.1f;
  static constexpr float kLatestArrival = 1.25f;  ///< flight progress at which it lands regardless

  engine::AnimationCurve moveCurveX;
  engine::Ref<engine::Object> targetTransform;
  engine::Ref<ChestManager> chestManager;
  float rewardPrice = 0;
  engine::Vec3 startPos, pos;
  float time = 0;
  float x = 0;
  // Kept from the room's data, not read.
  engine::Vec3 targetPos;
  engine::Ref<engine::Object> cam;
  float boltTempPrice = 0;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("moveCurveX", moveCurveX);
    v.Field("targetTransform", targetTransform);
    v.Field("chestManager", chestManager);
    v.Field("rewardPrice", rewardPrice);
  }
  void OnEnable() override;
  void Update() override;

 private:
  void Arrive();
};

}  // namespace game
