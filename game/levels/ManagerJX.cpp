/*
 * Builds the level scene in a fixed order, then routes what happens in it. Start subscribes to the
 * event hub, obtains the hub object with its record, applies the sky, loads the template, sends
 * the start events and launches two timed routines. The sky comes before the template because it
 * may set openNormalLevel, which the template choice reads and the start events clear. Later, win
 * handlers and buttons forward to the interface object, and the ordinary win roads meet in
 * AfterWinScreen, which may detour through the chest room. A separate branch tests the connection
 * and pauses the game when it finds none.
 */
#include "game/levels/ManagerJX.h"

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/json/Json.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/content/Resources.h"
#include "engine/net/WebRequests.h"
#include "engine/os/NativeBridge.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TweenManager.h"
#include "game/meta/BoltLedger.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/core/GameManager.h"
#include "game/core/GiveMeTheMusicGorvane.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/PlayerVoiceGorvane.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/PlayerPoints.h"
#include "game/meta/ChestManager.h"
#include "game/meta/MachineController.h"
#include "game/robots/RobotSpawnerManager.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
struct ManagerJXInstance {
  engine::Ref<ManagerJX> holder;
};

std::string LevelPath(int n) { return "Levels/Level" + std::to_string(n); }
}  // namespace

ManagerJX* ManagerJX::Instance(engine::Engine& engine) { return engine.Service<ManagerJXInstance>().holder.Get(); }

// The service references such as _zefkoPrefab are not visited, because Start looks them up.
// levelFinished and mapEnabled are visited, but Start sets both to false whatever they held.
void ManagerJX::Fields(engine::FieldVisitor& v) {
  v.Field("levelFinished", levelFinished);
  v.Field("mapEnabled", mapEnabled);
  v.Field("skyboxMaterials", skyboxMaterials);
  v.Field("_finishConfettiFX", _finishConfettiFX);
  v.Field("_finishConfettiFXIndex", _finishConfettiFXIndex);
  v.Field("musicStart", musicStart);
  v.Field("test", test);
  v.Field("countryProbeUrl", countryProbeUrl);
  v.Field("searchProbeUrl", searchProbeUrl);
  v.Field("timeProbeUrl", timeProbeUrl);
  v.Field("probeTimeoutSeconds", probeTimeoutSeconds);
}

void ManagerJX::Awake() {
  // The previous level scene's builder is gone by now, so its slot reads empty.
  auto& slot = GetEngine().Service<ManagerJXInstance>().holder;
  if (!slot) slot = this;
}

// --- Start sequence --------------------------------------------------------------------------

