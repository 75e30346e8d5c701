// An animator controller written as designer data: loaded by resource path, bound by a
// prefab's animator, and played.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"

namespace {

namespace fs = std::filesystem;

// Adds up the integer arguments of the punch events instead of counting calls, so one total checks
// both that the event fired the right number of times and that its argument came through from the
// JSON. Any other event name is refused with false.
class Punches : public engine::Component, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(Punches)

 public:
  int count = 0;
  bool OnAnimationEvent(const engine::AnimationEvent& e) override {
    if (e.functionName != "BossPunchFrame") return false;
    count += e.intParameter;
    return true;
  }
};

// The folders come first because an ofstream does not create them. The stream is a temporary, so
// the file is flushed and closed before the function returns and can be loaded straight away.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(AnimatorContent, ControllerFromDesignerFilesPlays) {
  const fs::path root = fs::path(::testing::TempDir()) / "boltyard_animator_content";
  // A failed ASSERT below returns before the final cleanup, so files of an earlier run may still
  // be here.
  fs::remove_all(root);
  Write(root / "Resources/Anim/Boss.json", R"({
    "asset": "AnimatorController",
    "fields": {
      "parameters": [ { "name": "EnemyStatus", "type": 1 } ],
      "layers": [ {
        "name": "Base",
        "defaultState": "Idle",
        "states": [
          { "name": "Idle", "clip": { "name": "Idle", "length": 1, "loop": true } },
          { "name": "Punch",
            "clip": { "name": "Punch", "length": 0.5,
                      "events": [ { "time": 0.25, "functionName": "BossPunchFrame", "intParameter": 1 } ],
                      "tracks": [ { "path": "Hips", "property": 1,
                                    "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 90, 0] } ] } ] } }
        ],
        "anyStateTransitions": [
          { "destination": "Punch", "conditions": [ { "mode": 4, "parameter": "EnemyStatus", "threshold": 177 } ] }
        ]
      } ]
    }
  })");
  Write(root / "Resources/Robots/Boss.json", R"({
    "name": "Boss",
    "components": [ { "type": "Animator", "fields": { "controller": { "resource": "Anim/Boss" }, "speed": 1 } } ],
    "children": [ { "name": "Hips" } ]
  })");
  engine::EngineOptions options;
  // The content folder is the parent of Resources; load paths then leave out both that folder and
  // the .json ending, as in "Robots/Boss".
  options.contentDir = root.string();
  engine::Engine e(options);
  // Capture starts before the load, so the check at the end also covers messages from reading the
  // two files.
  e.Log().SetCapture(true);
  auto& resources = e.Service<engine::Resources>();
  engine::Object* boss = resources.Instantiate(resources.Load("Robots/Boss"));
  ASSERT_NE(boss, nullptr) << (e.Log().Captured().empty() ? "" : e.Log().Captured().back().text);
  auto* punches = boss->AddComponent<Punches>();
  auto* anim = boss->GetComponent<engine::Animator>();
  ASSERT_NE(anim, nullptr);
  ASSERT_NE(anim->controller, nullptr);
  EXPECT_EQ(anim->controller->ResourcePath(), "Anim/Boss");

  e.Step(0.125f);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
  anim->SetInteger("EnemyStatus", 177);
  // The transition is taken in the first of these frames, and that frame already counts towards
  // Punch. After two frames the clip is at 0.25 s: exactly on the event's time, and halfway to the
  // key at 0.5 s, so Hips has turned 90 * 0.25 / 0.5 = 45 degrees.
  e.StepFrames(2, 0.125f);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Punch");
  EXPECT_EQ(punches->count, 1);
  EXPECT_NEAR(boss->GetTransform().Find("Hips")->LocalEulerAngles().y, 45, 0.01f);
  for (const auto& l : e.Log().Captured()) EXPECT_LT(l.level, engine::LogLevel::Warning) << l.text;
  fs::remove_all(root);
}

}  // namespace
