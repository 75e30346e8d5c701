#pragma once
// The world map shown after a boss level: the parent of the player's figure, holding the maps'
// designer data. The figure (PlayerMap) walks to its next stop, punches the robot there and
// lights the stop's piece; at the end of a map the girl is freed (GirlMap) and the next map is
// revealed piece by piece here. Progress lives in the player record (mapIndex, pointIndex,
// enemyIndex, stopIndex, mapPieceIndex). Every visit ends once, in FinishVisit: the level
// builder's mapEnabled and the interface's LevelCompletedFinish.
//
// While it is on, the map's camera is the one drawn: the level's main cameras are switched off
// (the level scene is loaded afresh after the map).

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/core/MapData.h"
#include "game/core/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

class CameraControllerMap;
class GameDatasGorvane;

class MapParent : public Singleton<MapParent> {
  ENGINE_COMPONENT(MapParent)
 public:
  engine::Ref<CameraControllerMap> mapCamera;
  std::vector<MapData> mapData;

  /// Shows the record's current map complete: pieces at local y 0, cylinders, lines, robots
  /// and the girl's cage on.
  void Setup();
  /// Reveals the record's current map piece by piece, then ends the visit.
  void OpenMapOperationStart();
  /// The map of the record's mapIndex (wrapped over the maps); null without maps.
  MapData* CurrentMap();
  /// Ends the visit `delaySeconds` of real time from now; only the first call counts.
  void FinishVisit(float delaySeconds);
  bool IsVisitFinished() const { return isFinishing_; }

  /// The player record, or null.
  GameDatasGorvane* Record() const;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  engine::Routine OpenMapOperation();
  bool isFinishing_ = false;
  std::vector<engine::Ref<engine::Camera>> hiddenCameras_;
};

}  // namespace game
