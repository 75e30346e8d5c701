/*
 * Drives the start-up hand-over through animation events and a flag. ActivateAsyncScene starts the
 * level load and holds it, LoadMenu sets the flag that makes Update show the black-out object, and
 * ActivateScene releases the load.
 */
#include "game/core/SplashManager.h"

#include "engine/Engine.h"
#include "engine/content/SceneManager.h"

namespace game {

void SplashManager::Fields(engine::FieldVisitor& v) {
  v.Field("blackOut", blackOut);
  v.Field("loadingText", loadingText);
  v.Field("canActivateScene", canActivateScene);
  v.Field("levelSceneIndex", levelSceneIndex);
}

void SplashManager::Awake() {
  GetEngine().SetTargetFrameRate(60);
  GetEngine().SetVSyncCount(0);
}

void SplashManager::ActivateAsyncScene() {
  Log().Info("1- LoadSceneAsync");
  asyncOperation = GetEngine().Service<engine::SceneManager>().LoadSceneAsync(levelSceneIndex);
  // Without this hold the level could appear as soon as it is loaded, before the black-out.
  asyncOperation->allowSceneActivation = false;
}

void SplashManager::LoadMenu() { canActivateScene = true; }

void SplashManager::BlackUsage() {
  if (blackOut) blackOut->SetActive(true);
}

// Has to come after ActivateAsyncScene: a call made earlier is not remembered, and the later load
// still starts held.
void SplashManager::ActivateScene() {
  if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

void SplashManager::Update() {
  if (canActivateScene && blackOut && !blackOut->ActiveSelf()) blackOut->SetActive(true);
}

bool SplashManager::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "ActivateAsyncScene") {
    ActivateAsyncScene();
  } else if (event.functionName == "LoadMenu") {
    LoadMenu();
  } else if (event.functionName == "BlackUsage") {
    BlackUsage();
  } else {
    // Names not handled here are reported as unhandled.
    return false;
  }
  return true;
}

}  // namespace game
