#include "game/core/StartupSceneLoader.h"

#include "engine/Engine.h"
#include "engine/content/SceneManager.h"

namespace game {

void StartupSceneLoader::Start() {
  // Start runs after every Awake of the scene, so the record loader has loaded the record.
  GetEngine().Service<engine::SceneManager>().LoadScene(levelSceneIndex);
}

}  // namespace game
