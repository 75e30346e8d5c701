/*
 * Adds to the walked distance each frame and places the object at that distance on the path, until
 * the end is reached.
 */
#include "game/levels/SplinePathFollower.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/levels/SplinePath.h"

namespace game {

void SplinePathFollower::Fields(engine::FieldVisitor& v) {
  v.Field("spline", spline);
  v.Field("followSpeed", followSpeed);
  v.Field("follow", follow);
  v.Field("faceDirection", faceDirection);
}

void SplinePathFollower::Restart() {
  distance = 0;
  endReported_ = false;
}

void SplinePathFollower::Update() {
  SplinePath* path = spline.Get();
  if (!follow || !path || endReported_) return;
  // Measured every frame, since the path's points can move during play.
  const float length = path->Length();
  distance += followSpeed * Time().deltaTime;
  const bool atEnd = distance >= length;
  if (atEnd) distance = length;
  engine::Transform& t = GetTransform();
  t.SetPosition(path->Evaluate(distance));
  if (faceDirection) {
    engine::Vec3 dir = path->Direction(distance);
    dir.y = 0;
    // With height dropped, a vertical or zero direction has no heading, so the last rotation
    // stays.
    if (dir.SqrMagnitude() > 1e-8f) t.SetRotation(engine::Quat::LookRotation(dir.Normalized()));
  }
  if (atEnd) {
    // Both flags change before the event, so a handler may call Restart and set follow without
    // being overwritten here.
    follow = false;
    endReported_ = true;
    onEndReached.Invoke();
  }
}

}  // namespace game
