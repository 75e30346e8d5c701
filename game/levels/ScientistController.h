#pragma once
// A talking scientist placed in a level. By default he walks his path after 3 s, stops at its
// end, says his line in the speech bubble and shows his button; with `lv10` he only speaks and
// then shows a "NEXT" button. His stop script runs once, however often the path reports its
// end. Both scripts wait in scaled time.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/ButtonCallReceiver.h"

namespace engine {
class Animator;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class SplinePath;
class SplinePathFollower;

class ScientistController : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(ScientistController)
 public:
  static constexpr const char* kWalkLine = "Help me save the world from evil robots";
  static constexpr const char* kSecondLine = "You are doing great champ! Keep up the good work!";

  engine::Ref<engine::Animator> animator;
  engine::Ref<SplinePathFollower> splineFollower;
  engine::Ref<SplinePath> splineComputer;
  engine::Ref<engine::Object> canvas;  ///< the button's canvas, shown at the end
  engine::Ref<engine::ui::CanvasGroup> bubbleCanvasGroup;
  engine::Ref<engine::ui::Text> bubbleText, buttonText;
  bool nextButtonClicked = false;
  bool lv10 = false;  ///< the second, shorter script

  /// The bubble says `text`, fading in to full in 0.5 s.
  void StartTalk(const std::string& text);
  /// The bubble fades out in 0.5 s.
  void StopTalk();
  void GoToMap() { nextButtonClicked = true; }
  /// The path's end: the stop script (once).
  void SplineStop1(double percent);
  bool IsStopScriptStarted() const { return isStopping_; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  void FadeBubble(float to);
  void Trigger(const char* name);
  void LayerWeight(int layer, float weight);
  engine::Routine WalkScript();
  engine::Routine StopScript();
  engine::Routine SecondScript();
  bool isStopping_ = false;
};

}  // namespace game
