/*
 * Pays an amount into the wallet and shows it as bolts flying to the counter. MoveBolts books the
 * payout while MoveBookedBolts shows one already booked; both number the flight and start Launch,
 * which sends the pool out bolt by bolt. Each bolt moves itself in Update and reports to Landed,
 * which raises the counter by that bolt's share. The last landing calls Finish, which waits
 * briefly and then runs the stage's step, unless a newer flight has begun. The stage must be set
 * before the flight starts, since Launch copies it onto the bolts.
 */
#include "game/levels/BoltMoveController2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/MachineController.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

namespace {
// Past the end of its path a bolt that has not come within reach (a swing that does not end
// at zero, a target that moved) lands anyway, so a flight always completes.
constexpr float kLateLanding = 1.0f;
}  // namespace

void BoltMove2D::Fields(engine::FieldVisitor& v) {
  v.Field("target", target);
  v.Field("move", move);
  v.Field("curveX", curveX);
  v.Field("time", time);
  v.Field("angle", angle);
  v.Field("stage", stage);
  v.Field("spawnCount", spawnCount);
  v.Field("boltRewardPrice", boltRewardPrice);
}

void BoltMove2D::StartMove() {
  startPos = GetTransform().Position();
  angle = Rng().Range(-800.0f, 500.0f);
  time = 0;
  BoltMoveController2D* c = owner.Get();
  UIManagerGorvane* ui = c ? c->gameUImanager.Get() : nullptr;
  if (ui && c->spawnCount > 0) {
    // The screen's earned label counts down as the bolts leave it.
    engine::ui::Text* label = nullptr;
    switch (stage) {
      case 0:
      case 8:
        label = ui->levelCompletedBoltCountText.Get();
        break;
      case 9:
      case 11:
        label = ui->levelCompletedBonusBoltCountText.Get();
        break;
      case 5:
      case 12:
        label = ui->levelCompletedBoltCountTextAfterBoss.Get();
        break;
      default:
        break;
    }
    if (label) {
      // Each bolt takes an equal part off the label: 100 earned over 20 bolts drops it by 5 a
      // bolt. The cast cuts off fractions, and a value that slips below zero shows as 0.
      ui->earnedBoltCountTemp -= ui->earnedBoltCount / static_cast<float>(c->spawnCount);
      label->SetText(ui->earnedBoltCountTemp < 0 ? "0" : std::to_string(static_cast<long long>(ui->earnedBoltCountTemp)));
    }
  }
  move = true;
}

void BoltMove2D::Update() {
  if (!move) return;
  time += Time().unscaledDeltaTime;
  // The straight path takes 1 / 2.6, about 0.38 s, and the late landing comes at t = 3.6, about
  // 1.38 s. Unscaled time keeps the bolts flying at the same pace when the game's time scale
  // changes.
  const float t = time * 2.6f;
  const float b = std::clamp(t, 0.0f, 1.0f);
  const engine::Vec3 to = target ? target->GetTransform().Position() : startPos;
  pos = startPos + (to - startPos) * b;
  pos.x += curveX.Evaluate(t) * angle;
  GetTransform().SetPosition(pos);
  const float dx = pos.x - to.x;
  const float dy = pos.y - to.y;
  if (std::sqrt(dx * dx + dy * dy) < 6.0f || t >= 1.0f + kLateLanding * 2.6f) Arrive();
}

void BoltMove2D::Arrive() {
  time = 0;
  move = false;
  if (BoltMoveController2D* c = owner.Get()) {
    c->PlayArrivalSound();
    c->Landed(*this);
  }
  GetObject().SetActive(false);
}

void BoltMoveController2D::Fields(engine::FieldVisitor& v) {
  v.Field("gameUImanager", gameUImanager);
  v.Field("boltPrefab", boltPrefab);
  v.Field("boltSpawnPoint", boltSpawnPoint);
  v.Field("spawnCount", spawnCount);
  v.Field("stage", stage);
  v.Field("pitch", pitch);
}

void BoltMoveController2D::Start() { BuildPool(); }

