#pragma once
// Walks its object along a SplinePath at a constant speed (scaled time), facing the way it
// goes. Reaching the end stops it and reports the end once; following again from the end
// reports nothing more until the walk is restarted.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace game {

class SplinePath;

class SplinePathFollower : public engine::Component {
  ENGINE_COMPONENT(SplinePathFollower)
 public:
  engine::Ref<SplinePath> spline;
  float followSpeed = 1;  ///< world units per second
  bool follow = false;    ///< walking now
  bool faceDirection = true;
  /// Distance walked from point 0.
  float distance = 0;
  /// Raised once when the walk reaches the path's end.
  engine::Event onEndReached;

  /// Back to point 0, with the end to be reported again.
  void Restart();
  bool IsEndReported() const { return endReported_; }

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

 private:
  bool endReported_ = false;
};

}  // namespace game
