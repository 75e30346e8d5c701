#pragma once
// A template's moving floor: `ChangePos` carries the camera and the player along with it.

#include "engine/Object.h"
#include "game/core/Singleton.h"

namespace game {

class LevelParentController : public Singleton<LevelParentController> {
  ENGINE_COMPONENT(LevelParentController)
 public:
  engine::Ref<engine::Object> cameraTransform;
  engine::Ref<engine::Object> playerTransform;

  /// Parents the camera and the player to this object, which then moves in 0.1 s to the height
  /// (its own y − the camera's y).
  void ChangePos();

  void Fields(engine::FieldVisitor& v) override {
    v.Field("cameraTransform", cameraTransform);
    v.Field("playerTransform", playerTransform);
  }
  void Start() override;
};

}  // namespace game