// Runs once, from Start or from the first payout, whichever comes first, so a payout made before
// Start still has bolts. An icon that could not be made leaves the pool short, and the flights
// divide by the real pool size.
void BoltMoveController2D::BuildPool() {
  if (isPoolBuilt_) return;
  isPoolBuilt_ = true;
  tempBoltAmount = 0;
  if (!gameUImanager) gameUImanager = GetObject().GetComponentInParent<UIManagerGorvane>();
  if (!boltSpawnPoint && gameUImanager) boltSpawnPoint = gameUImanager->boltSpawnPoint;
  engine::Transform* parent = boltSpawnPoint ? &boltSpawnPoint->GetTransform() : &GetTransform();
  auto& engine = GetEngine();
  for (int i = 0; i < std::max(spawnCount, 0); ++i) {
    engine::Object* o = nullptr;
    if (boltPrefab) {
      o = engine.Service<engine::Resources>().Instantiate(boltPrefab.Get(), parent);
    } else {
      o = engine.CreateObject("Bolt", parent);
      o->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({48, 48});
      o->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.76f, 0.31f, 1));
    }
    if (!o) continue;
    BoltMove2D* bolt = o->GetComponent<BoltMove2D>();
    if (!bolt) bolt = o->AddComponent<BoltMove2D>();
    bolt->owner = this;
    o->GetTransform().SetLocalPosition({0, 0, 0});
    o->SetActive(false);
    bolts.push_back(bolt);
  }
}

void BoltMoveController2D::MoveBolts(float multiplyer, float p) {
  BuildPool();
  GameDatasGorvane* data = gameUImanager && gameUImanager->_zefkoPrefab ? gameUImanager->_zefkoPrefab->gameData.get() : nullptr;
  if (!data) {
    Log().Error("BoltMoveController2D: no player record; the payout of " + std::to_string(p) + " bolts is not made");
    return;
  }
  // Booked now: the flight only shows the bolts coming in. A newer flight starts from the
  // wallet as booked, so an older flight's bolts still in the air are never lost.
  shownBoltCount = currentBoltCount > 0 ? shownBoltCount : data->boltCount;
  boltCountMainTemp = data->boltCount;
  totalRewardBoltCount = p;
  // With 100 in the wallet and p at 50, the counter starts from 100 while the wallet already holds
  // 150. The shown value has to be taken before this booking, or the payout would be counted twice
  // on screen.
  data->boltCount = boltCountMainTemp + totalRewardBoltCount;
  const int myFlight = ++flight_;
  if (bolts.empty()) {
    currentBoltCount = 0;
    Finish(stage);
    return;
  }
  // The whole pool counts as in the air before the first bolt leaves; counting at launch could
  // reach zero between two bolts and finish the flight early.
  currentBoltCount = static_cast<int>(bolts.size());
  StartRoutine(Launch(multiplyer, myFlight));
}

void BoltMoveController2D::MoveBookedBolts(float amount) {
  BuildPool();
  GameDatasGorvane* data = gameUImanager && gameUImanager->_zefkoPrefab ? gameUImanager->_zefkoPrefab->gameData.get() : nullptr;
  if (!data) {
    Log().Error("BoltMoveController2D: no player record; nothing to show flying");
    return;
  }
  // The caller has already added the amount, so it is taken off again for display only: a wallet
  // of 150 with an amount of 50 counts up from 100.
  shownBoltCount = currentBoltCount > 0 ? shownBoltCount : data->boltCount - amount;
  boltCountMainTemp = data->boltCount - amount;
  totalRewardBoltCount = amount;
  const int myFlight = ++flight_;
  if (bolts.empty()) {
    currentBoltCount = 0;
    Finish(stage);
    return;
  }
  currentBoltCount = static_cast<int>(bolts.size());
  StartRoutine(Launch(amount, myFlight));
}