void ManagerJX::Start() {
  auto& engine = GetEngine();
  // 1. The event hub and its four handlers.
  _gameManagerRusko = GameManager::Instance(engine);
  // The handlers are added before the hub object is looked up, so they are in place even when
  // Start stops early below. That is why each of them tests its references before using them.
  if (GameManager* hub = _gameManagerRusko.Get()) {
    hub->WinBeforeMachine.Add(this, [this] { LevelCompletedBeforeMachine(); });
    hub->ArrivedMachine.Add(this, [this] { OpenDoneButton(); });
    hub->ShowTutorial.Add(this, [this] { ShowTutorial(); });
    hub->FailedJX.Add(this, [this] { GameOver(); });
  } else {
    Log().Error("ManagerJX: the level scene has no GameManager; the level cannot start");
  }
  // 2.-3. Nothing here holds assets beyond their users, so there is nothing to release.
  mapEnabled = false;
  // 4. The hub, made from its resource when the scene has none.
  ZefkoPrefabGorvane* zefko = engine.FindObjectOfType<ZefkoPrefabGorvane>();
  if (!zefko) {
    auto& resources = engine.Service<engine::Resources>();
    if (engine::Object* made = resources.Instantiate(resources.Load("ZefkoPrefabGorvane"))) {
      zefko = made->GetComponent<ZefkoPrefabGorvane>();
    }
  }
  _zefkoPrefab = zefko;
  // This return is the guard for the whole build: ChooseAndApplySky, CreateLevelTemplate,
  // ChooseTemplate and SendStartEvents use the record without testing it. A call to them from
  // anywhere else needs the same check first.
  if (!zefko || !zefko->gameData || !zefko->gameConfig) {
    Log().Error("ManagerJX: no hub object with its records (resource \"ZefkoPrefabGorvane\"); the level is not built");
    return;
  }
  GameDatasGorvane& data = *zefko->gameData;
  const GameConfigGorvane& config = *zefko->gameConfig;
  // 5.
  if (data.levelInd < config.totalLevelCount) data.randomizeLevel = false;
  // 6. The interface root on (which resets the interface), the screen uncovered.
  if (zefko->gameUI) zefko->gameUI->SetActive(true);
  if (zefko->black) zefko->black->BlackOut();
  // 7. The level's services.
  _makeNoise = engine.FindObjectOfType<MakeNoiseGorvane>();
  _giveMeTheMusic = engine.FindObjectOfType<GiveMeTheMusicGorvane>();
  if (_giveMeTheMusic) _giveMeTheMusic->musicEnd = true;  // the next play restarts the music
  _PlayerVoice = engine.FindObjectOfType<PlayerVoiceGorvane>();
  _gameUIManager = engine.FindObjectOfType<UIManagerGorvane>();
  // The interface gets its way back to this builder before the calls further down (RateUs,
  // CanOpenMarketInStart, UpdateBoltCountText, BlackAnim) are made on it.
  if (_gameUIManager) _gameUIManager->_gameManager = this;
  levelFinished = false;
  // 8.-9.
  ChooseAndApplySky();
  // Two indices part ways here: levelInd is the saved progress, currentLevelInd the level really
  // played. They are equal unless randomizeLevel is on, when the played one is drawn from the
  // configured range with its upper bound left out. The sky above was chosen from levelInd, so a
  // random level keeps the sky of the saved progress.
  zefko->currentLevelInd = data.levelInd;
  if (data.randomizeLevel) {
    zefko->currentLevelInd = Rng().Range(config.minRandomLevelStart, config.maxRandomLevelStart);
  }
  // 10.
  if (_giveMeTheMusic) _giveMeTheMusic->PlayMusic(0);
  // 11. The template, the start events, the attempt and the banner.
  if (!test) CreateLevelTemplate();
  // 12.-14.
  if (UIManagerGorvane* ui = _gameUIManager.Get()) {
    ui->RateUs();
    ui->CanOpenMarketInStart();
  }
  levelFinished = false;
  // Only this timer starts again with each level scene. levelCompletedSeconds, which Update raises
  // alongside it, is not reset here and goes on from its stored value.
  data.levelGameOverSeconds = 0;
  if (UIManagerGorvane* ui = _gameUIManager.Get()) {
    ui->UpdateBoltCountText();
    ui->BlackAnim("OUT");
  }
  // 15. The arms, right first.
  if (ObjectManagerNew* registry = ObjectManagerNew::Instance(engine)) {
    if (registry->rightArm) {
      if (auto* arm = registry->rightArm->GetComponent<RightArmControllerNew>()) arm->SetUpRightArm();
    }
    if (registry->leftArm) {
      if (auto* arm = registry->leftArm->GetComponent<LeftArmControllerNew>()) arm->SetUpLeftArm();
    }
  }
  // 16.
  if (auto* spawners = engine.FindObjectOfType<RobotSpawnerManager>()) spawners->SetUp();
  // 17.
  StartRoutine(WaitForLoading());
  // The two routines run side by side and both end by setting isClickable: this one after 2.0 s,
  // WaitForLoading after 3.8 s. Clicks therefore open at about 2.0 s, even if the loading routine
  // has not finished.
  StartRoutine(WaitForClickable());
  // 18. A few seconds into the level, in real time.
  if (data.internetCheckOn) engine.Tweens().DelayedCall(this, 2.0f, [this] { ConnectionCheck(); });
}

// The remainder test comes before the 6 … 10 test, so it decides for level 9: entry 2 with fog on,
// or entry 9 / 5 = 1 with fog off when openNormalLevel is set. Level 7 takes the last entry and
// leaves the fog alone, and level 12 takes entry 2 with fog off. The index is not checked against
// the list here; ChooseAndApplySky does that.
ManagerJX::SkyChoice ManagerJX::ChooseSky(int L) const {
  const GameDatasGorvane* data = _zefkoPrefab && _zefkoPrefab->gameData ? _zefkoPrefab->gameData.get() : nullptr;
  const bool openNormal = data && data->openNormalLevel;
  if (L % 5 == 4) {
    if (openNormal) return {L / 5, 0};
    return {2, 1};
  }
  if (L >= 6 && L <= 10) return {static_cast<int>(skyboxMaterials.size()) - 1, -1};
  return {L / 5, 0};
}

