#include "engine/PointerPicking.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void InstallPointerPicking(Engine& engine) {
  Engine* e = &engine;
  Input::PickFunction world = [e](Vec2 screen) -> Object* {
    Camera* camera = Camera::Main(*e);
    if (!camera) return nullptr;
    auto hit = e->Service<PhysicsWorld>().Raycast(camera->ScreenPointToRay(screen));
    return hit ? hit->object : nullptr;
  };
  engine.Service<Input>().SetPickFunction(ui::UiEventSystem::FilterPick(engine, std::move(world)));
  // The interface's own pass must exist for presses on controls to be taken.
  engine.Service<ui::UiEventSystem>();
}

}  // namespace engine
