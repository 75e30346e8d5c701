// The cost of one physics step of a wave of walking robots: ten robots from the shipped
// template, each a ragdoll of eleven bodies under its puppet, walking at the player on a
// floor, with their animators, skins and per-frame work. Compare with BM_PhysicsStep_Bare.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RagdollPuppet.h"
#include "game/GameTypes.h"
#include "game/core/GameManager.h"
#include "game/levels/PlayerController.h"
#include "game/robots/EnemyMove.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kRobots = 10;

void BM_RobotWave_Step(benchmark::State& state) {
  engine::EngineOptions o;
  o.contentDir = BOLTYARD_CONTENT_DIR;
  engine::Engine e(o);
  e.Log().SetStderrLevel(engine::LogLevel::Error);
  game::RegisterGameTypes(e);
  auto* hub = e.CreateObject("GameManager")->AddComponent<game::GameManager>();
  hub->IsGameStarted = true;
  e.CreateObject("Player")->AddComponent<game::PlayerController>();
  engine::Object* floor = e.CreateObject("Floor");
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider>()->size = {200, 1, 400};
  auto& res = e.Service<engine::Resources>();
  engine::Object* original = res.Load("Robots/RobotNormal_Orange");
  if (!original) {
    state.SkipWithError("no robot template");
    return;
  }
  std::vector<engine::Object*> robots;
  for (int i = 0; i < kRobots; ++i) {
    robots.push_back(res.Instantiate(original, {static_cast<float>(i % 5) * 2.0f - 4.0f, 0, 60.0f + 2.0f * static_cast<float>(i / 5)},
                                     engine::Quat::Euler(0, 180, 0)));
  }
  e.Step(kStep);
  for (engine::Object* r : robots) {
    if (auto* move = r->GetComponentInChildren<game::EnemyMove>()) move->CheckEnemyMove();
    if (auto* puppet = r->GetComponentInChildren<engine::RagdollPuppet>()) puppet->mode = engine::RagdollPuppet::Mode::Active;
  }
  for (int i = 0; i < 50; ++i) e.Step(kStep);
  for (auto _ : state) e.Step(kStep);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RobotWave_Step);

}  // namespace
