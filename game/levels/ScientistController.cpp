/*
 * Runs the character's timed scripts as routines: Start picks SecondScript when lv10 is set and
 * WalkScript otherwise. WalkScript subscribes SplineStop1 to the follower's end event before it
 * switches following on, and that handler starts StopScript, which speaks, shows the button canvas
 * and closes the bubble. Animator, follower, path and UI references are checked at each use, so a
 * missing one drops its part and the script goes on.
 */
#include "game/levels/ScientistController.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ButtonCall.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/levels/SplinePath.h"
#include "game/levels/SplinePathFollower.h"

namespace game {

void ScientistController::Fields(engine::FieldVisitor& v) {
  v.Field("splineComputer", splineComputer);
  v.Field("canvas", canvas);
  v.Field("bubbleCanvasGroup", bubbleCanvasGroup);
  v.Field("bubbleText", bubbleText);
  v.Field("buttonText", buttonText);
  v.Field("lv10", lv10);
}

bool ScientistController::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method != "GoToMap") return false;
  GoToMap();
  // The scene's button has said its word: it goes away rather than standing over the rest of
  // the level (the machine's buttons lie beneath it).
  if (canvas) canvas->SetActive(false);
  return true;
}

void ScientistController::Start() {
  animator = GetObject().GetComponentInChildren<engine::Animator>(true);
  splineFollower = GetObject().GetComponent<SplinePathFollower>();
  // A path set on this component wins; without one the follower's own is taken, so the point
  // WalkScript moves lies on the path being walked.
  if (!splineComputer && splineFollower) splineComputer = splineFollower->spline;
  StartRoutine(lv10 ? SecondScript() : WalkScript());
}

void ScientistController::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

void ScientistController::LayerWeight(int layer, float weight) {
  if (animator) animator->SetLayerWeight(layer, weight);
}

// The fade starts from the group's present alpha, not from a fixed 0 or 1. The lambdas hold a Ref
// because the group may be destroyed before the half second is over.
void ScientistController::FadeBubble(float to) {
  engine::ui::CanvasGroup* group = bubbleCanvasGroup.Get();
  if (!group) return;
  engine::Ref<engine::ui::CanvasGroup> ref = group;
  GetEngine().Tweens().To<float>(
      this, [ref] { return ref ? ref->Alpha() : 0.0f; },
      [ref](float a) {
        if (ref) ref->SetAlpha(a);
      },
      to, 0.5f);
}

void ScientistController::StartTalk(const std::string& text) {
  if (bubbleText) bubbleText->SetText(text);
  FadeBubble(1);
}

void ScientistController::StopTalk() { FadeBubble(0); }

void ScientistController::SplineStop1(double /*percent*/) {
  // The end may be reported again (a follower restarted, a second subscription).
  if (isStopping_) return;
  // Set before the routine starts and not reset, so a repeated report returns above.
  isStopping_ = true;
  StartRoutine(StopScript());
}

engine::Routine ScientistController::WalkScript() {
  if (SplinePathFollower* follower = splineFollower.Get()) {
    follower->onEndReached.Add(this, [this] { SplineStop1(1.0); });
  } else {
    Log().Warning("ScientistController: no path follower; he stays where he is");
  }
  co_await engine::WaitSeconds(3.0f);
  // The follower starts at distance 0, which is point 0; moving that point to where he stands now
  // keeps his first step from jumping to the path's authored start.
  if (SplinePath* path = splineComputer.Get()) path->SetPointPosition(0, GetTransform().Position());
  if (engine::Animator* a = animator.Get()) {
    engine::Ref<engine::Animator> ref = a;
    GetEngine().Tweens().To<float>(
        this, [ref] { return ref ? ref->GetLayerWeight(3) : 0.0f; },
        [ref](float w) {
          if (ref) ref->SetLayerWeight(3, w);
        },
        0.0f, 0.5f);
  }
  // As long as the layer 3 fade above, so he sets off about when that weight reaches 0.
  co_await engine::WaitSeconds(0.5f);
  if (SplinePathFollower* follower = splineFollower.Get()) follower->follow = true;
  Trigger("Walk");
  LayerWeight(1, 1);
}

engine::Routine ScientistController::StopScript() {
  if (SplinePathFollower* follower = splineFollower.Get()) follower->follow = false;
  Trigger("Idle");
  LayerWeight(1, 0);
  // Puts a frame between the Idle and Talk triggers, so both are not raised in the same one.
  co_await engine::NextFrame();
  StartTalk(kWalkLine);
  Trigger("Talk");
  Trigger("FaceTalk");
  co_await engine::WaitSeconds(2.0f);
  // The button appears while he is still talking; the bubble starts to fade a second later,
  // whether or not it was pressed.
  if (canvas) canvas->SetActive(true);
  co_await engine::WaitSeconds(1.0f);
  Trigger("Idle");
  Trigger("FaceIdle");
  StopTalk();
}

engine::Routine ScientistController::SecondScript() {
  co_await engine::WaitSeconds(2.0f);
  StartTalk(kSecondLine);
  Trigger("Talk");
  Trigger("FaceTalk");
  co_await engine::WaitSeconds(5.0f);
  Trigger("Idle");
  Trigger("FaceIdle");
  StopTalk();
  // Matches the bubble's fade: speech starts at 2 s, the fade at 7 s, and the button follows at
  // about 7.5 s.
  co_await engine::WaitSeconds(0.5f);
  if (buttonText) buttonText->SetText("NEXT");
  if (canvas) canvas->SetActive(true);
}

}  // namespace game
