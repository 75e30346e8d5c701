// The greybox meshes: the sizes the physics shapes have, outward normals, and the one winding
// rule the renderer's two-sided lighting relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "engine/window/PrimitiveMeshes.h"

namespace {

using engine::MeshData;
using engine::PrimitiveMesh;
using engine::PrimitiveMeshes;
using engine::Vec3;

struct ShapeCase {
  const char* label;
  PrimitiveMesh mesh;
  Vec3 min, max;  // bounds, matching the collider of the same primitive
  bool closed;    // normals point away from the centre
};
// GoogleTest finds this overload by argument-dependent lookup and prints the label instead of the
// raw bytes of the struct, so it must stay in the namespace of the type.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.label; }

class PrimitiveShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveShape, HasThePhysicsSizeOutwardNormalsAndOneWinding) {
  const ShapeCase& c = GetParam();
  const MeshData d = PrimitiveMeshes::Build(c.mesh);
  ASSERT_FALSE(d.indices.empty());
  ASSERT_EQ(d.indices.size() % 3, 0u);
  // The bounds start inside out, so the first vertex replaces both ends whatever its position.
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const auto& v : d.vertices) {
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], v.position[i]);
      hi[i] = std::max(hi[i], v.position[i]);
    }
    EXPECT_NEAR(v.normal.Magnitude(), 1, 1e-4f);
    // The closed shapes are convex and centred on the origin, so an outward normal never points
    // against its own position. The small negative limit leaves room for rounding.
    if (c.closed) {
      EXPECT_GE(Vec3::Dot(v.normal, v.position), -1e-5f) << "a normal points inward";
    }
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lo[i], c.min[i], 1e-4f) << "axis " << i;
    EXPECT_NEAR(hi[i], c.max[i], 1e-4f) << "axis " << i;
  }
  for (size_t t = 0; t < d.indices.size(); t += 3) {
    // This has to stop the test before the three lookups below, since an index past the end would
    // read outside the vertex array.
    ASSERT_LT(std::max({d.indices[t], d.indices[t + 1], d.indices[t + 2]}), d.vertices.size());
    const auto& a = d.vertices[d.indices[t]];
    const auto& b = d.vertices[d.indices[t + 1]];
    const auto& e = d.vertices[d.indices[t + 2]];
    const Vec3 cross = Vec3::Cross(b.position - a.position, e.position - a.position);
    // A triangle without area has no winding to test, and its zero cross product would make the
    // next check fail with a misleading message.
    ASSERT_GT(cross.Magnitude(), 0) << "triangle " << t / 3 << " has no area";
    // Counter-clockwise seen from the side the normals face, in a left-handed space.
    EXPECT_LT(Vec3::Dot(cross, a.normal + b.normal + e.normal), 0) << "triangle " << t / 3;
  }
}

// The lambda turns labels into test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Greybox, PrimitiveShape,
    ::testing::Values(ShapeCase{"Cube", PrimitiveMesh::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
                      ShapeCase{"Sphere", PrimitiveMesh::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
                      ShapeCase{"Capsule", PrimitiveMesh::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
                      ShapeCase{"Cylinder", PrimitiveMesh::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
                      ShapeCase{"Plane", PrimitiveMesh::Plane, {-5, 0, -5}, {5, 0, 5}, false},
                      ShapeCase{"Quad", PrimitiveMesh::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(PrimitiveMeshes, OpenShapesFaceTheirDocumentedWayAndNoneIsEmpty) {
  EXPECT_EQ(PrimitiveMeshes::Build(PrimitiveMesh::Plane).vertices.front().normal, (Vec3{0, 1, 0}));
  EXPECT_EQ(PrimitiveMeshes::Build(PrimitiveMesh::Quad).vertices.front().normal, (Vec3{0, 0, -1}));
  EXPECT_TRUE(PrimitiveMeshes::Build(PrimitiveMesh::None).indices.empty());
  // 42 is none of the shapes tested here and checks that an unknown value gives an empty mesh
  // instead of some default shape.
  EXPECT_TRUE(PrimitiveMeshes::Build(static_cast<PrimitiveMesh>(42)).indices.empty());
}

}  // namespace
