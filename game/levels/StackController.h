#pragma once
// A trail of stacked items: each item follows the one before it, 0.15 behind, and the head runs
// along the points of `pointParent` one after another.

#include <vector>

#include "engine/Object.h"
#include "engine/Component.h"

namespace game {

class StackController : public engine::Component {
  ENGINE_COMPONENT(StackController)
 public:
  engine::Ref<engine::Object> pointParent;  ///< designer-set: its children are the points
  std::vector<engine::Ref<engine::Object>> pointList;
  std::vector<engine::Ref<engine::Object>> stackList;
  int index = 0;

  /// The head (child 0) runs to the next point in 0.01 s, and on from there to the last.
  void GoNextPos();

  void Fields(engine::FieldVisitor& v) override {
    v.Field("pointParent", pointParent);
    v.Field("index", index);
  }
  void Start() override;
  void Update() override;
};

}  // namespace game
