/*
 * Shows bolts flying either between two given points (MoveStart) or out of the wallet
 * (MoveFromTotalBolt), each from its own pool so that one kind does not take the other's bolts.
 * Both fill in the bolts and start them in one loop; the stagger comes from a wait that each bolt
 * counts down in its own Update. The stage decides which labels and counters StartMove lowers, and
 * whether Landed feeds the fill panel or the market. totalMoveBoltCount runs across both pools.
 */
#include "game/levels/BoltMoveController2D_New.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/BoltMoveController2D.h"
#include "game/meta/MarketController.h"
#include "game/screens/FillHandController.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

namespace {
constexpr float kLateLanding = 1.0f;  // seconds past the path's end before a bolt lands anyway
}

void BoltMove2D_New::Fields(engine::FieldVisitor& v) {
  v.Field("curveX", curveX);
  v.Field("boltMovePoint", boltMovePoint);
  v.Field("price", price);
  v.Field("moveCount", moveCount);
  v.Field("stage", stage);
}

// The caller places the bolt and sets its stage, price and moveCount first, since all of them are
// read here. The counters go down in this call, before the bolt's wait has run out.
void BoltMove2D_New::StartMove(int i) {
  startPos = GetTransform().Position();
  move = false;
  time = 0;
  // A missing target keeps the previous one.
  if (boltMovePoint) targetPos = boltMovePoint->GetTransform().Position();
  GetTransform().SetLocalScale({1, 1, 1});
  float step = 0.008f;
  BoltMoveController2D_New* c = owner.Get();
  // Stage 3 swings by at most 4 and has to come within 0.1 of the target; the other stages draw a
  // swing between -1500 and 300 and land within 6.
  if (stage == 3) {
    distanceMax = 0.1f;
    speed = 1;
    curveXmultiplier = Rng().Range(-4.0f, 4.0f);
    step = 0.005f;
    if (auto* market = GetEngine().FindObjectOfType<MarketController>(true)) {
      market->DownTotalBoltCount(price, moveCount);
    }
  } else {
    distanceMax = 6;
    speed = 1.2f;
    curveXmultiplier = static_cast<float>(Rng().Range(-1500, 300));
  }
  if (stage == 2 && c) c->DownTotalBoltCount(moveCount);
  if ((stage == 0 || stage == 3) && c && c->gameUImanager) {
    UIManagerGorvane& ui = *c->gameUImanager;
    if (FillHandController* panel = ui.FillHandOfThisLevel()) {
      ui.earnedBoltCountTemp -= ui.earnedBoltCount / static_cast<float>(std::max(moveCount, 1));
      if (panel->ernedBoltText) {
        panel->ernedBoltText->SetText(ui.earnedBoltCountTemp <= 0
                                          ? "0"
                                          : std::to_string(static_cast<long long>(ui.earnedBoltCountTemp)));
      }
    }
  }
  GetObject().SetActive(true);
  // Bolt 19 leaves after 19 × 0.008 = 0.152 s, or 0.095 s in stage 3, and bolt 0 has no wait.
  waitLeft_ = static_cast<float>(i) * step;
  move = true;
}

void BoltMove2D_New::Update() {
  if (!move) return;
  if (waitLeft_ > 0) {
    waitLeft_ -= Time().deltaTime;
    return;
  }
  time += Time().deltaTime;
  const float t = time * speed;
  const float c = std::clamp(t, 0.0f, 1.0f);
  pos = startPos + (targetPos - startPos) * c;
  pos.x += curveX.Evaluate(t) * curveXmultiplier;
  GetTransform().SetPosition(pos);
  const engine::Vec3 d = pos - targetPos;
  // Distance is measured on all three axes here. At speed 1.2 the path ends after about 0.83 s and
  // the late landing comes at t = 2.2, one second later.
  if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < distanceMax || t >= 1.0f + kLateLanding * speed) Arrive();
}

