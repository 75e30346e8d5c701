/*
 * Visits every registry field, including the one that has no accessor.
 */
#include "game/core/ObjectManagerNew.h"

namespace game {

void ObjectManagerNew::Fields(engine::FieldVisitor& v) {
#define VISIT(type, field, ...) v.Field(#field, field);
  OBJECT_MANAGER_NEW_FIELDS(VISIT, VISIT)
#undef VISIT
}

}  // namespace game
