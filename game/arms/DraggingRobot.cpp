/*
 * Moves the object by the pointer's offset from where the press began, added to the local position
 * it had then. The press frame only records those two starting points; later held frames ease
 * toward Target while the drag is active, or snap to the last target otherwise.
 */
#include "game/arms/DraggingRobot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace game {

void DraggingRobot::Start() {
  const engine::Screen& screen = GetEngine().Service<engine::Screen>();
  screenValueX = static_cast<float>(screen.Width()) / 10.0f;
  screenValueY = static_cast<float>(screen.Height()) / 15.0f;
}

engine::Vec2 DraggingRobot::Target(engine::Vec3 pointer) const {
  // Falls back to one pixel per unit when a scale is not positive, which avoids dividing by zero.
  const float sx = screenValueX > 0 ? screenValueX : 1, sy = screenValueY > 0 ? screenValueY : 1;
  // On a screen 1080 pixels wide the scale is 108: from x = 1, a 216-pixel move right gives 3, and
  // 540 pixels gives 6, clamped to 4.
  const float x = (pointer.x - startMousePos.x) / sx + positionValueX;
  const float y = (pointer.y - startMousePos.y) / sy + positionValueY;
  return {std::clamp(x, kMinX, kMaxX), std::clamp(y, kMinY, kMaxY)};
}

void DraggingRobot::Update() {
  const engine::Input& in = GetEngine().Service<engine::Input>();
  engine::Transform& t = GetTransform();
  mousePos = in.MousePosition();
  if (in.GetMouseButtonDown(0)) {
    startMousePos = mousePos;
    positionValueX = t.LocalPosition().x;
    positionValueY = t.LocalPosition().y;
  } else if (in.GetMouseButtonUp(0)) {
    isDragActive = false;
  } else if (isDragActive && in.GetMouseButton(0)) {
    const engine::Vec2 target = Target(mousePos);
    activeValueX = target.x;
    activeValueY = target.y;
    // Covers 30% of the remaining distance each frame, so a gap of 1 shrinks to 0.7, then 0.49.
    t.SetLocalPosition(engine::Vec3::Lerp(t.LocalPosition(), {activeValueX, activeValueY, activeValueZ}, 0.3f));
  } else if (in.GetMouseButton(0)) {
    t.SetLocalPosition({activeValueX, activeValueY, activeValueZ});
  }
}

}  // namespace game
