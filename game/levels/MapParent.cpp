/*
 * Switches the level's main cameras off while the map is up, puts the record's current map on show
 * and ends the visit. Setup shows a map complete at once, while OpenMapOperation brings the same
 * pieces, cylinders, lines, robots and girl in as a timed sequence, so a new kind of map object
 * has to be handled in both. Both go through CurrentMap, which reads the record afresh, so whoever
 * changes mapIndex first gets the new map. The reveal ends in FinishVisit, which hands control
 * back to the level builder and the interface.
 */
#include "game/levels/MapParent.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/CameraControllerMap.h"
#include "game/levels/ManagerJX.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void MapParent::Fields(engine::FieldVisitor& v) {
  v.Field("mapCamera", mapCamera);
  v.Field("mapData", mapData);
}

GameDatasGorvane* MapParent::Record() const {
  auto* hub = GetEngine().FindObjectOfType<ZefkoPrefabGorvane>();
  return hub && hub->gameData ? hub->gameData.get() : nullptr;
}

MapData* MapParent::CurrentMap() {
  if (mapData.empty()) return nullptr;
  const GameDatasGorvane* data = Record();
  const int count = static_cast<int>(mapData.size());
  int m = data ? data->mapIndex : 0;
  // C++ keeps the sign of the dividend in %, hence the second step: with 3 maps, index 4 gives 1,
  // and -1 gives (-1 + 3) % 3 = 2.
  m = ((m % count) + count) % count;
  return &mapData[static_cast<size_t>(m)];
}

void MapParent::OnEnable() {
  // The map's own camera shows it; the level's cameras wait (the level is reloaded after).
  for (engine::Camera* cam : engine::Camera::AllCameras(GetEngine())) {
    if (cam->GetObject().Tag() != engine::Camera::kMainCameraTag) continue;
    // Cameras below this object belong to the map and must stay on, even if they carry the main
    // tag.
    if (cam->GetTransform().IsChildOf(GetTransform())) continue;
    cam->SetEnabled(false);
    hiddenCameras_.emplace_back(cam);
  }
}

void MapParent::Setup() {
  MapData* map = CurrentMap();
  if (!map) {
    Log().Warning("MapParent: no maps");
    return;
  }
  for (const auto& piece : map->mapPieceList) {
    if (!piece) continue;
    engine::Transform& t = piece->GetTransform();
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, 0, p.z});
  }
  for (const auto* list : {&map->cylinderList, &map->mapLineList, &map->enemyList}) {
    for (const auto& o : *list) SetActive(o, true);
  }
  SetActive(map->girlParent, true);
}

void MapParent::OpenMapOperationStart() { StartRoutine(OpenMapOperation()); }

engine::Routine MapParent::OpenMapOperation() {
  co_await engine::WaitSeconds(1.0f);
  if (CameraControllerMap* cam = mapCamera.Get()) {
    cam->SetOffset({-0.08f, 3, -0.6f});
    if (auto* camera = cam->GetObject().GetComponent<engine::Camera>()) {
      // The tween's callbacks hold a Ref and test it, so a camera that goes away during the 0.4 s
      // is skipped.
      engine::Ref<engine::Camera> ref = camera;
      GetEngine().Tweens().To<float>(
          this, [ref] { return ref ? ref->orthographicSize : 0.0f; },
          [ref](float s) {
            if (ref) ref->orthographicSize = s;
          },
          1.3f, 0.4f);
    }
  }
  co_await engine::WaitSeconds(0.5f);
  MapData* map = CurrentMap();
  if (!map) {
    FinishVisit(0.5f);
    co_return;
  }
  SetActive(map->mapHolder, true);
  // Copied because the loop suspends between pieces; a reference into mapData would dangle if that
  // vector changed meanwhile.
  const std::vector<engine::Ref<engine::Object>> pieces = map->mapPieceList;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i]) GetEngine().Tweens().LocalMoveY(pieces[i]->GetTransform(), 0, 0.5f);
    // No wait follows the last piece: 5 pieces take 4 waits, 0.4 s.
    if (i + 1 < pieces.size()) co_await engine::WaitSeconds(0.1f);
  }
  co_await engine::WaitSeconds(1.0f);
  // Looked up again, since the pointer from before the waits may be stale.
  map = CurrentMap();
  if (!map) co_return;
  const std::vector<engine::Ref<engine::Object>> cylinders = map->cylinderList;
  const std::vector<engine::Ref<engine::Object>> lines = map->mapLineList;
  const std::vector<engine::Ref<engine::Object>> robots = map->enemyList;
  const engine::Ref<engine::Object> girl = map->girlParent;
  const std::vector<engine::Ref<engine::Object>>* lists[] = {&cylinders, &lines};
  for (const auto* list : lists) {
    for (const auto& o : *list) {
      SetActive(o, true);
      co_await engine::WaitSeconds(0.1f);
    }
  }
  co_await engine::WaitSeconds(0.5f);
  for (const auto& o : robots) {
    SetActive(o, true);
    co_await engine::WaitSeconds(0.1f);
  }
  co_await engine::WaitSeconds(0.3f);
  SetActive(girl, true);
  FinishVisit(0.5f);
}

void MapParent::FinishVisit(float delaySeconds) {
  if (isFinishing_) return;
  // Set before the delay starts, so a second call during the delay is already turned away.
  isFinishing_ = true;
  GetEngine().Tweens().DelayedCall(this, delaySeconds, [this] {
    auto& engine = GetEngine();
    if (ManagerJX* builder = ManagerJX::Instance(engine)) builder->mapEnabled = true;
    if (auto* ui = engine.FindObjectOfType<UIManagerGorvane>()) {
      ui->LevelCompletedFinish();
    } else {
      Log().Warning("MapParent: no interface to end the level");
    }
  });
}

}  // namespace game
