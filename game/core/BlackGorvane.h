#pragma once
// The black fade of the level scene, carried by the hub object: covers the screen and then
// loads a scene, or uncovers it when a level begins. The cover's "IN" and "OUT" animations
// call back through BlackAnimatorEventGorvane.

#include "engine/Component.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace game {

class BlackGorvane : public engine::Component {
  ENGINE_COMPONENT(BlackGorvane)
 public:
  engine::Ref<engine::Animator> blackAnimator;  ///< animator of the black cover
  engine::Ref<engine::Object> loading;          ///< loading indicator
  engine::Ref<engine::ui::Text> loadingText;
  int sceneIdLocal = 1;                         ///< the scene to load

  /// Covers the screen, then loads `sceneId` once the cover animation's last event arrives.
  void BlackIn(int sceneId);
  /// Uncovers the screen.
  void BlackOut();
  /// Switches the cover on without an animation.
  void BlackDef();
  /// Loads `sceneId` at once, without the cover animation.
  void OpenScene(int sceneId);
  /// Loads the remembered scene (the cover animation's event).
  void GotoScene();

  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine LoadRemembered();
  void CoverOn();
};

}  // namespace game
