#include "game/arms/ArmOldController.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/robots/RobotMarkers.h"

namespace game {

ArmOldController* ArmOldController::Instance(engine::Engine& engine) { return engine.Service<Slot>().first.Get(); }

void ArmOldController::Awake() {
  // The first one wins; a destroyed first one leaves the place to the next that wakes.
  Slot& slot = GetEngine().Service<Slot>();
  if (!slot.first) slot.first = this;
}

void ArmOldController::Start() {
  children.clear();
  for (engine::Transform* child : GetTransform().Children()) children.emplace_back(&child->GetObject());
  if (!children.empty() && children.front()) {
    firstLocalPosition = children.front()->GetTransform().LocalPosition();
    firstRigidBody = children.front()->GetComponent<engine::Rigidbody>();
  }
}

void ArmOldController::Update() {
  engine::Engine& e = GetEngine();
  GameManager* hub = GameManager::Instance(e);
  if (!hub || !hub->IsGameStarted || hub->IsGameFinish) return;
  const engine::Input& in = e.Service<engine::Input>();
  if (in.GetMouseButton(0)) {
    if (engine::Camera* cam = engine::Camera::Main(e)) {
      auto hit = e.Service<engine::PhysicsWorld>().Raycast(cam->ScreenPointToRay(in.MousePosition()));
      if (hit && hit->collider && hit->collider->GetObject().GetComponent<EnemyPiece>()) {
        targetPiece = &hit->collider->GetObject();
        isShoot = true;
      }
    }
  }
  if (isShoot) Stack();
}

void ArmOldController::Stack() {
  // From the last down, so each child takes the place its predecessor had this frame: the
  // stack follows its head one link per frame.
  for (size_t i = children.size(); i-- > 1;) {
    engine::Object* me = children[i].Get();
    engine::Object* before = children[i - 1].Get();
    if (!me || !before) continue;
    const engine::Vec3 b = before->GetTransform().LocalPosition();
    engine::Vec3 p = me->GetTransform().LocalPosition();
    p.x = b.x;
    p.z = b.z - kStackGap;
    me->GetTransform().SetLocalPosition(p);
  }
}

}  // namespace game
