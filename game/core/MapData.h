/*
 * Bundles the object references and integer stops of one map into a plain struct, with a visitor
 * method that walks them by name. The lists start empty and nothing here ties their lengths
 * together, so code that pairs them by index must check the sizes itself.
 */
#pragma once
// One world map's designer-set scene references (not saved).

#include <vector>

#include "engine/Fields.h"
#include "engine/Object.h"

namespace game {

struct MapData {
  engine::Ref<engine::Object> pointParentTransform;
  engine::Ref<engine::Object> enemyParentTransform;
  engine::Ref<engine::Object> mapPieceParent;
  engine::Ref<engine::Object> mapHolder;
  engine::Ref<engine::Object> girlParent;
  std::vector<engine::Ref<engine::Object>> mapPieceList;
  std::vector<engine::Ref<engine::Object>> cylinderList;
  std::vector<engine::Ref<engine::Object>> mapLineList;
  std::vector<engine::Ref<engine::Object>> enemyList;
  engine::Ref<engine::Object> girlController;  ///< the object that carries the map's girl
  std::vector<int> stopList;

  // Each name matches its member; a member added above stays unknown to the visitor until it gets
  // a line here.
  void Fields(engine::FieldVisitor& v) {
    v.Field("pointParentTransform", pointParentTransform);
    v.Field("enemyParentTransform", enemyParentTransform);
    v.Field("mapPieceParent", mapPieceParent);
    v.Field("mapHolder", mapHolder);
    v.Field("girlParent", girlParent);
    v.Field("mapPieceList", mapPieceList);
    v.Field("cylinderList", cylinderList);
    v.Field("mapLineList", mapLineList);
    v.Field("enemyList", enemyList);
    v.Field("girlController", girlController);
    v.Field("stopList", stopList);
  }
};

}  // namespace game