void ManagerJX::ChooseAndApplySky() {
  GameDatasGorvane& data = *_zefkoPrefab->gameData;
  const int L = data.levelInd;
  // The flag is raised before ChooseSky reads it, so a level whose bonus run is already recorded
  // gets its normal sky. It stays set for ChooseTemplate and is cleared in SendStartEvents.
  if (L == data.lastBonusLevelId) data.openNormalLevel = true;
  SkyChoice sky = ChooseSky(L);
  auto& settings = GetEngine().Service<engine::RenderSettings>();
  // Fog is switched before the material checks, so it follows the level even when the list is
  // empty and the scene keeps its own sky. A value of −1 leaves the scene's setting as it is.
  if (sky.fog >= 0) settings.fog = sky.fog == 1;
  if (skyboxMaterials.empty()) {
    Log().Warning("ManagerJX: no sky materials; the scene's sky stays");
    return;
  }
  // The index grows with the level while the list is finite: with six materials, level 40 asks for
  // entry 8 and gets entry 5. The empty list was handled above, so size − 1 is a valid index here.
  if (sky.index < 0 || sky.index >= static_cast<int>(skyboxMaterials.size())) {
    Log().Warning("ManagerJX: no sky material " + std::to_string(sky.index) + " for level " + std::to_string(L) +
                  "; the last one is used");
    sky.index = static_cast<int>(skyboxMaterials.size()) - 1;
  }
  settings.skybox = skyboxMaterials[static_cast<size_t>(sky.index)];
}

std::string ManagerJX::DevLevelTemplate() const {
  const std::string& dir = GetEngine().Options().dataDir;
  if (dir.empty()) return {};
  std::ifstream in(dir + "/dev-level.json");
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  const engine::JsonParseResult parsed = engine::Json::Parse(text.str());
  // The found pointer leads into the parsed result, which therefore has to stay alive until the
  // string is copied out below. A failed parse, a missing key and a value that is not a string all
  // become an empty path, which fails the prefix test and ends in the same warning.
  const engine::Json* name = parsed ? parsed.value.Find("levelTemplate") : nullptr;
  const std::string path = name && name->IsString() ? name->AsString() : std::string();
  // Only a level template by its resource name: nothing that could reach outside the content.
  const bool ok = path.rfind("Levels/", 0) == 0 && path.size() < 128 && path.find("..") == std::string::npos &&
                  path.find('\\') == std::string::npos;
  if (!ok) {
    Log().Warning("ManagerJX: dev-level.json does not name a level template (\"levelTemplate\": \"Levels/...\"); ignored");
    return {};
  }
  return path;
}

// Only indices with remainder 4 can be bonus runs, and openNormalLevel or a match with
// lastBonusLevelId turns even those into normal levels. With TurretBonusFirst off, levels 4, 14
// and 24 give type 1 and others such as 9 or 19 give type 2; with it on, the two types swap. Level
// 4 also needs ShowBonusLevelInFirst5Levels, otherwise its normal level is played and the bonus
// offer hidden.
ManagerJX::TemplateChoice ManagerJX::ChooseTemplate(int n) const {
  const GameDatasGorvane& data = *_zefkoPrefab->gameData;
  const auto& remote = RemoteConfigValues::Of(GetEngine());
  const bool T = remote.TurretBonusFirst;
  const bool S = remote.ShowBonusLevelInFirst5Levels;
  if (n % 5 != 4 || data.openNormalLevel || n == data.lastBonusLevelId) return {LevelPath(n), false, false};
  if (n == 4 && !S) return {LevelPath(4), false, true};
  if (n == 4 || n == 14 || n == 24) return {T ? "Levels/BonusLevelType2" : "Levels/BonusLevelType1", true, false};
  return {T ? "Levels/BonusLevelType1" : "Levels/BonusLevelType2", true, false};
}

