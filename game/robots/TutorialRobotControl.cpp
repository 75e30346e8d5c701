/*
 * Loops a scripted throw: Update steps a timer through launch, slower rise and reset, and picks
 * the velocity that FixedUpdate writes to the hips on each physics step while moveActive is set.
 * The game's start event ends the loop.
 */
#include "game/robots/TutorialRobotControl.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/core/GameManager.h"

namespace game {

using engine::Vec3;

void TutorialRobotControl::Start() {
  if (GameManager* hub = GameManager::Instance(GetEngine())) hub->GameStart.Add(this, [this] { GameStarted(); });
  if (hipsRigidbody) hipsStartPos = hipsRigidbody->GetTransform().Position();
}

void TutorialRobotControl::Update() {
  timer += Time().deltaTime;
  // One stage at most runs per frame, so a long frame that takes the timer to 2.0 still passes
  // through all three on successive frames.
  if (timer > 0.5f && !timerControl1) {
    moveActive = timerControl1 = true;
    forceValue = Vec3::Up() * 6.0f + Vec3::Right() * 2.0f;
    if (ragdollController) ragdollController->state = engine::RagdollPuppet::State::Dead;
  } else if (timer > 1.0f && !timerControl2) {
    timerControl2 = true;
    forceValue = Vec3::Up() * 2.0f + Vec3::Right() * 2.5f;
  } else if (timer > 1.7f && !timerControl3) {
    timer = 0;
    timerControl1 = timerControl2 = timerControl3 = false;
    moveActive = false;
    if (ragdollController) ragdollController->state = engine::RagdollPuppet::State::Alive;
    if (hipsRigidbody) {
      hipsRigidbody->GetTransform().SetPosition(hipsStartPos);
      // Without this the hips would carry the throw's speed into the next standing phase.
      hipsRigidbody->SetVelocity({0, 0, 0});
    }
  }
}

void TutorialRobotControl::FixedUpdate() {
  if (moveActive && hipsRigidbody) hipsRigidbody->SetVelocity(forceValue);
}

void TutorialRobotControl::GameStarted() { GetObject().SetActive(false); }

}  // namespace game
