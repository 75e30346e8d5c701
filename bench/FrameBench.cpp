// The cost of one frame of the engine's own bookkeeping: many components, few of them busy.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class Spinner : public engine::Component {
  ENGINE_COMPONENT(Spinner)
 public:
  void Update() override { angle += Time().deltaTime * 90.0f; }
  float angle = 0;
};

class Idle : public engine::Component {
  ENGINE_COMPONENT(Idle)
};

void BM_Frame_1000Updating_10000Idle(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < 1000; ++i) e.CreateObject("spinner")->AddComponent<Spinner>();
  for (int i = 0; i < 10000; ++i) e.CreateObject("idle")->AddComponent<Idle>();
  e.Step(1.0f / 60.0f);  // everything starts; idle components leave the update lists
  for (auto _ : state) {
    e.Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame_1000Updating_10000Idle);

}  // namespace
