#pragma once
// An older arm built as a stack of its children: while it shoots, each child from the last
// down to the second takes the x of the child before it and sits just behind it in z, so the
// stack trails its first child like a chain. A held finger picks the older robot's body parts
// (EnemyPiece) as its target.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class ArmOldController : public engine::Component {
  ENGINE_COMPONENT(ArmOldController)
 public:
  /// How far behind the child before it each stacked child sits, in local z.
  static constexpr float kStackGap = 0.01f;

  /// The first live one of the engine (later ones do not replace it); null when none is.
  static ArmOldController* Instance(engine::Engine& engine);

  std::vector<engine::Ref<engine::Object>> children;  ///< its children when it started, in order
  engine::Vec3 firstLocalPosition;                    ///< the first child's local position then
  engine::Ref<engine::Rigidbody> firstRigidBody;      ///< the first child's body
  engine::Ref<engine::Object> targetPiece;            ///< the last older body part the finger held
  bool isShoot = true;                                ///< the stack follows while on

  void Awake() override;
  /// Lists the children and takes the first one's pose and body.
  void Start() override;
  void Update() override;

 private:
  struct Slot {
    engine::Ref<ArmOldController> first;
  };
  void Stack();
};

}  // namespace game
