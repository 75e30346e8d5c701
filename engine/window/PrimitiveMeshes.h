#pragma once
// The greybox shapes as triangle lists, built on the CPU once per window. Sizes match the
// physics primitives (engine/physics/MeshCollider.h) so what is drawn is what collides:
//   Cube      1 × 1 × 1, centred
//   Sphere    radius 0.5, centred
//   Capsule   radius 0.5, height 2 along y (end caps included), centred
//   Cylinder  radius 0.5, height 2 along y, closed, centred
//   Plane     10 × 10 in x and z at y = 0, facing +y
//   Quad      1 × 1 in x and y at z = 0, facing −z (toward a camera behind it looking at +z)
// Normals point outward; every triangle winds counter-clockwise when seen from the side its
// normals face (in the engine's left-handed space, its edge cross product points away from
// that side).

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle
};

class PrimitiveMeshes {
 public:
  /// The shape's triangles; empty for PrimitiveMesh::None and unknown values.
  static MeshData Build(PrimitiveMesh mesh);
};

}  // namespace engine