// Start skips this method when `test` is set, and with it the start events, the attempt count, the
// banner and the clearing of openNormalLevel. ChooseTemplate only picks a path; the loading, the
// fallbacks and the changes to the interface are made here.
void ManagerJX::CreateLevelTemplate() {
  auto& engine = GetEngine();
  GameDatasGorvane& data = *_zefkoPrefab->gameData;
  const int n = _zefkoPrefab->currentLevelInd;
  TemplateChoice choice = ChooseTemplate(n);
  if (std::string dev = DevLevelTemplate(); !dev.empty()) {
    Log().Info("ManagerJX: playing the development level \"" + dev + "\"");
    // A development level replaces the whole choice, so it counts as a normal level even on a
    // bonus index. If it cannot be loaded, the bonus fallback is passed over and Level1 is tried
    // directly.
    choice = {dev, false, false};
  }
  auto& resources = engine.Service<engine::Resources>();
  engine::Object* original = resources.Load(choice.path);
  // A missing template must not leave the player in an empty level: a bonus run falls back to
  // the level of its index, played as a normal level, and a missing level to the first one.
  if (!original && choice.isBonus) {
    Log().Error("ManagerJX: no bonus template \"" + choice.path + "\"; level " + std::to_string(n) +
                " is played as a normal level");
    choice = {LevelPath(n), false, false};
    original = resources.Load(choice.path);
  }
  // The path test avoids loading Level1 a second time when it was the one that just failed. Only
  // the path changes here: the analytics and the play count below still use n, the index that was
  // asked for.
  if (!original && choice.path != LevelPath(1)) {
    Log().Error("ManagerJX: no level template \"" + choice.path + "\"; \"Levels/Level1\" is played instead");
    choice.path = LevelPath(1);
    original = resources.Load(choice.path);
  }
  if (!original) Log().Error("ManagerJX: no level template \"Levels/Level1\" either; the level is empty");
  if (original) resources.Instantiate(original);

  UIManagerGorvane* ui = _gameUIManager.Get();
  // The flag is stored after the fallbacks, so a bonus run whose template was missing is recorded
  // as a normal level. OpenNextLevelNewSystem reads it later to decide whether the walk to the
  // machine applies.
  data.playingBonusLevel = choice.isBonus;
  if (choice.hideBonusOffer && ui && ui->bonusLevelHolder) ui->bonusLevelHolder->SetActive(false);
  if (choice.isBonus && ui) {
    if (ui->restartBtn) ui->restartBtn->SetActive(false);
    if (ui->bonusLevelHolder) ui->bonusLevelHolder->SetActive(true);
  }
  SendStartEvents(n, choice.isBonus);
}

void ManagerJX::SendStartEvents(int n, bool isBonus) {
  auto& engine = GetEngine();
  GameDatasGorvane& data = *_zefkoPrefab->gameData;
  // A saved list shorter than the level index grows with zeros before it is read or raised.
  if (n < 0) n = 0;
  // The list needs n + 1 entries for index n to exist: a saved list of 5 grows to 8 for level 7,
  // its new entries at zero. The clamp above matters because a negative n cast to size_t would ask
  // for an enormous size.
  if (data.levelPlayCounts.size() < static_cast<size_t>(n) + 1) data.levelPlayCounts.resize(static_cast<size_t>(n) + 1, 0);
  const std::string levelId = AnalyticsEvents::LevelIdText(n);
  // The attempt is read before the count is raised below, so the first play of a level is reported
  // as attempt 0, the second as attempt 1.
  const std::string attempt = std::to_string(data.levelPlayCounts[static_cast<size_t>(n)]);
  const std::string name = "level_" + levelId + (isBonus ? "_started_bonus" : "_started");
  engine.Service<engine::FirstAnalytics>().LogEvent(name);
  auto& second = engine.Service<engine::SecondAnalytics>();
  second.DesignEvent(name, {{"levelId", levelId}, {"attempt", attempt}});
  second.ProgressionEvent(engine::ProgressionStatus::Start, std::to_string(n));
  // The permission for a normal level lasts for one start. It can be dropped here because the sky
  // and the template have both been chosen by now.
  data.openNormalLevel = false;
  data.levelPlayCounts[static_cast<size_t>(n)] += 1;
  if (_gameUIManager) _gameUIManager->ShowBannerTirnel();
}

// The waits add up: the path is set up at 0.7 s, runAfterPlayerPoints is raised at 2.6 s and
// clicks are allowed at 3.8 s. Listeners of the event can count on Setup having been called if the
// path existed at 0.7 s, so the order of these steps must stay. Without a path the event is not
// raised, but the clicks still open.
engine::Routine ManagerJX::WaitForLoading() {
  co_await engine::WaitSeconds(0.7f);
  if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) path->Setup();
  co_await engine::WaitSeconds(0.9f);
  co_await engine::WaitSeconds(1.0f);
  if (PlayerPoints::Instance(GetEngine())) runAfterPlayerPoints.Invoke();
  co_await engine::WaitSeconds(1.2f);
  if (_gameUIManager) _gameUIManager->isClickable = true;
}

engine::Routine ManagerJX::WaitForClickable() {
  co_await engine::WaitSeconds(2.0f);
  if (_gameUIManager && !_gameUIManager->isClickable) _gameUIManager->isClickable = true;
}

