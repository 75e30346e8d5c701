#pragma once
// Plays an animator controller on its object: named parameters (float, int, bool, trigger),
// layers with weights, states with clips, transitions, animation events and the procedural
// greybox poses of named child transforms.
//
// When it runs: in the frame's Update pass, after every other component's Update
// (ExecutionOrder kExecutionOrder), so parameters set in an Update take effect in the same
// frame. Per layer and frame: the layer's transitions are checked first (one transition per
// layer and frame; "any state" transitions before the state's own), then the state's time
// advances by the frame time × `speed` × the state's speed and the events whose clip time it
// passed fire, once per pass, in time order, layer by layer. Then the pose is written.
// Time is scaled time (nothing moves and no event fires at time scale 0) unless `updateMode`
// is UnscaledTime.
//
// Switched off (`SetEnabled(false)`), the animator holds its pose and state; parameter
// writes are kept and act when it is switched on again. When its object is deactivated, the
// layers start over at their default states when the object comes back (parameters keep
// their values).
//
// Bad data never stops play: unknown parameters, states and layers are logged once (per
// animator and name) and ignored or created; a mismatched parameter type is converted.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateBehaviour.h"

namespace engine {

class Animator : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  /// Runs after the game's own Update (whose order values stay well below this).
  static constexpr int kExecutionOrder = 10000;
  enum class UpdateMode { Normal = 0, UnscaledTime = 1 };

  /// The state machines, shared between animators; bound at Awake, on SetController, or at
  /// the next update after this field is replaced. Binding starts every layer at its default
  /// state and weight; parameter values are kept.
  std::shared_ptr<AnimatorController> controller;
  /// Playback rate of every layer (1 = normal); 0 or less holds the animator still.
  float speed = 1;
  /// Normal follows scaled time; UnscaledTime ignores the time scale.
  UpdateMode updateMode = UpdateMode::Normal;

  Animator();
  ~Animator() override;

  void Fields(FieldVisitor& v) override;
  int ExecutionOrder() const override { return kExecutionOrder; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Replaces the controller and binds it at once (states start at their defaults).
  void SetController(std::shared_ptr<AnimatorController> c);
  /// Binds `controller` again (after it was changed in code). Parameter values are kept.
  void Rebind();

  // --- Parameters. Without a controller every write simply creates the parameter, so a
  // bare animator records what the game asked of it.
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  /// Sets a trigger: it stays set until a transition that tests it is taken, or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  /// Whether the trigger is set now.
  bool GetTrigger(const std::string& name) const { return GetBool(name); }
  bool HasParameter(const std::string& name) const { return params_.Find(name) != nullptr; }

  // --- Layers. Layer 0 always plays at full weight, whatever its stored weight.
  int LayerCount() const { return static_cast<int>(weights_.size()); }
  /// Weight 0 … 1 of a layer. Without a controller, layers 0 … 31 are created on demand.
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  /// Index of the layer of that name, or -1.
  int GetLayerIndex(const std::string& name) const;

  // --- States.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  /// True while layer `layer` blends from its previous state.
  bool IsInTransition(int layer = 0) const;
  /// Jumps layer `layer` to the named state at `normalizedTime` (its events from that time on
  /// fire as it plays). Unknown names are logged once and ignored.
  void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);

  /// Advances by `seconds` now, as the update does with the frame time (tests, stand-ins).
  void Evaluate(float seconds);
  /// Delivers `event` to the object's receivers as a clip would; true when one handled it.
  bool SendAnimationEvent(const AnimationEvent& event);

 private:
  struct StateRun {
    std::vector<std::unique_ptr<AnimatorStateBehaviour>> behaviours;
    std::vector<int> trackForBinding;  // per binding: the clip's track index, or -1
    std::vector<int> targets;          // per transition: destination state, or -1
  };
  struct LayerRun {
    std::vector<StateRun> states;
    std::vector<int> anyTargets;
    int state = -1;
    double time = 0;  // seconds in the state, never wrapped
    bool inclusiveStart = true;  // the next advance also fires events exactly at `time`
    double lastN0 = 0, lastN1 = 0;  // normalised window of the last advance
    bool lastInclusive = false;
    int prevState = -1;
    double prevTime = 0;
    double blendElapsed = 0, blendDuration = 0;
    uint64_t serial = 0;  // grows on every state change
  };
  struct Binding {
    std::string path;
    AnimationProperty property = AnimationProperty::LocalRotation;
    Ref<Object> target;
    Vec3 restVector;
    Quat restRotation;
  };
  struct PoseValue {
    Vec3 v;
    Quat q;
    bool has = false;
  };

  void EnsureBound();
  void Bind();
  AnimatorParameters::Warn Warner() const;
  AnimatorParameters::Param& WriteParam(const std::string& name, AnimatorParameterType type);
  const AnimatorParameters::Param* ReadParam(const std::string& name) const;
  void WarnOnce(const std::string& key, const std::string& text) const;

  bool StepLayer(size_t layer, double dt, uint64_t bindSerial, bool wasActive);
  bool ConditionHolds(const AnimatorCondition& c) const;
  bool ExitReached(const LayerRun& run, const AnimatorState& s, const AnimatorTransition& t) const;
  const AnimatorTransition* FindTransition(size_t layer, int* target) const;
  void EnterState(size_t layer, int state, double time, const AnimatorTransition* via);
  bool Advance(size_t layer, double dt, uint64_t bindSerial, bool wasActive);
  bool Interrupted(size_t layer, uint64_t layerSerial, uint64_t bindSerial, bool wasActive) const;
  AnimatorStateInfo Info(size_t layer, int state, double time) const;
  float EffectiveWeight(size_t layer) const;
  void ApplyPose();
  bool ResolveBinding(Binding& b);

  std::shared_ptr<AnimatorController> bound_;
  uint64_t bindSerial_ = 0;
  AnimatorParameters params_;
  std::vector<float> weights_;
  std::vector<LayerRun> layers_;
  std::vector<Binding> bindings_;
  std::vector<PoseValue> pose_;
  // Runs replaced by a rebind from inside a callback, freed at the next outermost evaluation.
  std::vector<std::vector<LayerRun>> retired_;
  int evaluating_ = 0;
  bool restartOnEnable_ = false;
  mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
