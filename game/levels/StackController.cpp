/*
 * Moves a trail of objects: a chain of tweens carries child 0 from point to point, and in each
 * frame the items after it take the place of the one ahead, a little further back in z. Start
 * fills the lists from child objects, and GoNextPos calls itself when a tween completes, until the
 * points run out.
 */
#include "game/levels/StackController.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
void Children(const engine::Transform& t, std::vector<engine::Ref<engine::Object>>& out) {
  out.clear();
  for (int i = 0; i < t.ChildCount(); ++i) out.emplace_back(&t.GetChild(i)->GetObject());
}
}  // namespace

void StackController::Start() {
  if (pointParent) Children(pointParent->GetTransform(), pointList);
  Children(GetTransform(), stackList);
}

void StackController::Update() {
  // Runs from the tail forward, so an item copies where its neighbour stood before this pass, and
  // the head's motion travels down the trail one item per frame.
  for (size_t k = stackList.size(); k-- > 1;) {
    engine::Object* item = stackList[k].Get();
    engine::Object* ahead = stackList[k - 1].Get();
    if (!item || !ahead) continue;
    engine::Vec3 p = ahead->GetTransform().Position();
    p.z -= 0.15f;
    if (k >= 21) p.x = 0.35f;
    item->GetTransform().SetPosition(p);
  }
  // A desktop test key.
  if (GetEngine().Service<engine::Input>().GetKeyDown(engine::Key::L)) GoNextPos();
}

void StackController::GoNextPos() {
  if (index < 0 || index >= static_cast<int>(pointList.size()) || GetTransform().ChildCount() == 0) return;
  engine::Object* point = pointList[static_cast<size_t>(index)].Get();
  ++index;
  if (!point) return;
  GetEngine()
      .Tweens()
      .Move(*GetTransform().GetChild(0), point->GetTransform().Position(), 0.01f)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { GoNextPos(); });
}

}  // namespace game
