#pragma once
// A robot template's colour: every renderer below the robot whose material is the template's
// body material takes `bodyMaterial` instead, when the robot wakes. Colour variants of a
// template are prefab copies that override only this.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

class RobotPaint : public engine::Component {
  ENGINE_COMPONENT(RobotPaint)
 public:
  /// The name of the placeholder material the templates' body parts carry.
  static constexpr const char* kBodyMaterialName = "RobotBody";
  std::shared_ptr<engine::Material> bodyMaterial;

  void Fields(engine::FieldVisitor& v) override { v.Field("bodyMaterial", bodyMaterial); }
  void Awake() override {
    if (!bodyMaterial) return;
    for (engine::Renderer* r : GetObject().GetComponentsInChildren<engine::Renderer>(true)) {
      auto list = r->SharedMaterials();
      bool changed = false;
      for (auto& m : list) {
        if (m && m->Name() == kBodyMaterialName) {
          m = bodyMaterial;
          changed = true;
        }
      }
      if (changed) r->SetSharedMaterials(std::move(list));
    }
  }
};

}  // namespace game
