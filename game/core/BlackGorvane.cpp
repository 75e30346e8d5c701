#include "game/core/BlackGorvane.h"

#include "engine/Engine.h"
#include "engine/content/SceneManager.h"

namespace game {

void BlackGorvane::Fields(engine::FieldVisitor& v) {
  v.Field("blackAnimator", blackAnimator);
  v.Field("loading", loading);
  v.Field("loadingText", loadingText);
  v.Field("sceneIdLocal", sceneIdLocal);
}

void BlackGorvane::CoverOn() {
  if (blackAnimator) blackAnimator->GetObject().SetActive(true);
}

void BlackGorvane::BlackIn(int sceneId) {
  CoverOn();
  sceneIdLocal = sceneId;
  if (blackAnimator) {
    blackAnimator->SetTrigger("IN");
  } else {
    // Without a cover nothing would ever call back: load at once rather than strand the player.
    Log().Error("BlackGorvane: no cover animator; loading the scene without the fade");
    GotoScene();
  }
}

void BlackGorvane::BlackOut() {
  CoverOn();
  if (blackAnimator) blackAnimator->SetTrigger("OUT");
}

void BlackGorvane::BlackDef() { CoverOn(); }

void BlackGorvane::OpenScene(int sceneId) { GetEngine().Service<engine::SceneManager>().LoadScene(sceneId); }

void BlackGorvane::GotoScene() {
  Log().Info("Go to Scene");
  StartRoutine(LoadRemembered());
}

engine::Routine BlackGorvane::LoadRemembered() {
  co_await engine::NextFrame();
  engine::AsyncOp op = GetEngine().Service<engine::SceneManager>().LoadSceneAsync(sceneIdLocal);
  // The new scene replaces this one (and this routine with it) when it is done.
  while (op && !op->isDone) co_await engine::NextFrame();
}

}  // namespace game
