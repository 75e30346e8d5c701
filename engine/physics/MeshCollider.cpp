#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Rings of points around the y axis, from y0 to y1: the sides of round primitives.
void Ring(std::vector<Vec3>& out, float radius, float y, int segments) {
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({radius * std::cos(a), y, radius * std::sin(a)});
  }
}

// A hemisphere's worth of rings plus its pole, centred at (0, y, 0), bulging toward `side`.
void Cap(std::vector<Vec3>& out, float radius, float y, float side) {
  constexpr int kRings = 4;
  for (int r = 1; r < kRings; ++r) {
    const float a = 0.5f * kPi * static_cast<float>(r) / kRings;
    Ring(out, radius * std::cos(a), y + side * radius * std::sin(a), 16);
  }
  out.push_back({0, y + side * radius, 0});
}

uint64_t Digest(const std::vector<Vec3>& points) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the raw bytes: any edit changes it
  for (const Vec3& p : points) {
    unsigned char bytes[sizeof(Vec3)];
    std::memcpy(bytes, &p, sizeof(Vec3));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  }
  return h ^ points.size();
}

}  // namespace

std::vector<Vec3> MeshCollider::PrimitivePoints(Primitive p) {
  std::vector<Vec3> out;
  switch (p) {
    case Primitive::None: break;
    case Primitive::Cube:
      for (int i = 0; i < 8; ++i) out.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
      break;
    case Primitive::Sphere:
      Ring(out, 0.5f, 0, 16);
      Cap(out, 0.5f, 0, 1);
      Cap(out, 0.5f, 0, -1);
      break;
    case Primitive::Capsule:
      Ring(out, 0.5f, 0.5f, 16);
      Ring(out, 0.5f, -0.5f, 16);
      Cap(out, 0.5f, 0.5f, 1);
      Cap(out, 0.5f, -0.5f, -1);
      break;
    case Primitive::Cylinder:
      Ring(out, 0.5f, 1, 16);
      Ring(out, 0.5f, -1, 16);
      break;
    case Primitive::Plane:
      // A plane has no volume; a thin slab stands in for it.
      for (int i = 0; i < 8; ++i) out.push_back({i & 1 ? 5.0f : -5.0f, i & 2 ? 0.0f : -0.01f, i & 4 ? 5.0f : -5.0f});
      break;
    case Primitive::Quad:
      for (int i = 0; i < 8; ++i) out.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.005f : -0.005f});
      break;
  }
  return out;
}

void MeshCollider::Fields(FieldVisitor& v) {
  TriggerField(v);
  v.Field("points", points);
  v.Enum("primitive", primitive);
}

ShapeDesc MeshCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::ConvexMesh;
  if (points.empty()) {
    if (pointsFor_ != primitive || primitivePoints_.empty()) {
      primitivePoints_ = PrimitivePoints(primitive);
      pointsFor_ = primitive;
    }
    d.points = &primitivePoints_;
  } else {
    d.points = &points;
  }
  d.pointsHash = Digest(*d.points) ^ static_cast<uint64_t>(primitive);
  return d;
}

}  // namespace engine
