#pragma once
// Marks the lock plane shown over a locked front hand of the machine.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Renderer.h"

namespace game {

class MachineLockPlane : public engine::Component {
  ENGINE_COMPONENT(MachineLockPlane)
 public:
  engine::Ref<engine::Renderer> skinnedMesh;  ///< the first child's mesh, taken at start

  void Start() override {
    if (engine::Transform* c = GetObject().GetTransform().GetChild(0)) skinnedMesh = c->GetObject().GetComponent<engine::Renderer>();
  }
};

}  // namespace game