void ManagerJX::Update() {
  // Both timers add the scaled frame time, so they stand still while ShowNoConnection holds the
  // time scale at 0. They also stop once levelFinished is set.
  if (levelFinished || !_zefkoPrefab || !_zefkoPrefab->gameData) return;
  _zefkoPrefab->gameData->levelGameOverSeconds += Time().deltaTime;
  _zefkoPrefab->gameData->levelCompletedSeconds += Time().deltaTime;
}

// --- Operations other parts call -------------------------------------------------------------

void ManagerJX::TapToPlayClicked() {
  if (_gameManagerRusko) _gameManagerRusko->StartGameJX.Invoke();
}

void ManagerJX::UpdateBoltCount(int boltCount) {
  if (!_zefkoPrefab || !_zefkoPrefab->gameData) return;
  GameDatasGorvane& data = *_zefkoPrefab->gameData;
  // SetTally receives the new total, not the difference: a tally of 10 and a boltCount of 5 pass
  // 15. The golden drone's bolts take the other route below, where Wallet receives just the
  // amount.
  GetEngine().Service<BoltLedger>().SetTally(data, data.collectedBoltCountInGame + boltCount, BoltCause::Other);
  if (_gameUIManager) _gameUIManager->UpdateBoltCountText();
}

void ManagerJX::UpdateBoltCountFromGoldenDrone(int boltCount) {
  if (!_zefkoPrefab || !_zefkoPrefab->gameData) return;
  GetEngine().Service<BoltLedger>().Wallet(*_zefkoPrefab->gameData, static_cast<float>(boltCount), BoltCause::Other);
  if (_gameUIManager) _gameUIManager->UpdateBoltCountText();
}

void ManagerJX::PointControlEvent(int getPointIndex) {
  if (!_zefkoPrefab) return;
  // The event names the level being played, which differs from the saved one when levels are
  // random.
  AnalyticsEvents::SendFirstOnly(GetEngine(), "level_" + AnalyticsEvents::LevelIdText(_zefkoPrefab->currentLevelInd) +
                                                "_point_" + std::to_string(getPointIndex));
}

// The answer is fixed and reads nothing from the record: each call gives Bolt and sets handType to
// 0.
LootBoxDecision ManagerJX::GetLootboxDecision(int& handType) {
  handType = 0;  // HandEnums Regular
  return LootBoxDecision::Bolt;
}

void ManagerJX::ShowInterstitialInGameCalledByRusko() {
  const auto& remote = RemoteConfigValues::Of(GetEngine());
  const int levelInd = _zefkoPrefab && _zefkoPrefab->gameData ? _zefkoPrefab->gameData->levelInd : 0;
  // The comparison includes the start level itself: with INT_StartLevel at 3, level 3 goes
  // straight on and level 4 is the first to request the ad. A missing record counts as level 0. On
  // this road nothing will be shown, so the level has to be resumed right here.
  if (remote.INT_StartLevel >= levelInd || !_gameUIManager) {
    CallRuskoAfterINTInGame();
    return;
  }
  AnalyticsEvents::SendAdEvent(GetEngine(), "Request", "Interstitial", "I_LevelCompletedInGame");
  _gameUIManager->ShowInterstitialTirnel("I_LevelCompletedInGame", true);
}

void ManagerJX::CallRuskoAfterINTInGame() {
  // A level with a path lets the path carry on. Only without one is the hub asked to report the
  // win before the machine, the event LevelCompletedBeforeMachine listens to.
  if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) {
    path->AfterInterAds();
  } else if (_gameManagerRusko) {
    _gameManagerRusko->CallVemmoWinBeforeMachine();
  }
}

void ManagerJX::Haptic() {
  if (_zefkoPrefab && _zefkoPrefab->vibrationController) {
    _zefkoPrefab->vibrationController->Vibrate(engine::HapticPreset::Success);
  }
}

void ManagerJX::WinAfterBoss() {
  if (_gameUIManager) _gameUIManager->LevelCompletedAfterBossNewUI();
  Haptic();
}

void ManagerJX::WinAfterBonusLevel() {
  if (_gameUIManager) _gameUIManager->LevelCompletedBonusLevelNewUI();
  Haptic();
}

void ManagerJX::CallRuskoTurretChooseAfter(int index) {
  if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) path->TurretChoosedAfter(index);
}

