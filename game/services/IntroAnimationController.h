#pragma once
// The kit's intro: the cards slide up from below one after another, then the logo rises and
// fades in (and the studio logo, when the settings ask for it), then the eye blinks. It sets
// the target frame rate to 120 when it starts; in scene 0 it starts after the start-up
// manager's 60, so its rate holds.
//
// TextLink: a text whose link opens in the browser (http and https only, never through a shell).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class IntroAnimationController : public engine::Component {
  ENGINE_COMPONENT(IntroAnimationController)
 public:
  std::vector<engine::Ref<engine::ui::RectTransform>> cards;
  engine::Ref<engine::ui::Image> logo;
  engine::Ref<engine::ui::Image> studioLogo;
  float cardMoveDuration = 0.5f;        ///< seconds
  float cardMoveDelay = 0.25f;          ///< seconds
  float logoAppearenceDuration = 1.0f;  ///< seconds
  engine::Ref<engine::Object> eyeBlink;

  /// The wait after card i: cardMoveDelay - 0.04 (i + 1), never below 0.
  float DelayAfterCard(int i) const;
  /// The intro reached its end (the eye is on and its wait is over).
  bool IsFinished() const { return isFinished_; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  engine::Routine Play();
  bool isFinished_ = false;
};

class TextLink : public engine::Component, public engine::ui::PointerClickHandler {
  ENGINE_COMPONENT(TextLink)
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::Object> canvas;
  std::string link;  ///< the link's id: the address it opens

  /// True when `url` is an http or https address with a host and no characters a shell or a
  /// terminal would read (it is passed as one argument anyway).
  static bool IsOpenableAddress(const std::string& url);
  /// Opens `url` through the engine's UrlOpener (one argument, no shell); false when refused.
  static bool OpenAddress(engine::Engine& engine, const std::string& url);
  void OnClick();
  /// A click on the text (or a child of it) opens the link.
  void OnPointerClick(const engine::ui::PointerEventData& event) override;

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
