#pragma once
// The rig of the tests that play a shipped level as a player does: the level scene at a chosen
// level, tapped to play through the pointer, and an input script whose times count from now.
// The spawners' copies carry their templates' names; the rig names the path's robots "Robot0",
// "Robot1", … in the path's order so that a script can press on one.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptInputSource.h"
#include "game/core/GameManager.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "tests/game/SceneRig.h"

namespace gametest {

class PlayRig : public SceneRig {
 protected:
  explicit PlayRig(const std::string& tag) : SceneRig(tag) {}

  /// The level scene at `level` (after `prepare`'s changes to the record), tapped to play once
  /// taps are taken.
  void Play(int level, const std::function<void(game::GameDatasGorvane&)>& prepare = {}) {
    e = MakeGameEngine(dir);
    data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    ASSERT_NE(data, nullptr);
    data->levelInd = level;
    if (prepare) prepare(*data);
    ASSERT_NE(StartLevelScene(*e), nullptr);
    Step(2.4f);
    Script("0 tap 270 480\n");
    Step(0.5f);
    ASSERT_TRUE(game::GameManager::Instance(*e)->RunGame()) << "the tap started the level";
    game::PlayerPoints* path = Path();
    ASSERT_NE(path, nullptr);
    for (size_t i = 0; i < path->enemyList.size(); ++i) {
      engine::Transform* root = path->enemyList[i]->GetTransform().Parent();
      ASSERT_NE(root, nullptr);
      root->GetObject().SetName("Robot" + std::to_string(i));
    }
  }
  game::PlayerPoints* Path() const { return game::PlayerPoints::Instance(*e); }
  game::GameManager* Hub() const { return game::GameManager::Instance(*e); }

  /// Runs `lines` ("<seconds from now> <action> …" each), fed by the engine's script input.
  void Script(const std::string& lines) {
    const double now = e->GetTime().unscaledTime;
    std::string text;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      const auto space = line.find(' ');
      text += "at " + std::to_string(now + std::stod(line.substr(0, space))) + line.substr(space) + "\n";
    }
    auto parsed = engine::ParseInputScript(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorText();
    e->Service<engine::Input>().AddSource(std::make_unique<engine::ScriptInputSource>(*e, std::move(parsed.events)));
  }

  /// The path from a root object to `o`, as scripts name objects.
  static std::string PathOf(const engine::Object& o) {
    std::string path = o.Name();
    for (engine::Transform* t = o.GetTransform().Parent(); t; t = t->Parent()) path = t->GetObject().Name() + "/" + path;
    return path;
  }
  /// The script path of a part of robot `name`'s ragdoll ("mixamorig:Hips" by default).
  std::string PartOf(const std::string& name, const std::string& part = "mixamorig:Hips") const {
    engine::Object* robot = e->FindObject(name);
    const engine::Transform* found = robot ? Below(robot->GetTransform(), part) : nullptr;
    return found ? PathOf(found->GetObject()) : name;
  }
  static const engine::Transform* Below(const engine::Transform& t, const std::string& name) {
    for (const engine::Transform* c : t.Children()) {
      if (c->GetObject().Name() == name) return c;
      if (const engine::Transform* deeper = Below(*c, name)) return deeper;
    }
    return nullptr;
  }
  game::EnemyInfoNew* Robot(const std::string& name) const {
    engine::Object* robot = e->FindObject(name);
    return robot ? robot->GetComponentInChildren<game::EnemyInfoNew>(true) : nullptr;
  }
  static engine::Vec3 HipsOf(const game::EnemyInfoNew& robot) {
    return robot.hipsRigidBody ? robot.hipsRigidBody->GetTransform().Position() : engine::Vec3{};
  }
  static float Flat(engine::Vec3 a, engine::Vec3 b) { return engine::Vec3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
};

}  // namespace gametest
