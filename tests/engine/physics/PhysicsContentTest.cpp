// Physics components as designers write them: a ragdoll prefab, copied twice, each copy's joints
// and puppet pointing at its own bodies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PhysicsTestKit.h"
#include "engine/content/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RagdollPuppet.h"

namespace {

using namespace physics_test;

// Object references are paths that begin at the prefab's root name, and the test checks that each
// copy resolves them to its own objects. The hips have no joint, so their muscle names a
// rigidbody, while the spine's muscle names its joint. Enums are written as numbers: mode 1 is
// read back as Kinematic, angularXMotion 1 as Limited, rotationDriveMode 1 as Slerp and
// constraints 112 as FreezeRotation.
constexpr const char* kPrefab = R"({
  "name": "Robot",
  "components": [
    { "type": "RagdollPuppet", "fields": {
        "pinPower": 6, "muscleSpring": 800, "mode": 1,
        "muscles": [
          { "rigidbody": {"object": "Robot/Hips"}, "target": {"object": "Robot/Pose/Hips"} },
          { "joint": {"object": "Robot/Hips/Spine"}, "target": {"object": "Robot/Pose/Hips/Spine"}, "muscleWeight": 0.5 }
        ] } }
  ],
  "children": [
    { "name": "Hips", "layer": 8, "transform": {"position": [0, 1, 0]},
      "components": [
        { "type": "Rigidbody", "fields": {"mass": 3, "angularDrag": 0.5, "constraints": 112} },
        { "type": "CapsuleCollider", "fields": {"radius": 0.15, "height": 0.4, "direction": 0} }
      ],
      "children": [
        { "name": "Spine", "transform": {"position": [0, 0.1, 0]},
          "components": [
            { "type": "Rigidbody", "fields": {"mass": 2} },
            { "type": "CapsuleCollider", "fields": {"center": [0, 0.15, 0], "radius": 0.14, "height": 0.3} },
            { "type": "ConfigurableJoint", "fields": {
                "connectedBody": {"object": "Robot/Hips"},
                "xMotion": 0, "yMotion": 0, "zMotion": 0, "angularXMotion": 1,
                "lowAngularXLimit": {"limit": -30}, "highAngularXLimit": {"limit": 20},
                "rotationDriveMode": 1, "slerpDrive": {"positionSpring": 100, "positionDamper": 10} } }
          ] }
      ] },
    { "name": "Pose", "children": [
        { "name": "Hips", "transform": {"position": [0, 1, 0]},
          "children": [ { "name": "Spine", "transform": {"position": [0, 0.1, 0]} } ] }
      ] }
  ]
})";

// Writes the prefab to a temporary content folder, starts an engine on that folder and deletes it
// afterwards. Options() runs as the argument of e's constructor, so the file is in place before
// the engine exists.
class PhysicsContent : public ::testing::Test {
 protected:
  static std::filesystem::path Dir() {
    // The process id keeps test processes that run at the same time out of each other's folders.
    return std::filesystem::path(testing::TempDir()) / ("physics_content_" + std::to_string(getpid()));
  }
  static EngineOptions Options() {
    // An ofstream does not create missing folders, so this has to come before the write.
    std::filesystem::create_directories(Dir() / "Resources");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // engine can read the file.
    std::ofstream(Dir() / "Resources" / "Robot.json") << kPrefab;
    EngineOptions o;
    o.contentDir = Dir().string();
    return o;
  }
  ~PhysicsContent() override {
    std::error_code ec;
    // The overload with an error code reports failure without throwing a filesystem error, which
    // would end the program if it left a destructor.
    std::filesystem::remove_all(Dir(), ec);
  }

  Engine e{Options()};
};

TEST_F(PhysicsContent, APrefabCopyHasItsOwnBodiesJointsAndMuscles) {
  // Capture is on before the load, so warnings from reading the prefab fail the test too, not only
  // those from the steps.
  e.Log().SetCapture(true);
  auto& resources = e.Service<Resources>();
  Object* prefab = resources.Load("Robot");
  ASSERT_NE(prefab, nullptr);
  Object* first = resources.Instantiate(prefab);
  // Placed 3 m to the side, so the bodies of the two copies do not overlap.
  Object* second = resources.Instantiate(prefab, Vec3{3, 0, 0}, Quat::Identity());
  ASSERT_TRUE(first && second);
  Steps(e, 2);
  for (const auto& line : e.Log().Captured()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;

  for (Object* copy : {first, second}) {
    // Paths given to Find start below the copy's root, so they leave out "Robot", unlike the
    // references in the prefab.
    Object* hips = &copy->GetTransform().Find("Hips")->GetObject();
    Object* spine = &copy->GetTransform().Find("Hips/Spine")->GetObject();
    auto* body = hips->GetComponent<Rigidbody>();
    EXPECT_EQ(body->mass, 3);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(hips->Layer(), 8);
    auto* joint = spine->GetComponent<ConfigurableJoint>();
    // Comparing pointers proves that the reference leads to this copy's hips; the prefab's or the
    // other copy's hips would have the same name and mass.
    EXPECT_EQ(joint->connectedBody.Get(), body);
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_EQ(joint->angularXMotion, ConfigurableJointMotion::Limited);
    EXPECT_EQ(joint->lowAngularXLimit.limit, -30);
    EXPECT_EQ(joint->rotationDriveMode, RotationDriveMode::Slerp);

    auto* puppet = copy->GetComponent<RagdollPuppet>();
    ASSERT_EQ(puppet->muscles.size(), 2u);
    EXPECT_EQ(puppet->mode, RagdollPuppet::Mode::Kinematic);
    EXPECT_EQ(puppet->pinPower, 6);
    // The first muscle was given only a rigidbody, and Body() has to lead to it; the second is
    // checked through its joint.
    EXPECT_EQ(puppet->muscles[0].Body(), body);
    EXPECT_EQ(puppet->muscles[1].joint.Get(), joint);
    EXPECT_EQ(puppet->muscles[1].muscleWeight, 0.5f);
    EXPECT_EQ(puppet->muscles[1].target.Get(), &copy->GetTransform().Find("Pose/Hips/Spine")->GetObject());
    // Kinematic mode: the bodies sit on their targets.
    EXPECT_TRUE(body->isKinematic);
    EXPECT_LT(Vec3::Distance(spine->GetTransform().Position(), puppet->muscles[1].target->GetTransform().Position()), 1e-4f);
  }
  auto& world = e.Service<PhysicsWorld>();
  EXPECT_EQ(world.BodyCount(), 4);  // the two copies; the prefab itself is not simulated
  // Each copy has two bodies, hips and spine, and one joint between them: 4 bodies and 2
  // constraints in all.
  EXPECT_EQ(world.ConstraintCount(), 2);

  e.Destroy(first);
  Steps(e, 2);
  // Half of each count remains, so the second copy does not depend on anything that went with the
  // first.
  EXPECT_EQ(world.BodyCount(), 2);
  EXPECT_EQ(world.ConstraintCount(), 1);
}

}  // namespace
