#pragma once
// Start-up scene: fixes the frame rate, loads the level scene in the background with its
// activation held, and releases it once the black-out animation has covered the screen.
// ActivateAsyncScene is the intro animation's event; LoadMenu comes from the kit's starter once
// its intro (and the consent, when asked) is over.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/ui/Text.h"

namespace game {

class SplashManager : public engine::Component, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(SplashManager)
 public:
  engine::Ref<engine::Object> blackOut;        ///< the object with the black-out animation
  engine::Ref<engine::ui::Text> loadingText;
  engine::AsyncOp asyncOperation;              ///< the held background load
  bool canActivateScene = false;
  int levelSceneIndex = 1;

  void ActivateAsyncScene();
  void LoadMenu();
  void BlackUsage();
  /// Lets the held load activate the level scene (nothing without one).
  void ActivateScene();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
