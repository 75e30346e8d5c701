#pragma once
// A ready-made humanoid ragdoll for the greybox look, tests and benchmarks: ten capsule parts
// joined by configurable joints (linear motion locked, angular motion limited), and a matching
// pose of plain objects for a puppet to follow.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Engine;
class Object;
class Transform;
class RagdollPuppet;

/// One part of a ragdoll layout. Positions are of the part's pivot (its joint), relative to the
/// ragdoll's root, with every part unrotated; the capsule hangs off the pivot by `center`.
struct RagdollPart {
  std::string name;
  /// Index of the parent part, -1 for the root.
  int parent = -1;
  Vec3 position;
  Vec3 center;
  float radius = 0.1f;
  float height = 0.4f;
  /// Capsule axis: 0 = x, 1 = y, 2 = z.
  int direction = 1;
  /// kg.
  float mass = 1;
  /// Joint limits, degrees: x from lowX to highX, y and z symmetric.
  float lowX = -45, highX = 45, limitY = 30, limitZ = 30;
};

class RagdollBuilder {
 public:
  /// Hips, spine, chest, head, two arms, two thighs and two shins; about 1.9 m tall, feet at 0.
  static const std::vector<RagdollPart>& Humanoid();

  struct Built {
    /// The ragdoll's top object (an empty object holding the root part).
    Object* root = nullptr;
    /// One object per layout part, in layout order.
    std::vector<Object*> parts;
  };
  /// Builds the ragdoll at `position` under `parent`: part objects nested like the layout, each
  /// with a Rigidbody, a CapsuleCollider and (all but the root) a ConfigurableJoint to its
  /// parent part.
  static Built Build(Engine& engine, const std::vector<RagdollPart>& layout, Vec3 position,
                     Transform* parent = nullptr);
  /// Builds a pose of plain objects with the same names and nesting (a puppet's targets).
  static Built BuildPose(Engine& engine, const std::vector<RagdollPart>& layout, Vec3 position,
                         Transform* parent = nullptr);
  /// Adds a puppet to `ragdoll.root` whose muscles pair each part with the pose's part.
  static RagdollPuppet* AttachPuppet(const Built& ragdoll, const Built& pose);
};

}  // namespace engine
