/*
 * Builds a singleton component from a single macro list: each row becomes a public field, an
 * accessor and, in the source file, a visitor call. Adding or removing a row therefore changes all
 * three together.
 */
#pragma once
// The older registry of scene references, read only by older arm classes; kept whole so
// scenes that still bind it load.

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/core/Singleton.h"

namespace game {

// Row layout is type, field name, accessor name. The field name also becomes the visitor's key, so
// renaming a field changes that key. A type with a bare comma between template arguments would be
// split into two macro arguments.
#define OBJECT_MANAGER_FIELDS(X)                                            \
  X(engine::Ref<engine::Camera>, orthoCamera, OrthoCamera)                  \
  X(engine::Ref<engine::Object>, rightArm, RightArm)                        \
  X(engine::Ref<engine::Object>, rightHand, RightHand)                      \
  X(engine::Ref<engine::Object>, leftArm, LeftArm)                          \
  X(engine::Ref<engine::Object>, eneymPiecesPrefab, EneymPiecesPrefab)      \
  X(engine::Ref<engine::Object>, rightArmature, RightArmature)              \
  X(engine::Ref<engine::Object>, lastBone, LastBone)                        \
  X(engine::Ref<engine::Object>, leftHand, LeftHand)                        \
  X(engine::Ref<engine::Object>, leftArmArmature, LeftArmArmature)          \
  X(engine::Ref<engine::Object>, handPowerInfo, HandPowerInfo)              \
  X(engine::Ref<engine::Object>, hitParticle, HitParticle)                  \
  X(engine::Ref<engine::Object>, changeParticle, ChangeParticle)            \
  X(engine::Ref<engine::Object>, diedParticle, DiedParticle)                \
  X(engine::Ref<engine::Object>, playerController, PlayerController)        \
  X(engine::Ref<engine::Object>, explosionParticle, ExplosionParticle)      \
  X(std::vector<std::shared_ptr<engine::Texture>>, faceTextureList, FaceTextureList) \
  X(engine::Color, diedColor, DiedColor)

class ObjectManager : public Singleton<ObjectManager> {
  ENGINE_COMPONENT(ObjectManager)
 public:
// The braces value-initialise each field, so the texture list starts empty. The helper macro is
// undefined after use, which leaves its name free for another header that defines its own DECLARE.
#define DECLARE(type, field, prop) type field{};
  OBJECT_MANAGER_FIELDS(DECLARE)
#undef DECLARE
#define PROPERTY(type, field, prop) \
  type& prop() { return field; }
  OBJECT_MANAGER_FIELDS(PROPERTY)
#undef PROPERTY

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