// Ends an ordinary win by one of three roads: the walk to a machine that is not set up yet, a lab
// map, or the interface's own Done. The index is raised first, and the map test below relies on
// that.
void ManagerJX::OpenNextLevelNewSystem() {
  UIManagerGorvane* ui = _gameUIManager.Get();
  if (!ui || !_zefkoPrefab || !_zefkoPrefab->gameData) return;
  ui->IncreaseLevelId();
  ui->SendLevelCompletedEvents("No");
  // A level whose path ends at the hand machine walks there now: the level index is raised and
  // the tally settled, so the machine's Done only has to go on to the next level.
  if (!_zefkoPrefab->gameData->playingBonusLevel) {
    if (MachineController* machine = GetEngine().FindObjectOfType<MachineController>(); machine && !machine->IsSetUp()) {
      if (ui->winAnimatorObject) ui->winAnimatorObject->SetActive(false);
      AfterWinScreen(true);
      return;
    }
  }
  // Read again after IncreaseLevelId, so 2 and 12 are the levels about to be played, not the one
  // just won.
  const int next = _zefkoPrefab->gameData->levelInd;
  ObjectManagerNew* registry = ObjectManagerNew::Instance(GetEngine());
  if ((next == 12 || next == 2) && registry) {
    if (ui->boltKeeper) ui->boltKeeper->SetActive(false);
    if (ui->winAnimatorObject) ui->winAnimatorObject->SetActive(false);
    engine::Object* map = next == 12 ? registry->labMap2.Get() : registry->labMap.Get();
    if (map) {
      map->SetActive(true);
      return;
    }
    Log().Warning("ManagerJX: no lab map for level " + std::to_string(next) + "; going on to the level");
  }
  // Reached for other levels and also when the registry or the map is absent, so a missing map
  // cannot leave the player without a way forward.
  ui->LevelCompletedSimpleDoneButton();
}

// --- Handlers and buttons --------------------------------------------------------------------

void ManagerJX::LevelCompletedBeforeMachine() {
  if (_gameUIManager) _gameUIManager->LevelCompletedNewUI();
  Haptic();
}

void ManagerJX::OpenDoneButton() {
  if (!_gameUIManager || !_zefkoPrefab) return;
  // Level 2's lesson shows Done itself when it ends; a visit without the lesson (the wallet
  // could not finish the front hand) shows it on arrival like any other.
  if (_zefkoPrefab->currentLevelInd == 2) {
    const auto* machine = GetEngine().FindObjectOfType<MachineController>();
    if (machine && machine->isTutorialActive) return;
  }
  _gameUIManager->OpenDoneButton();
}

void ManagerJX::ShowTutorial() {
  if (_gameUIManager) _gameUIManager->ShowTutorial();
}

void ManagerJX::GameOver() {
  if (_gameUIManager) _gameUIManager->GameOver(0);
}

void ManagerJX::AfterWinScreen(bool withMachineTutorial) {
  // The key count is the current one: the win screen and the cards may already have banked
  // this level's keys, which a copy of the count taken at the level's start would take back.
  auto& engine = GetEngine();
  // Exactly three keys open the chest room; any other count goes straight on.
  if (_zefkoPrefab && _zefkoPrefab->gameData && _zefkoPrefab->gameData->keyCount == 3) {
    if (auto* chest = engine.FindObjectOfType<ChestManager>(true)) {
      // Leaving the room goes on along this road: the win screen has already settled the level.
      engine::Ref<ManagerJX> self(this);
      // The callback may run much later, so it holds a Ref and tests it: if this builder has been
      // destroyed in the meantime, nothing is called. The tutorial flag is copied, so the detour
      // ends just as the direct road would.
      chest->ActiveChest([self, withMachineTutorial] {
        if (self) self->GoOnAfterWinScreen(withMachineTutorial);
      });
      return;
    }
    Log().Warning("ManagerJX: three keys but no chest room in the scene; going on");
  }
  GoOnAfterWinScreen(withMachineTutorial);
}

void ManagerJX::GoOnAfterWinScreen(bool withMachineTutorial) {
  auto& engine = GetEngine();
  // The listeners of CallAfterWinScreen run before the tutorial is started. The lesson belongs to
  // played level 2 and to the roads that pass true; the button after a watched ad passes false and
  // skips it.
  if (_gameManagerRusko) _gameManagerRusko->CallAfterWinScreen.Invoke();
  if (withMachineTutorial && _zefkoPrefab && _zefkoPrefab->currentLevelInd == 2) {
    if (auto* machine = engine.FindObjectOfType<MachineController>()) machine->MachineTutorial();
  }
}

void ManagerJX::NoThanksClickedWinScreen() {
  if (_makeNoise) _makeNoise->PlaySFX(100);
  AfterWinScreen(true);
}

void ManagerJX::NextButtonClickedAfterWatchAdWinScreen() {
  if (_makeNoise) _makeNoise->PlaySFX(100);
  AfterWinScreen(false);
}

