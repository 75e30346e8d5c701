#pragma once
// The stage where an unlocked hand is shown; its child 0 is where the hand is placed.

#include "engine/Transform.h"
#include "game/core/Singleton.h"

namespace game {

class UnlockedHandRenderController : public Singleton<UnlockedHandRenderController> {
  ENGINE_COMPONENT(UnlockedHandRenderController)
 public:
  engine::Ref<engine::Object> itemSpawnParent;
  void Fields(engine::FieldVisitor& v) override { v.Field("itemSpawnParent", itemSpawnParent); }
  void Start() override {
    if (engine::Transform* first = GetTransform().ChildCount() > 0 ? GetTransform().GetChild(0) : nullptr) {
      itemSpawnParent = &first->GetObject();
    }
  }
};

}  // namespace game
