/*
 * Walks the figure along the current map's points, plays out the punch at a stop and stores the
 * new progress in the player record. Start fills the lists and reads the saved indices, then
 * StartWalk begins a chain in which WalkNext and WalkArrived call one another through StepTo until
 * the stop is reached. The figure then waits for the animator's event, which leads through
 * PunchTime to PunchRoutine. That routine either saves the progress and finishes the visit, or
 * hands over to GirlRoutine, which moves the record to the next map. The flags isWalkStarted_ and
 * isAtStop_ keep a repeated call from starting a phase again.
 */
#include "game/levels/PlayerMap.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/MapData.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/CameraControllerMap.h"
#include "game/levels/GirlMap.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/MapParent.h"
#include "game/robots/EnemyControllerMap.h"

namespace game {

namespace {

using ObjectList = std::vector<engine::Ref<engine::Object>>;

// The saved indices are positions in these lists, so the order of the children in the scene is
// part of the saved progress: moving a point or robot among its siblings changes what an old
// record refers to. A missing parent gives an empty list.
ObjectList ChildrenOf(const engine::Ref<engine::Object>& parent) {
  ObjectList out;
  if (!parent) return out;
  for (engine::Transform* c : parent->GetTransform().Children()) out.emplace_back(&c->GetObject());
  return out;
}

engine::Object* At(const ObjectList& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. Index
// 12 in a list of 5 gives 4; an empty list gives 0, which At then answers with null.
int Clamp(int v, int count) { return std::clamp(v, 0, std::max(0, count - 1)); }

void SetShapes(engine::Object* piece, float weight) {
  if (!piece) return;
  for (auto* s : piece->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    // A renderer on the piece itself is left out; only those below it are shaped, as in TintPiece.
    if (&s->GetObject() != piece) s->SetBlendShapeWeight(0, weight);
  }
}

}  // namespace

void PlayerMap::Fields(engine::FieldVisitor& v) {
  v.Field("playerRigidbody", playerRigidbody);
  v.Field("playerAnim", playerAnim);
  v.Field("blueMat", blueMat);
  v.Field("redMat", redMat);
  v.Field("mapCamera", mapCamera);
}

bool PlayerMap::OnAnimationEvent(const engine::AnimationEvent& e) {
  if (e.functionName != "PunchTime") return false;
  PunchTime();
  return true;
}

void PlayerMap::SetStatus(int s) {
  // Kept even without an animator, so Status() still follows the figure's phases.
  status_ = s;
  if (playerAnim) playerAnim->SetInteger("PlayerMapStatus", s);
}

void PlayerMap::Start() {
  auto& engine = GetEngine();
  objectManagerNew = ObjectManagerNew::Instance(engine);
  managerJX = ManagerJX::Instance(engine);
  if (!playerAnim) playerAnim = GetObject().GetComponentInChildren<engine::Animator>(true);
  if (!playerRigidbody) playerRigidbody = GetObject().GetComponent<engine::Rigidbody>();
  if (ObjectManagerNew* om = objectManagerNew.Get()) {
    if (!blueMat) blueMat = om->mapBlueMat;
    if (!redMat) redMat = om->mapRedMat;
  }
  mapParent = GetObject().GetComponentInParent<MapParent>();
  MapParent* parent = mapParent.Get();
  MapData* map = parent ? parent->CurrentMap() : nullptr;
  if (!map) {
    Log().Error("PlayerMap: no map to walk on; the level goes on");
    // The visit must still end here, or the level would wait on a map that cannot be walked.
    if (parent) parent->FinishVisit(2.0f);
    return;
  }
  // 1. The map and its lists.
  pointParentTransform = map->pointParentTransform;
  enemyParentTransform = map->enemyParentTransform;
  mapPieceParent = map->mapPieceParent;
  // The three lists must be filled before ClampSavedProgress, which takes its limits from their
  // sizes.
  pointList = ChildrenOf(pointParentTransform);
  enemyList = ChildrenOf(enemyParentTransform);
  mapPieceList = ChildrenOf(mapPieceParent);
  // Corrects the record itself, so it has to run before the indices are copied from it further
  // down.
  ClampSavedProgress(*map);
  // Setup switches the map's robots on, including those beaten on earlier visits; the loop at the
  // end of step 4 switches the beaten ones off again and so must come later.
  parent->Setup();
  if (map->mapHolder) map->mapHolder->SetActive(true);
  girlMap = map->girlController ? map->girlController->GetComponent<GirlMap>() : nullptr;

  // 2. Where the last visit stopped.
  if (const GameDatasGorvane* data = parent->Record()) {
    pointIndex = data->pointIndex;
    enemyIndex = data->enemyIndex;
    stopIndex = data->stopIndex;
    mapPieceIndex = data->mapPieceIndex;
  }
  if (engine::Object* point = At(pointList, pointIndex)) GetTransform().SetPosition(point->GetTransform().Position());

  // 3. The current piece red, the map's first blue.
  TintPiece(At(mapPieceList, mapPieceIndex), redMat, false, 0);
  if (!map->mapPieceList.empty()) TintPiece(map->mapPieceList.front().Get(), blueMat, false, 0);

  // 4. A visit that goes on from an earlier one replays what was lit.
  if (pointIndex != 0) {
    if (engine::Object* point = At(pointList, pointIndex)) {
      auto& tw = engine.Tweens();
      tw.Rotate(GetTransform(), point->GetTransform().EulerAngles(), 0.1f).SetEase(engine::Ease::Linear);
      tw.Move(GetTransform(), point->GetTransform().Position(), 0.1f).SetEase(engine::Ease::Linear);
    }
    // With mapPieceIndex 3, pieces 0, 1 and 2 turn blue with their shapes fully raised, and piece
    // 3 stays red as the one to win next.
    for (int i = 0; i < mapPieceIndex; ++i) {
      TintPiece(At(mapPieceList, i), blueMat, false, 0);
      SetShapes(At(mapPieceList, i), 100);
    }
    TintPiece(At(mapPieceList, mapPieceIndex), redMat, false, 0);
    for (int i = 0; i < enemyIndex; ++i) {
      if (engine::Object* robot = At(enemyList, i)) robot->SetActive(false);
    }
  }
  // 5.
  engine.Tweens().DelayedCall(this, 2.0f, [this] { StartWalk(); });
}

void PlayerMap::ClampSavedProgress(const MapData& map) {
  MapParent* parent = mapParent.Get();
  GameDatasGorvane* data = parent ? parent->Record() : nullptr;
  if (!data) return;
  const int maps = static_cast<int>(parent->mapData.size());
  // The same wrap as in MapParent::CurrentMap, so the stored index names the map that is already
  // in use.
  const int m = maps > 0 ? ((data->mapIndex % maps) + maps) % maps : 0;
  const int point = Clamp(data->pointIndex, static_cast<int>(pointList.size()));
  const int robot = Clamp(data->enemyIndex, static_cast<int>(enemyList.size()));
  const int stop = Clamp(data->stopIndex, static_cast<int>(map.stopList.size()));
  const int piece = Clamp(data->mapPieceIndex, static_cast<int>(mapPieceList.size()));
  if (m == data->mapIndex && point == data->pointIndex && robot == data->enemyIndex && stop == data->stopIndex &&
      piece == data->mapPieceIndex) {
    return;
  }
  Log().Warning("PlayerMap: saved map progress (map " + std::to_string(data->mapIndex) + ", point " +
                std::to_string(data->pointIndex) + ", robot " + std::to_string(data->enemyIndex) + ", stop " +
                std::to_string(data->stopIndex) + ", piece " + std::to_string(data->mapPieceIndex) +
                ") does not fit the maps; using map " + std::to_string(m) + ", point " + std::to_string(point) +
                ", robot " + std::to_string(robot) + ", stop " + std::to_string(stop) + ", piece " + std::to_string(piece));
  data->mapIndex = m;
  data->pointIndex = point;
  data->enemyIndex = robot;
  data->stopIndex = stop;
  data->mapPieceIndex = piece;
}

void PlayerMap::Update() {
  // Development aid: K starts the walk at once.
  if (GetEngine().Service<engine::Input>().GetKeyDown(engine::Key::K)) StartWalk();
}

// --- The walk ------------------------------------------------------------------------------------

int PlayerMap::WalkCap() const { return std::min(kWalkCap, static_cast<int>(pointList.size()) - 1); }

// Gives the point index where this walk ends. A map without stops is walked to the cap, and a
// stopIndex past the list keeps using the last stop.
int PlayerMap::StopPoint(const MapData& map) const {
  if (map.stopList.empty()) return WalkCap();
  return map.stopList[static_cast<size_t>(Clamp(stopIndex, static_cast<int>(map.stopList.size())))];
}

void PlayerMap::StartWalk() {
  if (isWalkStarted_ || pointList.empty()) return;
  isWalkStarted_ = true;
  SetStatus(kWalk);
  WalkNext();
}

void PlayerMap::StepTo(int index, float seconds, void (PlayerMap::*arrived)()) {
  engine::Object* point = At(pointList, index);
  // A missing point counts as reached at once, so the chain of steps goes on instead of leaving
  // the figure stuck. WalkNext raises pointIndex before it calls here, so the calls end at WalkCap
  // at the latest.
  if (!point) {
    (this->*arrived)();
    return;
  }
  auto& tw = GetEngine().Tweens();
  const engine::Transform& to = point->GetTransform();
  tw.Rotate(GetTransform(), to.EulerAngles(), seconds).SetEase(engine::Ease::Linear).SetUpdate(engine::UpdateType::Fixed);
  tw.Move(GetTransform(), to.Position(), seconds)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::UpdateType::Fixed)
      .OnComplete([this, arrived] { (this->*arrived)(); });
}

// Takes one step and leaves the decision to go on to WalkArrived. From point 3 with the stop at 7
// that makes four steps of 0.4 s, 1.6 s in all. Below the cap a first step is taken before the
// stop is compared.
void PlayerMap::WalkNext() {
  if (pointIndex >= WalkCap()) {
    // The last point is as far as the walk goes: it is the stop.
    WalkArrived();
    return;
  }
  ++pointIndex;
  StepTo(pointIndex, kStepSeconds, &PlayerMap::WalkArrived);
}

void PlayerMap::WalkArrived() {
  MapData* map = mapParent ? mapParent->CurrentMap() : nullptr;
  // Without a map there is no stop to compare with, so the figure counts as arrived where it
  // stands.
  if (map && pointIndex < StopPoint(*map) && pointIndex < WalkCap()) {
    WalkNext();
    return;
  }
  isAtStop_ = true;
  SetStatus(kAtStop);
}

// --- The punch -----------------------------------------------------------------------------------

void PlayerMap::PunchTime() {
  // The punch animation may report its event again (a replayed or blended clip).
  if (!isAtStop_) return;
  // Cleared before the routine starts; a repeated event then finds the figure no longer at a stop.
  isAtStop_ = false;
  StartRoutine(PunchRoutine());
}

engine::Routine PlayerMap::PunchRoutine() {
  // 1.
  if (engine::Object* robot = At(enemyList, enemyIndex)) {
    if (auto* map = robot->GetComponent<EnemyControllerMap>()) map->PunchTime();
  }
  co_await engine::WaitSeconds(1.0f);
  // 2.
  const int cap = std::min(kPunchCap, static_cast<int>(pointList.size()) - 1);
  // With 20 points the cap is 19, with 60 it is 44. At the cap the index stays, but StepTo still
  // runs towards the same point, so PunchStepArrived is called all the same.
  if (pointIndex < cap) ++pointIndex;
  SetStatus(kStepAfterPunch);
  StepTo(pointIndex, kStepSeconds, &PlayerMap::PunchStepArrived);
  // Must outlast the step and what follows it, because PunchStepArrived reads mapPieceIndex when
  // it starts and the index is raised right after this wait. The step takes 0.4 s, the first two
  // pulses 0.4 s and the shapes at most 1.5 s: 2.3 s together.
  co_await engine::WaitSeconds(3.0f);
  // 3.
  SetStatus(kPunchDone);
  if (mapPieceIndex < static_cast<int>(mapPieceList.size()) - 1) {
    ++mapPieceIndex;
    TintPiece(At(mapPieceList, mapPieceIndex), redMat, false, 0);
  }
  // Robot and stop move on together. With enemyIndex 10 both still rise, to 11 for the robot; from
  // then on both stay.
  if (enemyIndex <= kLastRobotStep) {
    ++enemyIndex;
    ++stopIndex;
  }
  // 4.
  if (pointIndex >= static_cast<int>(pointList.size()) - 2) {
    StartRoutine(GirlRoutine());
    co_return;
  }
  if (MapParent* parent = mapParent.Get()) {
    if (GameDatasGorvane* data = parent->Record()) {
      data->pointIndex = pointIndex;
      data->enemyIndex = enemyIndex;
      data->stopIndex = stopIndex;
      data->mapPieceIndex = mapPieceIndex;
    }
    parent->FinishVisit(0.2f);
  }
}

// Scales the piece to 0.1, 0.08 and 0.1 again, 0.2 s each, and turns it blue as the third pulse
// starts. The piece is held as a Ref and tested in the callbacks, since it may be gone by then.
void PlayerMap::PunchStepArrived() {
  SetStatus(kArrived);
  engine::Object* piece = At(mapPieceList, mapPieceIndex);
  if (!piece) return;
  engine::Ref<engine::Object> ref = piece;
  auto& tw = GetEngine().Tweens();
  tw.Scale(piece->GetTransform(), 0.1f, 0.2f).SetEase(engine::Ease::Linear).OnComplete([this, ref] {
    if (!ref) return;
    SetStatus(kPulse);
    GetEngine().Tweens().Scale(ref->GetTransform(), 0.08f, 0.2f).SetEase(engine::Ease::Linear).OnComplete([this, ref] {
      if (!ref) return;
      GetEngine().Tweens().Scale(ref->GetTransform(), 0.1f, 0.2f).SetEase(engine::Ease::Linear);
      TintPiece(ref.Get(), blueMat, true, Rng().Range(0.5f, 1.5f));
    });
  });
}

void PlayerMap::TintPiece(engine::Object* piece, const std::shared_ptr<engine::Material>& mat, bool raiseShapes,
                          float shapeSeconds) {
  if (!piece) return;
  auto& tw = GetEngine().Tweens();
  if (mat) {
    for (engine::Renderer* r : piece->GetComponentsInChildren<engine::Renderer>(true)) {
      // The tween's callbacks copy this shared_ptr, so the material lives until the tween is
      // dropped, even if the renderer goes first.
      std::shared_ptr<engine::Material> own = r->GetMaterial();
      own->SetFloat("_Metallic", 0);
      tw.To<engine::Color>(
            this, [own] { return own->GetColor(); }, [own](engine::Color c) { own->SetColor(c); }, mat->GetColor(), 1.0f)
          .SetTarget(own.get());
    }
  }
  if (raiseShapes) {
    for (auto* s : piece->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
      if (&s->GetObject() == piece) continue;
      engine::Ref<engine::SkinnedMeshRenderer> ref = s;
      // Starts from flat, so the whole rise is seen. InQuint holds it back: halfway through the
      // time the weight is only 100 / 32, about 3.
      s->SetBlendShapeWeight(0, 0);
      tw.To<float>(
            this, [ref] { return ref ? ref->GetBlendShapeWeight(0) : 0.0f; },
            [ref](float w) {
              if (ref) ref->SetBlendShapeWeight(0, w);
            },
            100.0f, shapeSeconds)
          .SetEase(engine::Ease::InQuint);
    }
  }
}

// --- The girl ------------------------------------------------------------------------------------

engine::Routine PlayerMap::GirlRoutine() {
  co_await engine::WaitSeconds(2.0f);
  if (MapParent* parent = mapParent.Get()) {
    if (GameDatasGorvane* data = parent->Record()) {
      // The record moves to the next map before the last step is walked. The figure can still
      // finish that step, because pointIndex and pointList are its own copies and keep the old
      // map's values.
      data->stopIndex = data->mapPieceIndex = data->pointIndex = data->enemyIndex = 0;
      const int maps = static_cast<int>(parent->mapData.size());
      data->mapIndex += 1;
      // With 3 maps, index 2 becomes 3 and returns to 0, so the maps repeat.
      if (data->mapIndex >= maps) data->mapIndex = 0;
    }
  }
  SetStatus(kWalk);
  if (pointIndex < static_cast<int>(pointList.size()) - 1) ++pointIndex;
  StepTo(pointIndex, 0.8f, &PlayerMap::GirlStepArrived);
}

void PlayerMap::GirlStepArrived() {
  SetStatus(kArrived);
  // On this branch the class makes no FinishVisit call of its own; the visit's end is left to what
  // follows SaveGirl.
  if (GirlMap* girl = girlMap.Get()) {
    girl->SaveGirl();
  } else {
    Log().Warning("PlayerMap: the map has no girl to free; the level goes on");
    if (mapParent) mapParent->FinishVisit(2.0f);
  }
}

}  // namespace game
