#include "engine/ui/GraphicRaycaster.h"

#include "engine/Engine.h"
#include "engine/ui/UiEventSystem.h"

namespace engine::ui {

// Pointer input needs the event system's frame pass; a raycaster is the first thing that does.
void GraphicRaycaster::Awake() { GetEngine().Service<UiEventSystem>(); }

}  // namespace engine::ui
