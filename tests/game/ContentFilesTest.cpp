// Every scene and resource the game ships loads without a single error.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/content/ContentValidator.h"
#include "game/GameTypes.h"

TEST(ContentFiles, EverySceneAndResourceLoadsCleanly) {
  engine::EngineOptions o;
  o.contentDir = BOLTYARD_CONTENT_DIR;
  engine::Engine e(o);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  game::RegisterGameTypes(e);
  EXPECT_EQ(engine::ContentValidator::ValidateAll(e), std::vector<std::string>{});
}
