// The development option that plays a named level template: which names it accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/levels/ManagerJX.h"
#include "tests/game/GameTestEngine.h"

namespace {

// Each row writes its text as dev-level.json into a fresh data folder, makes an engine on that
// folder and asks a ManagerJX for DevLevelTemplate(). Only a plain name under Levels/ comes back
// unchanged; a path that climbs out, another folder, a number and broken JSON all give an empty
// string. A rejected file must also log a warning.
TEST(DevLevel, OnlyALevelTemplateByItsResourceNameIsPlayed) {
  struct Row {
    const char* file;  // the file's text; null: no file
    const char* expected;
  };
  const Row rows[] = {
      {nullptr, ""},
      {R"({"levelTemplate": "Levels/PropTestLevel"})", "Levels/PropTestLevel"},
      {R"({"levelTemplate": "Levels/../../etc/passwd"})", ""},
      {R"({"levelTemplate": "/etc/passwd"})", ""},
      {R"({"levelTemplate": "Robots/RobotNormal_Red"})", ""},
      {R"({"levelTemplate": 7})", ""},
      {"not json", ""},
  };
  int i = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file ? r.file : "(no file)");
    const auto dir = gametest::FreshDataDir("devlevel" + std::to_string(i++));
    if (r.file) std::ofstream(dir / "dev-level.json") << r.file;
    auto e = gametest::MakeGameEngine(dir);
    engine::Object* o = e->CreateObject("Builder");
    // Switched off before the component goes on, so only the direct call below exercises the
    // builder.
    o->SetActive(false);
    auto* builder = o->AddComponent<game::ManagerJX>();
    EXPECT_EQ(builder->DevLevelTemplate(), r.expected);
    const bool warned = e->Log().Contains("dev-level.json does not name a level template");
    // The null row stops at r.file, so a missing file must stay silent.
    EXPECT_EQ(warned, r.file && std::string(r.expected).empty());
    // The engine was made on this folder, so it goes before the folder does.
    e.reset();
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
