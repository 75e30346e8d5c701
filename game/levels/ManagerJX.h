#pragma once
// The level scene's builder and the router of the win buttons. When the level scene starts it
// finds or makes the hub, picks the sky and the level template for the saved level index,
// sends the level-start events, counts the attempt, sets up the arms and the spawners and runs
// the loading routine that reads the path and then lets every robot finish its set-up.
// One lives in each level scene; the first live copy claims the per-engine instance.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "game/levels/LootBoxDecision.h"

namespace game {

class ZefkoPrefabGorvane;
class UIManagerGorvane;
class MakeNoiseGorvane;
class GiveMeTheMusicGorvane;
class PlayerVoiceGorvane;
class GameManager;
class Barrow;

class ManagerJX : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(ManagerJX)
 public:
  engine::Ref<ZefkoPrefabGorvane> _zefkoPrefab;
  engine::Ref<UIManagerGorvane> _gameUIManager;
  engine::Ref<MakeNoiseGorvane> _makeNoise;
  engine::Ref<GiveMeTheMusicGorvane> _giveMeTheMusic;
  engine::Ref<PlayerVoiceGorvane> _PlayerVoice;
  engine::Ref<GameManager> _gameManagerRusko;

  /// Raised once, by the loading routine, 2.6 s after the level scene starts.
  engine::Event runAfterPlayerPoints;
  bool levelFinished = false;  ///< a win or fail screen has taken over the level
  bool mapEnabled = false;     ///< the world map ran in this level
  engine::Ref<Barrow> clickedDroneBarrow;
  /// Designer-set skies: entry L / 5 for level L, entry 2 for a bonus run, the last for 6 … 10.
  std::vector<std::shared_ptr<engine::Material>> skyboxMaterials;
  std::vector<engine::Ref<engine::Object>> _finishConfettiFX;
  int _finishConfettiFXIndex = 0;
  bool musicStart = false;
  /// Designer flag: the scene already holds its level; no template is loaded.
  bool test = false;

  /// The three connection probes (one is picked at random each time). Designer data.
  std::string countryProbeUrl = "https://example.com/country/";
  std::string searchProbeUrl = "https://example.com/";
  std::string timeProbeUrl = "https://example.com/api/timezone/America";
  float probeTimeoutSeconds = 8;  ///< seconds before a probe counts as failed

  /// The level scene's builder, or null (a destroyed holder counts as absent).
  static ManagerJX* Instance(engine::Engine& engine);

  void TapToPlayClicked();
  void UpdateBoltCount(int boltCount);
  void UpdateBoltCountFromGoldenDrone(int boltCount);
  void PointControlEvent(int getPointIndex);
  LootBoxDecision GetLootboxDecision(int& handType);
  void ShowInterstitialInGameCalledByRusko();
  void CallRuskoAfterINTInGame();
  void WinAfterBoss();
  void WinAfterBonusLevel();
  void CallRuskoTurretChooseAfter(int index);
  void ControlInternetInGame();
  void OpenNextLevelNewSystem();

  // Handlers and scene-bound operations.
  void LevelCompletedBeforeMachine();
  void OpenDoneButton();
  void ShowTutorial();
  void GameOver();
  void NoThanksClickedWinScreen();
  void NextButtonClickedAfterWatchAdWinScreen();
  void NoThanksClickedAfterWatchAd();
  void MultiplyOperationFinished();
  void NoThanksClickedBonusLevel();
  void NoThanksClickedAfterBoss();
  void MultiplyOperationFinishedAfterBoss();
  void StartMusic(int musicId);
  void PlayFinishConfettiFX(engine::Vec3 position);

  /// The resource path of the template for level `n`, and whether it is a bonus run (the
  /// template-choice table; reads the record and the remote values).
  struct TemplateChoice {
    std::string path;
    bool isBonus = false;
    bool hideBonusOffer = false;  ///< level 4 played as its normal level only
  };
  TemplateChoice ChooseTemplate(int n) const;
  /// A development option: the level template named in the data folder's "dev-level.json"
  /// ({"levelTemplate": "Levels/PropTestLevel"}) is played instead of the chosen one. Empty
  /// without the file; a malformed file or a name outside "Levels/" is one warning and empty.
  std::string DevLevelTemplate() const;
  /// The sky entry for level `L` and whether fog is switched (on: true/false; unchanged: -1).
  struct SkyChoice {
    int index = 0;
    int fog = -1;
  };
  SkyChoice ChooseSky(int levelInd) const;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  /// The win screens' buttons reach the handlers above by name.
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  void ChooseAndApplySky();
  void CreateLevelTemplate();
  void SendStartEvents(int n, bool isBonus);
  void ConnectionCheck();
  engine::Routine WaitForLoading();
  engine::Routine WaitForClickable();
  engine::Routine ProbeRoutine();
  engine::Routine RetryRoutine();
  std::string RandomProbeUrl();
  void ShowNoConnection();
  void AfterWinScreen(bool withMachineTutorial);
  void GoOnAfterWinScreen(bool withMachineTutorial);
  void Haptic();
};

}  // namespace game
