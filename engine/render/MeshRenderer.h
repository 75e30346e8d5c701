#pragma once
// A rigid mesh drawn at its object's transform (see Renderer.h for materials and shapes).

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)
};

}  // namespace engine
