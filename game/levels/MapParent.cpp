#include "game/levels/MapParent.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/levels/ManagerJX.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

void MapParent::OnEnable() {
  if (isFinished_) return;
  GetEngine().Tweens().DelayedCall(this, showSeconds, [this] { Finish(); });
}

void MapParent::Finish() {
  if (isFinished_) return;
  isFinished_ = true;
  if (ManagerJX* builder = ManagerJX::Instance(GetEngine())) builder->mapEnabled = true;
  if (auto* ui = GetEngine().FindObjectOfType<UIManagerGorvane>()) ui->LevelCompletedFinish();
}

}  // namespace game
