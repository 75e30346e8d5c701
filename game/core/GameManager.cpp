/*
 * Claims the per-engine hub slot in `Awake`, then subscribes its own handlers to its events in
 * `Start`, so raising an event also updates the level flags. Most remaining methods only log and
 * raise one event for other subscribers.
 */
#include "game/core/GameManager.h"

#include "engine/Engine.h"
#include "engine/content/SceneManager.h"

namespace game {

namespace {
struct GameManagerInstance {
  engine::Ref<GameManager> hub;
};
}  // namespace

// The slot lives in an engine service rather than a static variable, so each engine has its own
// hub.
GameManager* GameManager::Instance(engine::Engine& engine) { return engine.Service<GameManagerInstance>().hub.Get(); }

void GameManager::Fields(engine::FieldVisitor& v) {
  v.Field("IsGameFinish", IsGameFinish);
  v.Field("IsGameStarted", IsGameStarted);
}

void GameManager::Awake() {
  // A second hub in the same scene leaves the first in place.
  auto& slot = GetEngine().Service<GameManagerInstance>().hub;
  if (!slot) slot = this;
}

void GameManager::Start() {
  // The hub listens to its own events, so code that raises `GameStart`, `GameWin` or `GameFail`
  // directly still sets the flags.
  GameStart.Add(this, [this] { Initialize(); });
  GameWin.Add(this, [this] { Game_Win(); });
  GameFail.Add(this, [this] { Game_Fail(); });
  StartGameJX.Add(this, [this] { StartPlaying(); });
}

void GameManager::StartPlaying() {
  Log().Info("Oyunu başlat");
  // A repeated start during a running level is ignored, so `GameStart` is not raised twice.
  if (RunGame()) return;
  // Set before the raise, so every GameStart handler already sees RunGame true.
  IsGameStarted = true;
  GameStart.Invoke();
}

// Repeats what `StartPlaying` has already set; it matters when `GameStart` is raised from
// elsewhere.
void GameManager::Initialize() { IsGameStarted = true; }

void GameManager::Game_Win() { IsGameFinish = true; }

void GameManager::Game_Fail() {
  // Set before the raise, so `FailedJX` handlers already see `RunGame` false.
  IsGameFinish = true;
  FailedJX.Invoke();
}

void GameManager::CallVemmoWinBeforeMachine() {
  Log().Info("Adamı durdur bekle...");
  WinBeforeMachine.Invoke();
}

void GameManager::CallVemmoShowInterstitial() {
  Log().Info("Adamı durdur bekle...");
  ShowInterstitial.Invoke();
}

void GameManager::CallVemmoArrivedMachine() {
  Log().Info("Adam makinaya geldi... Vemmoyı çağır. Done butonunu açacak...");
  ArrivedMachine.Invoke();
}

void GameManager::CallVemmoTutorial() {
  Log().Info("TutorialGösterir");
  ShowTutorial.Invoke();
}

// Raises `FailedJX` only; unlike `Game_Fail` it leaves `IsGameFinish` as it is.
void GameManager::CallVemmoLevelFailed() {
  Log().Info("LevelFailed");
  FailedJX.Invoke();
}

void GameManager::WinBeforeMachineFunction() { WinBeforeMachine.Invoke(); }

void GameManager::ShowInterstitialFunction() { ShowInterstitial.Invoke(); }

void GameManager::RestartLevel() {
  auto& scenes = GetEngine().Service<engine::SceneManager>();
  scenes.LoadScene(scenes.ActiveSceneName());
}

}  // namespace game