void BoltMove2D_New::Arrive() {
  time = 0;
  move = false;
  if (BoltMoveController2D_New* c = owner.Get()) c->Landed(*this);
  GetObject().SetActive(false);
}

void BoltMoveController2D_New::Fields(engine::FieldVisitor& v) {
  v.Field("gameUImanager", gameUImanager);
  v.Field("boltPrefab", boltPrefab);
  v.Field("poolSpawnPoint", poolSpawnPoint);
  v.Field("poolSpawnCount", poolSpawnCount);
}

void BoltMoveController2D_New::Start() { BuildPools(); }

void BoltMoveController2D_New::BuildPools() {
  if (isPoolBuilt_) return;
  isPoolBuilt_ = true;
  if (!gameUImanager) gameUImanager = GetObject().GetComponentInParent<UIManagerGorvane>();
  if (!poolSpawnPoint && gameUImanager) poolSpawnPoint = gameUImanager->boltSpawnPoint;
  engine::Transform* parent = poolSpawnPoint ? &poolSpawnPoint->GetTransform() : &GetTransform();
  auto& engine = GetEngine();
  // A flight always has twenty bolts, so each pool holds at least that many.
  const int count = std::max(poolSpawnCount, kFlightBolts);
  for (auto* pool : {&pooledBolts, &pooledBolts2}) {
    for (int i = 0; i < count; ++i) {
      engine::Object* o = nullptr;
      if (boltPrefab) {
        o = engine.Service<engine::Resources>().Instantiate(boltPrefab.Get(), parent);
      } else {
        o = engine.CreateObject("Bolt", parent);
        o->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({40, 40});
        o->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.76f, 0.31f, 1));
      }
      if (!o) continue;
      BoltMove2D_New* bolt = o->GetComponent<BoltMove2D_New>();
      if (!bolt) bolt = o->AddComponent<BoltMove2D_New>();
      bolt->owner = this;
      o->GetTransform().SetLocalPosition({0, 0, 0});
      o->SetActive(false);
      pool->push_back(bolt);
    }
  }
}

