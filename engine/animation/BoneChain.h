#pragma once
// Secondary motion for a chain of bones (an arm's flexible part): every bone below the root
// lags a little behind its parent's turns and swings back, a simple damped follow. The
// root is chosen at run time (the game picks one of the chain's marked bones) and stays put.
//
// Runs in LateUpdate, after the animator has posed the bones. Switching it off puts every
// bone back into the rest rotation it had when the chain was taken; so does a new root.

#include <vector>

#include "engine/Component.h"

namespace engine {

class BoneChain : public Component {
  ENGINE_COMPONENT(BoneChain)

 public:
  /// After the animator and the game's own LateUpdate.
  static constexpr int kExecutionOrder = 10100;

  /// The anchor of the chain: the bones below it swing. Empty: nothing moves.
  Ref<Object> root;
  /// How fast a bone catches up with its parent's motion, per second (higher is stiffer).
  float stiffness = 12;
  /// The largest lag of a bone behind its rest pose, degrees.
  float maxAngle = 45;

  void Fields(FieldVisitor& v) override {
    v.Field("root", root);
    v.Field("stiffness", stiffness);
    v.Field("maxAngle", maxAngle);
  }
  int ExecutionOrder() const override { return kExecutionOrder; }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  /// Chooses the root (null for none). The old chain returns to its rest pose.
  void SetRoot(Transform* bone);
  Transform* Root() const;
  /// Bones that swing (those below the root), once the chain has been taken.
  int BoneCount() const { return static_cast<int>(bones_.size()); }

 private:
  struct Bone {
    Ref<Object> object;
    Quat rest;   // local rotation when the chain was taken
    Quat world;  // the lagging world rotation
  };
  void Build();
  void Restore();

  std::vector<Bone> bones_;
  Ref<Object> builtFor_;
};

}  // namespace engine
