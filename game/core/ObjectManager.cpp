/*
 * Expands the shared field list into one visitor call per field.
 */
#include "game/core/ObjectManager.h"

namespace game {

void ObjectManager::Fields(engine::FieldVisitor& v) {
#define VISIT(type, field, prop) v.Field(#field, field);
  OBJECT_MANAGER_FIELDS(VISIT)
#undef VISIT
}

}  // namespace game