engine::Routine BoltMoveController2D::Launch(float multiplyer, int flight) {
  boltRewardTotalPrice = multiplyer;
  const std::vector<engine::Ref<BoltMove2D>> pool = bolts;
  for (const engine::Ref<BoltMove2D>& ref : pool) {
    // A newer flight has raised the number and sends out the same bolts itself, so the older
    // launch stops here.
    if (flight != flight_) co_return;
    BoltMove2D* bolt = ref.Get();
    if (!bolt) {
      // A bolt destroyed by the scene still counts, so that the flight completes.
      if (--currentBoltCount <= 0) Finish(stage);
      continue;
    }
    if (boltSpawnPoint) bolt->GetTransform().SetPosition(boltSpawnPoint->GetTransform().Position());
    if (gameUImanager) bolt->target = gameUImanager->boltRewardMovePoint;
    bolt->boltRewardPrice = multiplyer / static_cast<float>(pool.size());
    bolt->stage = stage;
    bolt->spawnCount = static_cast<int>(pool.size());
    bolt->GetObject().SetActive(true);
    bolt->StartMove();
    engine::WaitSeconds gap(0.0035f);
    co_await gap;
  }
}

// The pitch goes up before the sound plays, so from the default of 1 the first, third and fifth
// arrivals sound at 1.1, 1.2 and 1.3. BoltMoveController2D_New calls this too, for its own
// landings.
void BoltMoveController2D::PlayArrivalSound() {
  if (playTime % 2 == 0) {
    pitch += 0.1f;
    if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFXPitchOverride(35, pitch);
  }
  ++playTime;
}

// Partial shares are shown rounded up: 50 over 20 bolts adds 2.5 each, so 100 goes to 102.5 and
// shows 103. A landing with nothing counted as in the air is ignored, which keeps Finish from
// running again.
void BoltMoveController2D::Landed(BoltMove2D& bolt) {
  if (currentBoltCount <= 0) return;
  --currentBoltCount;
  shownBoltCount += bolt.boltRewardPrice;
  UIManagerGorvane* ui = gameUImanager.Get();
  if (ui && ui->boltCountText) {
    ui->boltCountText->SetText(std::to_string(static_cast<long long>(std::ceil(shownBoltCount))));
  }
  if (currentBoltCount <= 0) Finish(bolt.stage);
}

void BoltMoveController2D::Finish(int finishedStage) {
  if (UIManagerGorvane* ui = gameUImanager.Get()) ui->UpdateBoltCountText();
  if (MachineController::updateBoltCountAction) MachineController::updateBoltCountAction();
  const int myFlight = flight_;
  // The flight number is captured so that a flight begun within these 0.7 s drops this step. The
  // stage is passed by value, so setting `stage` for the next flight does not change it.
  GetEngine().Tweens().DelayedCall(this, 0.7f, [this, finishedStage, myFlight] {
    if (myFlight == flight_) RunStage(finishedStage);
  });
}

void BoltMoveController2D::RunStage(int s) {
  UIManagerGorvane* ui = gameUImanager.Get();
  if (!ui) return;
  auto show = [](const engine::Ref<engine::Object>& o) {
    if (o) o->SetActive(true);
  };
  switch (s) {
    case 0:
      ui->HideMultipliers();
      ui->LevelCompletedFinish();
      break;
    case 1:
      show(ui->nextWorldButton);
      break;
    case 2:
      show(ui->bonusLevelNextButtonAfterRewarded);
      break;
    case 3:
      ui->CloseSuccessUI();
      if (ui->_gameManager) ui->_gameManager->NoThanksClickedWinScreen();
      break;
    case 4:
      ui->CloseSuccessUIBonusLevel();
      ui->NextLevelBtnClickedAfterBonusLevel();
      break;
    case 5:
      ui->CloseSuccessUIAfterBoss();
      break;
    case 8:
    case 9:
    case 12:
      ui->LevelCompletedFinish();
      break;
    case 10:
      if (ui->levelCompletedAnimatorAfterBoss) ui->levelCompletedAnimatorAfterBoss->SetActive(false);
      ui->ShowWorldMap();
      break;
    case 11:
      ui->StartNormalLevel();
      break;
    default:
      break;  // 6, 7 and anything else: the flight only pays
  }
}

}  // namespace game
