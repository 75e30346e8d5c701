/*
 * Moves an object with the mouse while the shared mode allows it. The mode and the selected object
 * live in one engine service, so a key press seen by one instance holds for them all.
 */
#include "game/arms/MouseDrag.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

MouseDrag::Mode& MouseDrag::SharedMode(engine::Engine& engine) { return engine.Service<ModeSlot>().mode; }

engine::Object* MouseDrag::SelectedObject(engine::Engine& engine) { return engine.Service<ModeSlot>().selected.Get(); }

void MouseDrag::Update() {
  const engine::Input& in = GetEngine().Service<engine::Input>();
  Mode& mode = SharedMode(GetEngine());
  if (in.GetKeyDown(engine::Key::W)) mode = {.translate = true, .rotate = false};
  // If both keys go down in one frame, E wins because it is tested last.
  if (in.GetKeyDown(engine::Key::E)) mode = {.translate = false, .rotate = true};
}

void MouseDrag::OnPointerDown() {
  if (!Active()) return;
  // Selection happens on the press and ignores the mode, so an object can be selected while moving
  // is off.
  if (InformEventSystem) GetEngine().Service<ModeSlot>().selected = &GetObject();
}

void MouseDrag::OnPointerDrag() {
  if (!Active() || !SharedMode(GetEngine()).translate) return;
  engine::Camera* cam = engine::Camera::Main(GetEngine());
  if (!cam) return;
  engine::Transform& t = GetTransform();
  // The mouse gives only two coordinates; the object's own depth supplies the third, so it neither
  // nears nor leaves the camera.
  const float depth = cam->WorldToScreenPoint(t.Position()).z;
  const engine::Vec3 mouse = GetEngine().Service<engine::Input>().MousePosition();
  engine::Vec3 p = cam->ScreenToWorldPoint({mouse.x, mouse.y, depth});
  p.x = std::clamp(p.x, kMinX, kMaxX);
  p.y = std::clamp(p.y, kMinY, kMaxY);
  t.SetPosition(p);
}

}  // namespace game
