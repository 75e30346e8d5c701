#include "game/core/BlackAnimator.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void BlackAnimator::Start() {
  if (!bgImage) return;
  engine::Ref<engine::ui::Image> image = bgImage;
  GetEngine().Tweens().To<engine::Color>(
      image.Get(), [image] { return image ? image->GetColor() : engine::Color::Clear(); },
      [image](engine::Color c) {
        if (image) image->SetColor(c);
      },
      engine::Color(0, 0, 0, 0), kFadeSeconds);
}

}  // namespace game