void ManagerJX::NoThanksClickedAfterWatchAd() { NextButtonClickedAfterWatchAdWinScreen(); }

// This button settles the level itself, raising the index and sending the completed events, before
// it joins the common road. OpenNextLevelNewSystem makes the same two calls in the same order.
void ManagerJX::MultiplyOperationFinished() {
  if (UIManagerGorvane* ui = _gameUIManager.Get()) {
    ui->HideMultipliers();
    ui->IncreaseLevelId();
    ui->SendLevelCompletedEvents("No");
  }
  AfterWinScreen(true);
}

// A bonus run raises the hub's event directly instead of passing through AfterWinScreen, so
// neither the chest room nor the machine lesson can come up here.
void ManagerJX::NoThanksClickedBonusLevel() {
  if (_makeNoise) _makeNoise->PlaySFX(100);
  if (_gameUIManager) _gameUIManager->HideBannerTirnel();
  if (_gameManagerRusko) _gameManagerRusko->CallAfterWinScreen.Invoke();
}

void ManagerJX::NoThanksClickedAfterBoss() {
  if (_makeNoise) _makeNoise->PlaySFX(100);
  if (_gameUIManager) _gameUIManager->NextLevelExecute();
}

void ManagerJX::MultiplyOperationFinishedAfterBoss() {
  if (_gameUIManager) _gameUIManager->NextLevelExecute();
}

// The names are compared as text with what the button sends, so a renamed method must keep its old
// string here or its button stops working. StartMusic stands apart because it takes an argument,
// which the table's handler type has no room for. An unknown name returns false.
bool ManagerJX::OnButtonCall(const engine::ui::ButtonCall& call) {
  static const std::pair<const char*, void (ManagerJX::*)()> kHandlers[] = {
      {"NoThanksClickedWinScreen", &ManagerJX::NoThanksClickedWinScreen},
      {"NextButtonClickedAfterWatchAdWinScreen", &ManagerJX::NextButtonClickedAfterWatchAdWinScreen},
      {"NoThanksClickedAfterWatchAd", &ManagerJX::NoThanksClickedAfterWatchAd},
      {"MultiplyOperationFinished", &ManagerJX::MultiplyOperationFinished},
      {"NoThanksClickedBonusLevel", &ManagerJX::NoThanksClickedBonusLevel},
      {"NoThanksClickedAfterBoss", &ManagerJX::NoThanksClickedAfterBoss},
      {"MultiplyOperationFinishedAfterBoss", &ManagerJX::MultiplyOperationFinishedAfterBoss},
      {"OpenNextLevelNewSystem", &ManagerJX::OpenNextLevelNewSystem},
  };
  for (const auto& [name, handler] : kHandlers) {
    if (call.method == name) {
      (this->*handler)();
      return true;
    }
  }
  if (call.method == "StartMusic") {
    StartMusic(call.argument);
    return true;
  }
  return false;
}

void ManagerJX::StartMusic(int musicId) {
  // musicStart lets only the first successful call through. When the music object is missing the
  // flag stays unset, so a later call can still start the music.
  if (musicStart || !_giveMeTheMusic) return;
  musicStart = true;
  _giveMeTheMusic->musicEnd = false;
  _giveMeTheMusic->PlayMusic(musicId);
}

void ManagerJX::PlayFinishConfettiFX(engine::Vec3 position) {
  if (_finishConfettiFX.empty()) return;
  // The index is also a visited field, so it may arrive outside the list; it then restarts at 0.
  // The effects are used in turn: with three of them the order is 0, 1, 2, 0. An empty slot shows
  // nothing but still uses up its turn, and the early return on an empty list keeps the modulo
  // below from dividing by zero.
  if (_finishConfettiFXIndex < 0 || _finishConfettiFXIndex >= static_cast<int>(_finishConfettiFX.size())) {
    _finishConfettiFXIndex = 0;
  }
  if (engine::Object* fx = _finishConfettiFX[static_cast<size_t>(_finishConfettiFXIndex)].Get()) {
    fx->GetTransform().SetPosition(position + engine::Vec3{0, 0.2f, 0});
    fx->SetActive(true);
  }
  _finishConfettiFXIndex = (_finishConfettiFXIndex + 1) % static_cast<int>(_finishConfettiFX.size());
}

// --- Connection check ------------------------------------------------------------------------

