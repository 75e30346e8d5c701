/*
 * Keeps the object under the pointer while a press is held, recomputing its world position each
 * frame.
 */
#include "game/arms/Dragging.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

void Dragging::Update() {
  const engine::Input& in = GetEngine().Service<engine::Input>();
  if (in.GetMouseButtonDown(0)) isDragging = true;
  // Checked after the press, so a press and release in one frame leave the drag off.
  if (in.GetMouseButtonUp(0)) isDragging = false;
  if (!isDragging) return;
  engine::Camera* cam = engine::Camera::Main(GetEngine());
  if (!cam) return;
  const engine::Vec3 mouse = in.MousePosition();
  GetTransform().SetPosition(cam->ScreenToWorldPoint({mouse.x, mouse.y, kDepth}));
}

}  // namespace game
