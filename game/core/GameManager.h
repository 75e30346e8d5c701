#pragma once
// The level scene's event hub: the two flags of a level's life and its parameterless events.
// Every level is a fresh load of the level scene, so a hub and its subscribers live for
// exactly one level; the next scene's hub claims the per-engine instance.

#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class GameManager : public engine::Component {
  ENGINE_COMPONENT(GameManager)
 public:
  bool IsGameFinish = false;   ///< the level has ended (win or fail); never cleared
  bool IsGameStarted = false;  ///< the tap to play started the level
  engine::Event GameStart;
  engine::Event GameWin;
  engine::Event GameFail;
  engine::Event PlayerRun;
  engine::Event BonusBarrelActive;
  engine::Event StartGameJX;
  engine::Event WinBeforeMachine;
  engine::Event ShowInterstitial;
  engine::Event CallAfterWinScreen;
  engine::Event ArrivedMachine;
  engine::Event ShowTutorial;
  engine::Event FailedJX;

  /// The hub of the current level scene, or null (a destroyed hub counts as absent).
  static GameManager* Instance(engine::Engine& engine);

  /// Started and not finished: gates most per-frame and per-step work of the level.
  bool RunGame() const { return IsGameStarted && !IsGameFinish; }

  void StartPlaying();
  void Initialize();
  void Game_Win();
  void Game_Fail();
  void CallVemmoWinBeforeMachine();
  void CallVemmoShowInterstitial();
  void CallVemmoArrivedMachine();
  void CallVemmoTutorial();
  void CallVemmoLevelFailed();
  void WinBeforeMachineFunction();
  void ShowInterstitialFunction();
  /// Reloads the active scene by its name (at the end of this frame, without the fade).
  void RestartLevel();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
};

}  // namespace game
