#include "engine/window/PrimitiveMeshes.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr int kSegments = 32;  // around the y axis
constexpr int kRings = 16;     // pole to pole on a sphere

void AddQuad(MeshData& d, Vec3 a, Vec3 b, Vec3 c, Vec3 e, Vec3 n) {
  const auto base = static_cast<uint32_t>(d.vertices.size());
  d.vertices.push_back({a, n, {0, 0}});
  d.vertices.push_back({b, n, {1, 0}});
  d.vertices.push_back({c, n, {1, 1}});
  d.vertices.push_back({e, n, {0, 1}});
  d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Winds every triangle so that its edge cross product points away from its vertices'
// normals: shapes are written for clarity, and this keeps the winding rule in one place.
void FixWinding(MeshData& d) {
  for (size_t t = 0; t + 2 < d.indices.size(); t += 3) {
    const MeshVertex& a = d.vertices[d.indices[t]];
    const MeshVertex& b = d.vertices[d.indices[t + 1]];
    const MeshVertex& c = d.vertices[d.indices[t + 2]];
    const Vec3 cross = Vec3::Cross(b.position - a.position, c.position - a.position);
    if (Vec3::Dot(cross, a.normal + b.normal + c.normal) > 0) std::swap(d.indices[t + 1], d.indices[t + 2]);
  }
}

MeshData Cube() {
  MeshData d;
  const float h = 0.5f;
  AddQuad(d, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, -1});  // front (−z)
  AddQuad(d, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {0, 0, 1});
  AddQuad(d, {-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-1, 0, 0});
  AddQuad(d, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, {1, 0, 0});
  AddQuad(d, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, {0, 1, 0});
  AddQuad(d, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, {0, -1, 0});
  return d;
}

// A sphere of radius `r` cut at its equator and pulled apart by `stretch` (half of it up, half
// down) with a cylinder in between: stretch 0 is a sphere, stretch 1 with r 0.5 a capsule.
MeshData StretchedSphere(float r, float stretch) {
  MeshData d;
  // Rings 0 … kRings; the equator ring is doubled when stretched so each half keeps its own.
  const int half = kRings / 2;
  for (int ring = 0; ring <= kRings + (stretch > 0 ? 1 : 0); ++ring) {
    const int sphereRing = ring <= half ? ring : ring - (stretch > 0 ? 1 : 0);
    const float phi = kPi * static_cast<float>(sphereRing) / static_cast<float>(kRings);  // 0 at the top
    const float y = std::cos(phi) * r;
    const float ringR = std::sin(phi) * r;
    const float offset = ring <= half ? stretch * 0.5f : -stretch * 0.5f;
    for (int s = 0; s <= kSegments; ++s) {
      const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(kSegments);
      const Vec3 n{std::cos(theta) * std::sin(phi), std::cos(phi), std::sin(theta) * std::sin(phi)};
      const Vec3 p{std::cos(theta) * ringR, y + offset, std::sin(theta) * ringR};
      d.vertices.push_back({p, n, {static_cast<float>(s) / kSegments, 1.0f - static_cast<float>(ring) / (kRings + 1)}});
    }
  }
  const int rings = kRings + (stretch > 0 ? 1 : 0);
  const auto row = static_cast<uint32_t>(kSegments + 1);
  for (int ring = 0; ring < rings; ++ring) {
    for (int s = 0; s < kSegments; ++s) {
      const uint32_t a = static_cast<uint32_t>(ring) * row + static_cast<uint32_t>(s);
      const uint32_t b = a + row;
      d.indices.insert(d.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  // Triangles at the poles collapse to lines; drop them so none has a zero area.
  MeshData clean;
  clean.vertices = d.vertices;
  for (size_t t = 0; t + 2 < d.indices.size(); t += 3) {
    const Vec3 a = d.vertices[d.indices[t]].position;
    const Vec3 b = d.vertices[d.indices[t + 1]].position;
    const Vec3 c = d.vertices[d.indices[t + 2]].position;
    if (Vec3::Cross(b - a, c - a).SqrMagnitude() < 1e-12f) continue;
    clean.indices.insert(clean.indices.end(), {d.indices[t], d.indices[t + 1], d.indices[t + 2]});
  }
  return clean;
}

MeshData Cylinder() {
  MeshData d;
  const float r = 0.5f, h = 1.0f;
  for (int s = 0; s < kSegments; ++s) {
    const float t0 = 2 * kPi * static_cast<float>(s) / kSegments;
    const float t1 = 2 * kPi * static_cast<float>(s + 1) / kSegments;
    const Vec3 n0{std::cos(t0), 0, std::sin(t0)}, n1{std::cos(t1), 0, std::sin(t1)};
    const auto base = static_cast<uint32_t>(d.vertices.size());
    const float u0 = static_cast<float>(s) / kSegments, u1 = static_cast<float>(s + 1) / kSegments;
    d.vertices.push_back({{n0.x * r, -h, n0.z * r}, n0, {u0, 0}});
    d.vertices.push_back({{n1.x * r, -h, n1.z * r}, n1, {u1, 0}});
    d.vertices.push_back({{n1.x * r, h, n1.z * r}, n1, {u1, 1}});
    d.vertices.push_back({{n0.x * r, h, n0.z * r}, n0, {u0, 1}});
    d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // Caps: a fan slice at each end.
    for (float y : {h, -h}) {
      const Vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
      const auto c = static_cast<uint32_t>(d.vertices.size());
      d.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
      d.vertices.push_back({{n0.x * r, y, n0.z * r}, n, {0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f}});
      d.vertices.push_back({{n1.x * r, y, n1.z * r}, n, {0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f}});
      d.indices.insert(d.indices.end(), {c, c + 1, c + 2});
    }
  }
  return d;
}

}  // namespace

MeshData PrimitiveMeshes::Build(PrimitiveMesh mesh) {
  MeshData d;
  switch (mesh) {
    case PrimitiveMesh::Cube:
      d = Cube();
      break;
    case PrimitiveMesh::Sphere:
      d = StretchedSphere(0.5f, 0);
      break;
    case PrimitiveMesh::Capsule:
      d = StretchedSphere(0.5f, 1);
      break;
    case PrimitiveMesh::Cylinder:
      d = Cylinder();
      break;
    case PrimitiveMesh::Plane:
      AddQuad(d, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 1, 0});
      break;
    case PrimitiveMesh::Quad:
      AddQuad(d, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
      break;
    default:
      return d;
  }
  FixWinding(d);
  return d;
}

}  // namespace engine
