#pragma once
// A mesh that follows a skeleton. In the greybox look it is drawn as its primitive at its own
// transform (the bones carry the motion); what the game reads and writes is the material
// list and the blend-shape weights of Renderer.

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer)

 public:
  /// The bone the mesh hangs from (empty: its own object).
  Ref<Object> rootBone;

  void Fields(FieldVisitor& v) override {
    Renderer::Fields(v);
    v.Field("rootBone", rootBone);
  }
};

}  // namespace engine