void ManagerJX::ConnectionCheck() {
  auto& engine = GetEngine();
  if (!_zefkoPrefab || !_zefkoPrefab->gameData) return;
  const GameDatasGorvane& data = *_zefkoPrefab->gameData;
  // The check runs only from level 3 on, and only when the count of plays without internet exceeds
  // half the level index. Level 10 needs a count of at least 6, since 5.0 < 5 is false; level 3
  // needs 2.
  if (!RemoteConfigValues::Of(engine).InternetCheckNew || data.levelInd <= 2 ||
      !(data.levelInd * 0.5 < static_cast<double>(data.playedWithoutInternetCount))) {
    return;
  }
  auto& bridge = engine.Service<engine::NativeBridge>();
  // Android keeps airplane_mode_on in the global settings from API level 17 on and in the system
  // settings before that. An unreadable version counts as 0 and takes the older place; an
  // unreadable setting counts as off, which leads on to the probes.
  const int version = bridge.GetBuildVersionInt("SDK_INT").value_or(0);
  const std::optional<int> airplane =
      version <= 16 ? bridge.GetSystemSettingInt("airplane_mode_on") : bridge.GetGlobalSettingInt("airplane_mode_on");
  const std::string levelId = AnalyticsEvents::LevelIdText(_zefkoPrefab->currentLevelInd);
  if (airplane.value_or(0) != 0) {
    AnalyticsEvents::SendLevelId(engine, "InternetCheckPopupShowed", levelId);
    AnalyticsEvents::SendLevelId(engine, "InternetCheckPopupShowed_Airplane", levelId);
    ShowNoConnection();
    AnalyticsEvents::SendLevelId(engine, "AirplaneModeIsOn", levelId);
    return;
  }
  StartRoutine(ProbeRoutine());
  AnalyticsEvents::SendLevelId(engine, "InternetCheckControlling", levelId);
}

// Each call draws afresh, so the second probe may go to the same address as the first.
std::string ManagerJX::RandomProbeUrl() {
  switch (Rng().Range(0, 3)) {
    case 0:
      return countryProbeUrl;
    case 1:
      return searchProbeUrl;
    default:
      return timeProbeUrl;
  }
}

void ManagerJX::ShowNoConnection() {
  GetEngine().SetTimeScale(0);
  if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) path->StopAllEnemy();
  if (_gameUIManager && _gameUIManager->checkInternetMenu) _gameUIManager->checkInternetMenu->SetActive(true);
}

engine::Routine ManagerJX::ProbeRoutine() {
  auto& web = GetEngine().Service<engine::WebRequests>();
  engine::WebRequestOp first = web.Get(RandomProbeUrl(), probeTimeoutSeconds);
  engine::WaitFor waitFirst(first);
  co_await waitFirst;
  // Either sign ends the check without a menu: the first probe succeeded, or an interstitial is
  // ready. Only when both are lacking is a second probe sent, so one failed request alone does not
  // pause the game.
  if (first->isSuccess || GetEngine().Service<AdvertisementManager>().IsInterstitialdAdReady()) co_return;
  engine::WebRequestOp second = web.Get(RandomProbeUrl(), probeTimeoutSeconds);
  engine::WaitFor waitSecond(second);
  co_await waitSecond;
  if (second->isSuccess) co_return;
  // Both probes failed: the menu and the pause of the airplane case, so that the menu's retry
  // finds the paused game and the stopped wave it resumes.
  const std::string levelId = AnalyticsEvents::LevelIdText(_zefkoPrefab ? _zefkoPrefab->currentLevelInd : 0);
  AnalyticsEvents::SendLevelId(GetEngine(), "InternetCheckPopupShowed", levelId);
  AnalyticsEvents::SendLevelId(GetEngine(), "InternetCheckPopup", levelId);
  ShowNoConnection();
}

void ManagerJX::ControlInternetInGame() { StartRoutine(RetryRoutine()); }

engine::Routine ManagerJX::RetryRoutine() {
  engine::WebRequestOp probe = GetEngine().Service<engine::WebRequests>().Get(RandomProbeUrl(), probeTimeoutSeconds);
  engine::WaitFor wait(probe);
  co_await wait;
  // Only a successful probe undoes what ShowNoConnection did: time scale, enemies and menu. After
  // a failure the game stays paused with the menu open, but internetChecking is cleared in both
  // cases, because the attempt is over.
  if (probe->isSuccess) {
    GetEngine().SetTimeScale(1);
    if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) path->PlayAllEnemy();
    if (_gameUIManager && _gameUIManager->checkInternetMenu) _gameUIManager->checkInternetMenu->SetActive(false);
  }
  if (_gameUIManager) _gameUIManager->internetChecking = false;
}

}  // namespace game
