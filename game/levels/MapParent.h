#pragma once
// The world map shown after a boss win. The walk over the map comes with the world-map
// issue; until then the map shows for a moment and then ends the level as the map does:
// it marks that the map ran and calls the win's common end.

#include "engine/Component.h"

namespace game {

class MapParent : public engine::Component {
  ENGINE_COMPONENT(MapParent)
 public:
  float showSeconds = 1.5f;  ///< real seconds the map stays before the level ends

  void Fields(engine::FieldVisitor& v) override { v.Field("showSeconds", showSeconds); }
  void OnEnable() override;

 private:
  void Finish();
  bool isFinished_ = false;
};

}  // namespace game
