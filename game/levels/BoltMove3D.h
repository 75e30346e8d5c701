#pragma once
// Single 3D bolts: the deposit bolt flying from the wallet into the hand machine, and the
// golden drone's bolt flying into the machine. Their owners set `target` (and, for the deposit
// bolt, `machineController`) and call Move.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/Camera.h"

namespace game {

class ManagerJX;
class MachineController;

class BoltMove3D : public engine::Component {
  ENGINE_COMPONENT(BoltMove3D)
 public:
  engine::Ref<ManagerJX> managerJX;
  engine::Ref<MachineController> machineController;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Camera> camera;
  bool move = false;
  engine::AnimationCurve curveX{{{0, 0}, {0.5f, 0.5f}, {1, 0}}};
  engine::Vec3 pos;
  engine::Vec3 start;
  float time = 0;
  float angle = 0;

  void Move();
  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

 protected:
  /// Path speed (t = time × this), the swing's range and the arrival.
  virtual float Speed() const { return 1.4f; }
  virtual float SwingMin() const { return -3.0f; }
  virtual float SwingMax() const { return 0.0f; }
  virtual void OnMoveStarted();
  virtual void Arrived();
};

class BoltMove3D_Drone : public BoltMove3D {
  ENGINE_COMPONENT(BoltMove3D_Drone)
 protected:
  float Speed() const override { return 4.0f; }
  float SwingMin() const override { return -1.5f; }
  float SwingMax() const override { return 1.5f; }
  void OnMoveStarted() override {}
  void Arrived() override;
};

}  // namespace game
