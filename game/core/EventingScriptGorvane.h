/*
 * Holds a list of scene objects and hides them on request; both public entry points run the same
 * loop, so calling either one, or both, ends in the same state.
 */
#pragma once
// A list of objects to switch off, bound in the scene.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

struct EventingGorvane {
  std::vector<engine::Ref<engine::Object>> deactivateObjects;
  void Fields(engine::FieldVisitor& v) { v.Field("deactivateObjects", deactivateObjects); }
};

class EventingScriptGorvane : public engine::Component {
  ENGINE_COMPONENT(EventingScriptGorvane)
 public:
  EventingGorvane eventing;

  void Setup() { SwitchOff(); }
  void ExecuteEvents() { SwitchOff(); }
  void Fields(engine::FieldVisitor& v) override { v.Field("eventing", eventing); }

 private:
  void SwitchOff() {
    for (auto& o : eventing.deactivateObjects) {
      // Empty references are skipped, so one unbound entry does not stop the rest of the list from
      // being switched off.
      if (o) o->SetActive(false);
    }
  }
};

}  // namespace game
