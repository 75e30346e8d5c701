/*
 * Everything happens once at wake-up, and the interface and screen steps run only after the lookup
 * or the resource has given a hub.
 */
#include "game/levels/LevelSceneSetup.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "game/core/ZefkoPrefabGorvane.h"

namespace game {

void LevelSceneSetup::Awake() {
  auto& engine = GetEngine();
  ZefkoPrefabGorvane* hub = engine.FindObjectOfType<ZefkoPrefabGorvane>();
  if (!hub) {
    auto& resources = engine.Service<engine::Resources>();
    if (engine::Object* made = resources.Instantiate(resources.Load("ZefkoPrefabGorvane"))) {
      hub = made->GetComponent<ZefkoPrefabGorvane>();
    }
  }
  // One test covers both an object that could not be made and a made one without the component.
  if (!hub) {
    Log().Error("LevelSceneSetup: no hub object in the scene and none could be made from \"ZefkoPrefabGorvane\"");
    return;
  }
  if (hub->gameUI) hub->gameUI->SetActive(true);
  if (hub->black) hub->black->BlackOut();
}

}  // namespace game
