/*
 * Takes the game from the intro to the level scene, with the consent question in between when it
 * is needed. StartRoutineBody waits out the intro, then either calls InitializeTirnSDK directly or
 * shows the GDPR panel and ends, leaving the panel's OnCompleted event to carry on.
 * InitializeTirnSDK does its work once and finishes with the virtual LoadLevelScene, which
 * SDKStarter overrides to release the load its own Start began.
 */
#include "game/services/SDKStarterJX.h"

#include "engine/Engine.h"
#include "engine/content/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "game/core/SplashManager.h"
#include "game/services/CheckGDPRCountry.h"
#include "game/services/TirnSDKSettings.h"

namespace game {

bool GDPR::IsAlreadyAsked(engine::Engine& engine) {
  return engine.Service<engine::Preferences>().GetInt("GDPR", 0) > 0;
}

void GDPR::Fields(engine::FieldVisitor& v) {
  v.Field("appName", appName);
  v.Field("appIcon", appIcon);
  v.Field("agreeButton", agreeButton);
}

void GDPR::Start() {
  if (isNameSet_) return;
  isNameSet_ = true;
  auto settings = TirnSDKSettings::Load(GetEngine());
  if (appName) {
    std::string text = appName->GetText();
    // Only the first "{0}" is replaced; a text without one is set back unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, settings->productName);
    appName->SetText(text);
  }
  if (appIcon && settings->appIcon) appIcon->SetSprite(settings->appIcon);
}

void GDPR::Ask() {
  auto& engine = GetEngine();
  auto settings = TirnSDKSettings::Load(engine);
  // All three must hold to show the panel. In the other case the object is destroyed, not hidden,
  // so the panel cannot be shown again afterwards.
  if (settings->GDPR && !IsAlreadyAsked(engine) && CheckGDPRCountry::CheckCountryForGDPR(engine)) {
    GetObject().SetActive(true);
  } else {
    engine.Destroy(&GetObject());
  }
}

void GDPR::Close() { GetObject().SetActive(false); }

void GDPR::OnAgreeButtonClicked() {
  auto& prefs = GetEngine().Service<engine::Preferences>();
  // Stored and on disk before the starter switches scenes.
  prefs.SetInt("GDPR", 1);
  if (!prefs.Save()) Log().Error("GDPR: the consent could not be saved; it will be asked again");
  // Listeners run before the panel is hidden, and they run even when the save failed, so a storage
  // error does not hold up the start.
  OnCompleted.Invoke();
  Close();
}

bool GDPR::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method != "OnAgreeButtonClicked") return false;
  OnAgreeButtonClicked();
  return true;
}

void SDKStarterJX::Fields(engine::FieldVisitor& v) {
  v.Field("gdpr", gdpr);
  v.Field("tirnSDK", tirnSDK);
  v.Field("intro", intro);
  v.Field("black", black);
  v.Field("splash", splash);
  v.Field("introSeconds", introSeconds);
  v.Field("levelSceneIndex", levelSceneIndex);
}

void SDKStarterJX::Start() {
  // Both are hidden first, whatever state the scene was authored in; the routine then turns on the
  // one it needs.
  if (gdpr) gdpr->GetObject().SetActive(false);
  if (intro) intro->SetActive(false);
  StartRoutine(StartRoutineBody());
}

engine::Routine SDKStarterJX::StartRoutineBody() {
  if (intro) intro->SetActive(true);
  engine::WaitSeconds wait(introSeconds);
  co_await wait;
  if (intro) intro->SetActive(false);
  auto& engine = GetEngine();
  auto settings = TirnSDKSettings::Load(engine);
  if (settings->GDPR && gdpr && CheckGDPRCountry::CheckCountryForGDPR(engine) && !GDPR::IsAlreadyAsked(engine)) {
    // Keeps the starter, and with it the listener added next, alive through a scene switch while
    // the player decides.
    GetObject().SetKeepAlive(true);
    gdpr->OnCompleted.Add(this, [this] { OnGDPRCompleted(); });
    gdpr->GetObject().SetActive(true);
    isAsking_ = true;
    // The routine ends here instead of waiting; OnGDPRCompleted picks up at InitializeTirnSDK.
    co_return;
  }
  InitializeTirnSDK();
}

void SDKStarterJX::InitializeTirnSDK() {
  // A second completion of the consent panel stops here, so the level scene is not requested
  // twice.
  if (isInitialized_) return;
  isInitialized_ = true;
  // The starter outlived the start-up scene only to wait for the consent answer; it now goes
  // with that scene, intro and consent canvases included.
  if (isAsking_) GetObject().SetKeepAlive(false);
  isAsking_ = false;
  if (tirnSDK) {
    // Has to come before LoadLevelScene, or the scene switch would take the kit's root with it.
    tirnSDK->SetKeepAlive(true);
    tirnSDK->SetActive(true);
  }
  LoadLevelScene();
}

void SDKStarterJX::LoadLevelScene() {
  if (SplashManager* s = splash.Get(); s && s->asyncOperation) {
    // The start-up manager already holds the level scene: its black-out releases it.
    s->LoadMenu();
    return;
  }
  if (black) black->SetActive(true);
  GetEngine().Service<engine::SceneManager>().LoadScene(levelSceneIndex);
}

void SDKStarter::Start() {
  // Starts loading at once, behind the intro and the consent panel, with activation held back
  // until LoadLevelScene allows it.
  asyncOperation = GetEngine().Service<engine::SceneManager>().LoadSceneAsync(levelSceneIndex);
  if (asyncOperation) asyncOperation->allowSceneActivation = false;
  SDKStarterJX::Start();
}

// Does not call the base version, which would request the level scene a second time.
void SDKStarter::LoadLevelScene() {
  if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

}  // namespace game