// Hands out the pool as a ring: with twenty bolts, index 19 is followed by 0. A bolt destroyed by
// the scene comes back as null, but the index still moves on, so the next call gets the next bolt.
BoltMove2D_New* BoltMoveController2D_New::Take(std::vector<engine::Ref<BoltMove2D_New>>& pool, int& index) {
  if (pool.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
  BoltMove2D_New* b = pool[static_cast<size_t>(index)].Get();
  index = (index + 1) % static_cast<int>(pool.size());
  return b;
}

void BoltMoveController2D_New::MoveStart(engine::Object* boltStartPoint, engine::Object* boltMovePoint, int price,
                                         int newStage, int) {
  BuildPools();
  for (int i = 0; i < kFlightBolts; ++i) {
    BoltMove2D_New* bolt = Take(pooledBolts, poolBoltIndex);
    if (!bolt) {
      // A bolt the scene destroyed still counts as landed, so the panel gets its whole amount.
      ++totalMoveBoltCount;
      continue;
    }
    ++totalMoveBoltCount;
    if (boltStartPoint) {
      bolt->GetTransform().SetPosition(boltStartPoint->GetTransform().Position());
      bolt->GetTransform().SetParent(&boltStartPoint->GetTransform(), true);
    }
    if (boltMovePoint) bolt->boltMovePoint = boltMovePoint;
    // Each bolt carries the full price together with the number of bolts, not its own share.
    bolt->price = static_cast<float>(price);
    bolt->stage = newStage;
    bolt->moveCount = kFlightBolts;
    bolt->StartMove(i);
  }
}

void BoltMoveController2D_New::MoveFromTotalBolt(engine::Object* boltStartPoint, engine::Object* boltMovePoint,
                                                 int price, int newStage, int, bool isBooked) {
  BuildPools();
  GameDatasGorvane* data = gameUImanager && gameUImanager->_zefkoPrefab ? gameUImanager->_zefkoPrefab->gameData.get() : nullptr;
  if (!data) {
    Log().Error("BoltMoveController2D_New: no player record; no bolts leave the wallet");
    return;
  }
  // Set before the loop, because StartMove calls DownTotalBoltCount for stage 2 and that reads
  // both values.
  moveBoltToTotalCount = kFlightBolts;
  moveTotalBoltRewardPrice = price;
  // Either way the counter starts from the wallet before the payment. For a price of 30, a booked
  // wallet of 70 shows 100; an unbooked wallet of 100 also shows 100 and is then cut to 70, with
  // the cast dropping any fraction of a bolt.
  if (isBooked) {
    shownBoltCount = data->boltCount + static_cast<float>(price);
    tempBoltCount = static_cast<int>(data->boltCount);
  } else {
    shownBoltCount = data->boltCount;
    tempBoltCount = static_cast<int>(data->boltCount) - price;
    // The wallet pays now; the counter follows the bolts as they leave.
    data->boltCount = static_cast<float>(tempBoltCount);
  }
  for (int i = 0; i < kFlightBolts; ++i) {
    ++totalMoveBoltCount;
    BoltMove2D_New* bolt = Take(pooledBolts2, poolBoltIndex2);
    if (!bolt) {
      // The missing bolt will not reach StartMove, so its share is taken off here; otherwise the
      // counter would stop short of the full price.
      if (newStage == 2) DownTotalBoltCount(kFlightBolts);
      continue;
    }
    if (boltStartPoint) {
      bolt->GetTransform().SetParent(&boltStartPoint->GetTransform(), true);
      bolt->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (boltMovePoint) bolt->boltMovePoint = boltMovePoint;
    bolt->price = static_cast<float>(price);
    bolt->moveCount = kFlightBolts;
    bolt->stage = newStage;
    bolt->GetObject().SetLayer(26);
    bolt->StartMove(i);
  }
}

// One call takes off one bolt's share: 30 over 20 bolts is 1.5, so 100 becomes 98.5 and shows 99.
// The call that brings the remaining count to zero goes on to UpdateBoltCountText.
void BoltMoveController2D_New::DownTotalBoltCount(int count) {
  UIManagerGorvane* ui = gameUImanager.Get();
  shownBoltCount -= static_cast<float>(moveTotalBoltRewardPrice) / static_cast<float>(std::max(count, 1));
  if (ui && ui->boltCountText) ui->boltCountText->SetText(std::to_string(static_cast<long long>(std::ceil(shownBoltCount))));
  if (--moveBoltToTotalCount <= 0 && ui) ui->UpdateBoltCountText();
}

void BoltMoveController2D_New::Landed(BoltMove2D_New& bolt) {
  UIManagerGorvane* ui = gameUImanager.Get();
  if (ui && ui->boltMoveController) ui->boltMoveController->PlayArrivalSound();
  auto* market = GetEngine().FindObjectOfType<MarketController>(true);
  const bool marketShown = market && market->IsOpen();
  // The count covers overlapping flights together, so the labels' parents are hidden at the last
  // landing of them all, and not while the market is open.
  if (--totalMoveBoltCount <= 0 && !marketShown && ui) {
    for (const auto& panel : {ui->fillHandControllerNormal, ui->fillHandControllerAfterBoss, ui->fillHandControllerAfterBonus}) {
      if (panel && panel->ernedBoltText) {
        if (engine::Transform* p = panel->ernedBoltText->GetTransform().Parent()) p->GetObject().SetActive(false);
      }
    }
  }
  // Stages 0 and 2 fill the panel and stage 3 fills the market; a bolt of another stage adds to
  // neither.
  if (bolt.stage == 0 || bolt.stage == 2) {
    if (ui) {
      if (FillHandController* panel = ui->FillHandOfThisLevel()) panel->UpdateFillUi(bolt.price, bolt.moveCount);
    }
  } else if (bolt.stage == 3 && market) {
    market->FillMarketWithMoveBolt(bolt.moveCount, bolt.price);
  }
}

}  // namespace game
