// Every authored button's click bindings reach a component that answers them: a binding whose
// target has no receiver logs an error and the button does nothing in play.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/ObjectPath.h"
#include "tests/game/GameTestEngine.h"

namespace {

bool HasReceiver(const engine::Object& target) {
  for (engine::Component* c : target.GetComponents<engine::Component>()) {
    if (dynamic_cast<engine::ui::ButtonCallReceiver*>(c)) return true;
  }
  return false;
}

TEST(ButtonBindings, EveryBindingInTheScenesHasAReceivingTarget) {
  const auto dir = gametest::FreshDataDir("bindings");
  {
    auto e = gametest::MakeGameEngine(dir);
    for (int scene : {0, 1}) {
      SCOPED_TRACE("scene " + std::to_string(scene));
      if (scene == 0) {
        ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(0));
      } else {
        ASSERT_NE(gametest::StartLevelScene(*e), nullptr);  // the level's interface is made at its start
      }
      e->Step(1.0f / 60.0f);
      int bindings = 0;
      for (engine::ui::Button* b : e->FindObjectsOfType<engine::ui::Button>(true)) {
        for (const engine::ui::ButtonCall& call : b->SceneCalls()) {
          ++bindings;
          const engine::Object* target = call.target.Get();
          const std::string where = engine::ui::PathOf(b->GetObject()) + " '" + call.method + "'";
          ASSERT_NE(target, nullptr) << where;
          EXPECT_TRUE(HasReceiver(*target)) << where << " on " << engine::ui::PathOf(*target);
        }
      }
      EXPECT_GT(bindings, 0);
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
