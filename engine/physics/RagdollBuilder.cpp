/*
 * Builds a ragdoll as nested objects from a flat list of parts, then ties it to a puppet. Build
 * and BuildPose share MakeObjects, so the same layout gives both the same order and nesting; Build
 * then adds bodies, colliders and joints. AttachPuppet relies on that order, pairing the two
 * results by index. A layout has to list each parent before its children, because a part can
 * attach only to one already made.
 */
#include "engine/physics/RagdollBuilder.h"

#include "engine/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The list is made on the first call and shared afterwards. The second value of each row is an
// index into this same list, so inserting or reordering rows means renumbering: both shins use 6
// and 7, the thighs. The thighs sit at x = ±0.12 with radius 0.08, which leaves 0.08 between them.
const std::vector<RagdollPart>& RagdollBuilder::Humanoid() {
  // Arms hang clear of the hips and legs stand apart, so nothing unjointed starts overlapping.
  static const std::vector<RagdollPart> kParts = {
      {"Hips", -1, {0, 1.0f, 0}, {0, 0, 0}, 0.15f, 0.40f, 0, 3.0f, -20, 20, 20, 20},
      {"Spine", 0, {0, 1.1f, 0}, {0, 0.15f, 0}, 0.14f, 0.30f, 1, 2.5f, -30, 30, 20, 20},
      {"Chest", 1, {0, 1.35f, 0}, {0, 0.12f, 0}, 0.16f, 0.45f, 0, 3.0f, -20, 20, 15, 15},
      {"Head", 2, {0, 1.6f, 0}, {0, 0.15f, 0}, 0.12f, 0.30f, 1, 1.5f, -40, 40, 45, 30},
      {"LeftArm", 2, {-0.3f, 1.5f, 0}, {0, -0.3f, 0}, 0.06f, 0.60f, 1, 1.5f, -80, 80, 45, 80},
      {"RightArm", 2, {0.3f, 1.5f, 0}, {0, -0.3f, 0}, 0.06f, 0.60f, 1, 1.5f, -80, 80, 45, 80},
      {"LeftUpLeg", 0, {-0.12f, 0.95f, 0}, {0, -0.225f, 0}, 0.08f, 0.45f, 1, 2.0f, -80, 30, 20, 30},
      {"RightUpLeg", 0, {0.12f, 0.95f, 0}, {0, -0.225f, 0}, 0.08f, 0.45f, 1, 2.0f, -80, 30, 20, 30},
      {"LeftLeg", 6, {-0.12f, 0.5f, 0}, {0, -0.225f, 0}, 0.06f, 0.45f, 1, 1.5f, 0, 110, 5, 5},
      {"RightLeg", 7, {0.12f, 0.5f, 0}, {0, -0.225f, 0}, 0.06f, 0.45f, 1, 1.5f, 0, 110, 5, 5},
  };
  return kParts;
}

namespace {

RagdollBuilder::Built MakeObjects(Engine& engine, const std::vector<RagdollPart>& layout, Vec3 position,
                                  Transform* parent, const char* rootName) {
  RagdollBuilder::Built out;
  out.root = engine.CreateObject(rootName, parent);
  out.root->GetTransform().SetPosition(position);
  for (const RagdollPart& p : layout) {
    // While part i is being made, parts holds i objects, so an index of i or more counts as no
    // parent and the part goes directly under the root.
    const bool hasParent = p.parent >= 0 && p.parent < static_cast<int>(out.parts.size());
    Transform* up = hasParent ? &out.parts[static_cast<size_t>(p.parent)]->GetTransform() : &out.root->GetTransform();
    Object* o = engine.CreateObject(p.name, up);
    // Layout positions are relative to the root, not to the parent part, so they go through the
    // root's transform even when the object is nested deeper.
    o->GetTransform().SetPosition(out.root->GetTransform().TransformPoint(p.position));
    out.parts.push_back(o);
  }
  return out;
}

}  // namespace

RagdollBuilder::Built RagdollBuilder::Build(Engine& engine, const std::vector<RagdollPart>& layout, Vec3 position,
                                            Transform* parent) {
  Built out = MakeObjects(engine, layout, position, parent, "Ragdoll");
  for (size_t i = 0; i < layout.size(); ++i) {
    const RagdollPart& p = layout[i];
    Object* o = out.parts[i];
    auto* rb = o->AddComponent<Rigidbody>();
    rb->mass = p.mass;
    auto* cap = o->AddComponent<CapsuleCollider>();
    cap->center = p.center;
    cap->radius = p.radius;
    cap->height = p.height;
    cap->direction = p.direction;
    // The same test as in MakeObjects, so joints match the nesting. It also ensures that the
    // parent's Rigidbody was added in an earlier pass and can be connected below.
    if (p.parent < 0 || p.parent >= static_cast<int>(i)) continue;
    auto* j = o->AddComponent<ConfigurableJoint>();
    j->connectedBody = out.parts[static_cast<size_t>(p.parent)]->GetComponent<Rigidbody>();
    j->xMotion = j->yMotion = j->zMotion = ConfigurableJointMotion::Locked;
    j->angularXMotion = j->angularYMotion = j->angularZMotion = ConfigurableJointMotion::Limited;
    j->lowAngularXLimit.limit = p.lowX;
    j->highAngularXLimit.limit = p.highX;
    j->angularYLimit.limit = p.limitY;
    j->angularZLimit.limit = p.limitZ;
    // The puppet steers joints through slerpDrive, which matches this mode.
    j->rotationDriveMode = RotationDriveMode::Slerp;
  }
  return out;
}

RagdollBuilder::Built RagdollBuilder::BuildPose(Engine& engine, const std::vector<RagdollPart>& layout, Vec3 position,
                                                Transform* parent) {
  return MakeObjects(engine, layout, position, parent, "Pose");
}

RagdollPuppet* RagdollBuilder::AttachPuppet(const Built& ragdoll, const Built& pose) {
  auto* puppet = ragdoll.root->AddComponent<RagdollPuppet>();
  // Stops at the shorter list, so surplus parts get no muscle. Both arguments should come from the
  // same layout, since names are not compared. A part without a joint, such as the hips, gets a
  // muscle that turns toward its target's world rotation.
  for (size_t i = 0; i < ragdoll.parts.size() && i < pose.parts.size(); ++i) {
    RagdollPuppet::Muscle m;
    m.rigidbody = ragdoll.parts[i]->GetComponent<Rigidbody>();
    m.joint = ragdoll.parts[i]->GetComponent<ConfigurableJoint>();
    m.target = pose.parts[i];
    puppet->muscles.push_back(m);
  }
  return puppet;
}

}  // namespace engine
