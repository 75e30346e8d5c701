/*
 * Plays the intro as one routine: Start puts everything in its hidden starting place, then Play
 * launches tweens and waits between them by the clock, not for the tweens to report their end. The
 * waits must therefore stay in step with the durations given to the tweens. TextLink is separate
 * and passes a clicked address to the engine's UrlOpener.
 */
#include "game/services/IntroAnimationController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/os/UrlOpener.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/services/TirnSDKSettings.h"

namespace game {

void IntroAnimationController::Fields(engine::FieldVisitor& v) {
  v.Field("cards", cards);
  v.Field("logo", logo);
  v.Field("studioLogo", studioLogo);
  v.Field("cardMoveDuration", cardMoveDuration);
  v.Field("cardMoveDelay", cardMoveDelay);
  v.Field("logoAppearenceDuration", logoAppearenceDuration);
  v.Field("eyeBlink", eyeBlink);
}

// With the default 0.25 the first card is followed by 0.21 s, the second by 0.17 s and the sixth
// by 0.01 s, so the cards come faster and faster.
float IntroAnimationController::DelayAfterCard(int i) const {
  // With the default delay the later cards' waits would be negative from the seventh card on.
  return std::max(0.0f, cardMoveDelay - 0.04f * static_cast<float>(i + 1));
}

// The starting positions are set before the routine begins, because the tweens take their start
// from the current position: cards rise from -2000 and the logo from -20.
void IntroAnimationController::Start() {
  GetEngine().SetTargetFrameRate(120);
  if (logo) {
    logo->GetObject().SetActive(false);
    if (auto* rt = logo->GetObject().GetComponent<engine::ui::RectTransform>()) rt->SetAnchoredPosition({0, -20});
  }
  if (studioLogo) studioLogo->GetObject().SetActive(false);
  for (auto& card : cards) {
    if (card) card->SetAnchoredPosition({0, -2000});
  }
  StartRoutine(Play());
}

engine::Routine IntroAnimationController::Play() {
  auto& tweens = GetEngine().Tweens();
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::ui::RectTransform* rt = cards[i].Get();
    if (rt) {
      // The tween's callbacks hold a Ref and test it, so a card destroyed while it is still moving
      // is skipped instead of being reached through a dangling pointer.
      engine::Ref<engine::ui::RectTransform> ref(rt);
      tweens
          .To<engine::Vec2>(rt, [ref] { return ref ? ref->AnchoredPosition() : engine::Vec2{}; },
                            [ref](engine::Vec2 p) {
                              if (ref) ref->SetAnchoredPosition(p);
                            },
                            engine::Vec2{0, -40.0f * static_cast<float>(i)}, cardMoveDuration)
          .SetEase(engine::Ease::SmoothStep);
    }
    // The wait also runs for an empty slot, so a missing card still leaves its pause and its
    // 40-unit step: the third card ends at -80 whether or not the second exists. With the defaults
    // each wait is shorter than the 0.5 s move, so the moves overlap.
    engine::WaitSeconds wait(DelayAfterCard(static_cast<int>(i)));
    co_await wait;
  }
  if (engine::ui::Image* image = logo.Get()) {
    image->GetObject().SetActive(true);
    // Made transparent right after activation, so the logo does not appear at full strength before
    // its fade begins.
    image->SetAlpha(0);
    if (auto* rt = image->GetObject().GetComponent<engine::ui::RectTransform>()) {
      engine::Ref<engine::ui::RectTransform> ref(rt);
      tweens.To<engine::Vec2>(rt, [ref] { return ref ? ref->AnchoredPosition() : engine::Vec2{}; },
                              [ref](engine::Vec2 p) {
                                if (ref) ref->SetAnchoredPosition(p);
                              },
                              engine::Vec2{0, 0}, logoAppearenceDuration);
    }
    engine::tweens::ImageFade(tweens, *image, 1, logoAppearenceDuration);
  }
  auto settings = TirnSDKSettings::Load(GetEngine());
  if (settings->StudioLogo && studioLogo) {
    studioLogo->SetSprite(settings->studioLogoSprite);
    // Must follow SetSprite, since the native size is that of the sprite now set.
    studioLogo->SetNativeSize();
    studioLogo->GetObject().SetActive(true);
    studioLogo->SetAlpha(0);
    engine::tweens::ImageFade(tweens, *studioLogo, 1, logoAppearenceDuration);
  }
  // Both logos fade at the same time, so one wait of that length covers them.
  engine::WaitSeconds fade(logoAppearenceDuration);
  co_await fade;
  if (eyeBlink) eyeBlink->SetActive(true);
  engine::WaitSeconds blink(0.5f);
  co_await blink;
  isFinished_ = true;
}

void TextLink::Fields(engine::FieldVisitor& v) {
  v.Field("text", text);
  v.Field("canvas", canvas);
  v.Field("link", link);
}

bool TextLink::IsOpenableAddress(const std::string& url) { return engine::UrlOpener::IsOpenableAddress(url); }

bool TextLink::OpenAddress(engine::Engine& engine, const std::string& url) {
  return engine.Service<engine::UrlOpener>().Open(url);
}

// The result is dropped: a refused address leaves the click without effect.
void TextLink::OnClick() { OpenAddress(GetEngine(), link); }

// One link per text here, so whatever part of the text was hit names the same address.
void TextLink::OnPointerClick(const engine::ui::PointerEventData&) { OnClick(); }

}  // namespace game
