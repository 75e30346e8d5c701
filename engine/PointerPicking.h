#pragma once
// Wires presses on 3D colliders: the input service picks through the main camera with a
// physics ray, except where the interface takes the press. Call once per engine, before the
// first frame (the app does; tests that press 3D objects do too).

namespace engine {

class Engine;

void InstallPointerPicking(Engine& engine);

}  // namespace engine
