#pragma once
// The state machines an animator plays: parameters, layers, states with their clips,
// transitions on parameter conditions, "any state" transitions and exit times. Loaded from
// content by resource path or built in code; many animators share one controller.
//
//   auto c = std::make_shared<engine::AnimatorController>();
//   c->AddParameter("EnemyStatus", engine::AnimatorParameterType::Int);
//   auto& base = c->AddLayer("Base");
//   c->AddState(base, "Idle", {.name = "Idle", .length = 1, .loop = true});
//   c->AddState(base, "Walk", {.name = "Walk", .length = 0.8f, .loop = true})
//       .transitions.push_back({.destination = "Idle", .conditions = {{engine::AnimatorConditionMode::Equals, "EnemyStatus", 0}}});
//
// An animator resolves the names when it binds the controller (its first update, or after
// `Animator::Rebind`); a controller changed in code afterwards needs a Rebind.

#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  /// The default of a Bool (a Trigger always starts reset).
  bool defaultBool = false;

  void Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Enum("type", type);
    v.Field("defaultFloat", defaultFloat);
    v.Field("defaultInt", defaultInt);
    v.Field("defaultBool", defaultBool);
  }
};

/// How a condition tests its parameter:
///   If       a Bool is true, or a Trigger is set (the transition then resets the trigger)
///   IfNot    a Bool is false, or a Trigger is not set
///   Greater  an Int or Float is above `threshold`
///   Less     an Int or Float is below `threshold`
///   Equals   an Int equals `threshold` (rounded to the nearest integer)
///   NotEqual an Int differs from `threshold` (rounded)
/// A condition on a missing parameter, or a mode its type does not support, never holds
/// (and the animator logs it once).
enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;

  void Fields(FieldVisitor& v) {
    v.Enum("mode", mode);
    v.Field("parameter", parameter);
    v.Field("threshold", threshold);
  }
};

/// Taken when every condition holds and, with `hasExitTime`, once the source state's
/// normalised time has reached `exitTime`. A transition with neither conditions nor exit
/// time is taken at once.
struct AnimatorTransition {
  /// Name of the destination state in the same layer.
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  /// Normalised time of the source state (1 = the end of its clip). Below 1 on a looping
  /// clip, the exit point comes round on every pass; otherwise it holds from then on.
  float exitTime = 1;
  /// Seconds over which the pose blends from the old state into the new one (0: a cut).
  /// Events belong to the new state from the moment of the transition.
  float duration = 0;
  /// For "any state" transitions: whether the destination may restart while it plays.
  bool canTransitionToSelf = false;

  void Fields(FieldVisitor& v) {
    v.Field("destination", destination);
    v.Field("conditions", conditions);
    v.Field("hasExitTime", hasExitTime);
    v.Field("exitTime", exitTime);
    v.Field("duration", duration);
    v.Field("canTransitionToSelf", canTransitionToSelf);
  }
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  /// Playback rate of this state (times the animator's speed); 0 or less holds the state still.
  float speed = 1;
  std::vector<AnimatorTransition> transitions;
  /// Type names of state behaviours (AnimatorStateBehaviour.h) made for each animator.
  std::vector<std::string> behaviours;

  void Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("clip", clip);
    v.Field("speed", speed);
    v.Field("transitions", transitions);
    v.Field("behaviours", behaviours);
  }
};

struct AnimatorLayer {
  std::string name;
  /// Starting weight, 0 … 1. The first layer always weighs 1.
  float defaultWeight = 0;
  /// The state the layer starts in; empty or unknown means the first state.
  std::string defaultState;
  std::vector<AnimatorState> states;
  /// Checked before the current state's own transitions, from whichever state is playing.
  std::vector<AnimatorTransition> anyStateTransitions;

  void Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("defaultWeight", defaultWeight);
    v.Field("defaultState", defaultState);
    v.Field("states", states);
    v.Field("anyStateTransitions", anyStateTransitions);
  }
};

class AnimatorController : public Asset {
  ENGINE_ASSET(AnimatorController)

 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  void Fields(FieldVisitor& v) override {
    v.Field("parameters", parameters);
    v.Field("layers", layers);
  }

  // Building in code. References returned stay valid until the next Add on the same list.
  AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);
  AnimatorLayer& AddLayer(std::string name, float defaultWeight = 0);
  AnimatorState& AddState(AnimatorLayer& layer, std::string name, AnimationClip clip = {});

  /// The parameter of that name, or null.
  const AnimatorParameter* FindParameter(std::string_view name) const;
  /// Index of the layer of that name, or -1.
  int FindLayer(std::string_view name) const;
  /// Index of the state of that name in layer `layer`, or -1.
  int FindState(int layer, std::string_view name) const;
};

}  // namespace engine
