/*
 * Plays an animator controller on an object: an update steps the layers' state machines, fires
 * clip events and behaviour callbacks, then writes the mixed pose to the transforms. `Bind` first
 * turns names in the controller into indexes and per-animator run data, and `EnsureBound` repeats
 * that when the controller pointer has changed. `Evaluate` calls `StepLayer` for the layers, which
 * may enter a new state and then calls `Advance`; `ApplyPose` comes last. Callbacks are game code
 * that may play, rebind or switch off in the middle, so a bind serial and a serial per layer tell
 * the running code when to stop.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorBehaviourRegistry.h"

namespace engine {

namespace {

// A clip far shorter than a frame would otherwise fire its events thousands of times in one
// update; past this many passes per update the older passes are skipped (and logged).
constexpr int64_t kMaxPassesPerUpdate = 1000;
// `SetLayerWeight` accepts indexes 0 to 31; the bound keeps a stray index from growing `weights_`
// without limit.
constexpr int kMaxLayers = 32;

// Negative, NaN and infinite values become 0, so lengths, speeds and durations need no further
// checks. A negative speed therefore stands still and does not play backwards.
double Positive(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

double ClipLength(const AnimationClip& clip) { return Positive(clip.length); }

// Counts passes and does not wrap: 5 seconds into a 2 second clip is 2.5, looping or not. A clip
// of length 0 reads 0 on entry and 1 once time has passed, so an exit time of 1 can still be
// reached.
double Normalized(const AnimatorState& s, double time) {
  const double len = ClipLength(s.clip);
  if (len > 0) return time / len;
  return time > 0 ? 1.0 : 0.0;
}

// The time to sample the pose at. At 5 seconds a 2 second clip gives 1 when it loops and holds at
// 2 when it does not.
float ClipTime(const AnimationClip& clip, double time) {
  const double len = ClipLength(clip);
  if (len <= 0) return 0;
  if (clip.loop) return static_cast<float>(std::fmod(time, len));
  return static_cast<float>(std::min(time, len));
}

}  // namespace

Animator::Animator() : weights_{1.0f} {}
Animator::~Animator() = default;

void Animator::Fields(FieldVisitor& v) {
  v.Field("controller", controller);
  v.Field("speed", speed);
  v.Enum("updateMode", updateMode);
}

void Animator::Awake() { EnsureBound(); }

// Clearing the state makes the next update enter the default state from the start, without an
// `OnStateExit` for the old one. Parameters and layer weights are kept. Raising the serial stops a
// callback loop that is still running for the layer.
void Animator::OnEnable() {
  if (!restartOnEnable_) return;
  restartOnEnable_ = false;
  for (auto& run : layers_) {
    run.state = -1;
    run.prevState = -1;
    ++run.serial;
  }
}

void Animator::OnDisable() {
  // Still enabled here means the object went inactive (or is being destroyed), not a switch-off.
  if (Enabled()) restartOnEnable_ = true;
}

void Animator::Update() {
  Evaluate(updateMode == UpdateMode::UnscaledTime ? Time().unscaledDeltaTime : Time().deltaTime);
}

// Binds even when the controller is the same one, so the call restarts the layers.
void Animator::SetController(std::shared_ptr<AnimatorController> c) {
  controller = std::move(c);
  Bind();
}

void Animator::Rebind() { Bind(); }

// Compares pointers only. A controller edited in place is not noticed here and needs `Rebind`.
void Animator::EnsureBound() {
  if (controller != bound_) Bind();
}

namespace {
// What an animator warns of lies in its controller and its object's content, which every copy
// of a template shares: a run says each such text once, not once per copy.
struct AnimatorWarningsSaid {
  std::unordered_set<std::string> texts;
};
}  // namespace

// Two filters: the key limits this animator, the finished line limits the whole engine. The line
// holds the object's name, so copies with different names still warn separately.
void Animator::WarnOnce(const std::string& key, const std::string& text) const {
  if (!warned_.insert(key).second) return;
  std::string line = "Animator on '" + GetObject().Name() + "': " + text;
  auto& said = GetEngine().Service<AnimatorWarningsSaid>().texts;
  if (!said.insert(line).second) return;
  Log().Warning(line);
}

// --- Binding ---------------------------------------------------------------------------------

void Animator::Bind() {
  // A behaviour may rebind from inside its own callback; keep the old runs alive until the
  // outermost evaluation is over.
  if (!layers_.empty()) retired_.push_back(std::move(layers_));
  layers_.clear();
  bindings_.clear();
  pose_.clear();
  bound_ = controller;
  // Raised even for a null controller, so that an evaluation further up the call stack sees that
  // its layer indexes no longer apply.
  ++bindSerial_;
  if (!bound_) return;
  AnimatorController& c = *bound_;

  params_.Declare(c.parameters, Warner());

  // Weights set before the bind are replaced by the controller's defaults. One entry remains even
  // for a controller without layers, because the next line writes index 0.
  weights_.assign(std::max<size_t>(1, c.layers.size()), 0.0f);
  weights_[0] = 1;
  for (size_t i = 1; i < c.layers.size(); ++i) {
    const float w = c.layers[i].defaultWeight;
    weights_[i] = std::isfinite(w) ? math::Clamp01(w) : 0.0f;
  }

  // Sort clip data once (idempotent, so sharing the controller is harmless), collect the
  // distinct (path, property) pairs the clips animate.
  std::vector<std::vector<std::vector<int>>> trackBinding(c.layers.size());
  // First pass: `trackBinding[layer][state][track]` holds the index of the binding each track
  // drives. The reverse tables need the final number of bindings, so they are filled in a second
  // pass below.
  for (size_t li = 0; li < c.layers.size(); ++li) {
    auto& layer = c.layers[li];
    trackBinding[li].resize(layer.states.size());
    for (size_t si = 0; si < layer.states.size(); ++si) {
      AnimatorState& s = layer.states[si];
      AnimationClip& clip = s.clip;
      // `Advance` fires events in list order, so the sort gives time order, and being stable it
      // keeps events with equal times in the order they were listed.
      std::stable_sort(clip.events.begin(), clip.events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
      const double len = ClipLength(clip);
      for (const auto& e : clip.events) {
        // Written as a negated range test so that a NaN time, which fails both comparisons, is
        // warned of too.
        if (!(e.time >= 0 && e.time <= len)) {
          WarnOnce("event-time:" + s.name + ":" + e.functionName,
                   "event '" + e.functionName + "' of state '" + s.name + "' lies outside its clip; it fires at the nearest end");
        }
      }
      if (clip.loop && len <= 0) WarnOnce("loop-zero:" + s.name, "state '" + s.name + "' loops a clip of length 0; it plays once");
      for (auto& track : clip.tracks) {
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
        // Tracks for the same property of the same child share one binding across states and
        // layers, which is what lets `ApplyPose` mix them. Position and rotation of "Hips" are two
        // bindings.
        int index = -1;
        for (size_t b = 0; b < bindings_.size(); ++b) {
          if (bindings_[b].path == track.path && bindings_[b].property == track.property) index = static_cast<int>(b);
        }
        if (index < 0) {
          Binding made;
          made.path = track.path;
          made.property = track.property;
          index = static_cast<int>(bindings_.size());
          bindings_.push_back(std::move(made));
        }
        trackBinding[li][si].push_back(index);
      }
    }
  }
  pose_.resize(bindings_.size());

  AnimatorBehaviourRegistry& registry = GetEngine().Service<AnimatorBehaviourRegistry>();
  layers_.resize(c.layers.size());
  for (size_t li = 0; li < c.layers.size(); ++li) {
    const auto& layer = c.layers[li];
    LayerRun& run = layers_[li];
    run.states.resize(layer.states.size());
    // An unknown destination is stored as -1 and not dropped: the target lists must stay parallel
    // to the transition lists, since `FindTransition` reads both with one index.
    auto resolve = [&](const AnimatorTransition& t, const std::string& from) {
      const int dest = c.FindState(static_cast<int>(li), t.destination);
      if (dest < 0) {
        WarnOnce("dest:" + layer.name + ":" + t.destination,
                 "transition from '" + from + "' to unknown state '" + t.destination + "' in layer '" + layer.name + "' is ignored");
      }
      return dest;
    };
    for (const auto& t : layer.anyStateTransitions) run.anyTargets.push_back(resolve(t, "any state"));
    for (size_t si = 0; si < layer.states.size(); ++si) {
      const AnimatorState& s = layer.states[si];
      StateRun& sr = run.states[si];
      // Maps a binding to this state's track, with -1 where the clip does not animate it. If a
      // clip has two tracks for one binding, the later track wins.
      sr.trackForBinding.assign(bindings_.size(), -1);
      for (size_t ti = 0; ti < trackBinding[li][si].size(); ++ti) sr.trackForBinding[static_cast<size_t>(trackBinding[li][si][ti])] = static_cast<int>(ti);
      for (const auto& t : s.transitions) sr.targets.push_back(resolve(t, s.name));
      for (const auto& name : s.behaviours) {
        // Behaviours are created per state and per animator, so data they hold is not shared
        // through the controller. A rebind creates new ones.
        auto made = registry.Create(name);
        if (made) {
          sr.behaviours.push_back(std::move(made));
        } else {
          WarnOnce("behaviour:" + name, "state behaviour type '" + name + "' is not registered; state '" + s.name + "' plays without it");
        }
      }
    }
  }
}

// --- Parameters ------------------------------------------------------------------------------

AnimatorParameters::Warn Animator::Warner() const {
  return [this](const std::string& key, const std::string& text) { WarnOnce(key, text); };
}

AnimatorParameters::Param& Animator::WriteParam(const std::string& name, AnimatorParameterType type) {
  // Binding first means that a controller assigned just before the call has its parameters
  // declared before the value is written.
  EnsureBound();
  return params_.Write(name, type, bound_ != nullptr, Warner());
}

// Does not bind, so after a new controller is assigned the getters still see the old parameters
// until the next write or update. A null result makes them return 0 or false.
const AnimatorParameters::Param* Animator::ReadParam(const std::string& name) const {
  const AnimatorParameters::Param* p = params_.Find(name);
  if (!p && bound_) WarnOnce("missing:" + name, "parameter '" + name + "' is not in its controller");
  return p;
}

void Animator::SetFloat(const std::string& name, float value) {
  AnimatorParameters::Assign(WriteParam(name, AnimatorParameterType::Float), value);
}
void Animator::SetInteger(const std::string& name, int value) {
  AnimatorParameters::Assign(WriteParam(name, AnimatorParameterType::Int), value);
}
void Animator::SetBool(const std::string& name, bool value) {
  AnimatorParameters::Assign(WriteParam(name, AnimatorParameterType::Bool), value ? 1 : 0);
}
// The trigger stays set until a transition that tests it is taken or `ResetTrigger` is called; an
// update alone does not clear it.
void Animator::SetTrigger(const std::string& name) { AnimatorParameters::Assign(WriteParam(name, AnimatorParameterType::Trigger), 1); }
void Animator::ResetTrigger(const std::string& name) { AnimatorParameters::Assign(WriteParam(name, AnimatorParameterType::Trigger), 0); }

float Animator::GetFloat(const std::string& name) const {
  const auto* p = ReadParam(name);
  return p ? static_cast<float>(AnimatorParameters::Read(*p)) : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
  const auto* p = ReadParam(name);
  return p ? AnimatorParameters::SafeInt(AnimatorParameters::Read(*p)) : 0;
}
bool Animator::GetBool(const std::string& name) const {
  const auto* p = ReadParam(name);
  return p && AnimatorParameters::Read(*p) != 0;
}

// --- Layers ----------------------------------------------------------------------------------

void Animator::SetLayerWeight(int layer, float weight) {
  EnsureBound();
  if (layer < 0 || layer >= kMaxLayers) {
    WarnOnce("layer:" + std::to_string(layer), "layer " + std::to_string(layer) + " is out of range; its weight is ignored");
    return;
  }
  // A weight for a layer the controller lacks is still stored, until the next bind replaces the
  // list. Growing from one entry to reach layer 3 gives layers 1 and 2 a weight of 0.
  if (layer >= LayerCount()) {
    if (bound_) WarnOnce("layer:" + std::to_string(layer), "its controller has no layer " + std::to_string(layer));
    weights_.resize(static_cast<size_t>(layer) + 1, 0.0f);
  }
  weights_[static_cast<size_t>(layer)] = std::isfinite(weight) ? math::Clamp01(weight) : 0.0f;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0;
  return weights_[static_cast<size_t>(layer)];
}

int Animator::GetLayerIndex(const std::string& name) const { return bound_ ? bound_->FindLayer(name) : -1; }

// Layer 0 is the base and counts in full, whatever weight is stored for it. The others use their
// stored weight.
float Animator::EffectiveWeight(size_t layer) const {
  if (layer == 0) return 1;
  return layer < weights_.size() ? weights_[layer] : 0.0f;
}

// --- States ----------------------------------------------------------------------------------

AnimatorStateInfo Animator::Info(size_t layer, int state, double time) const {
  AnimatorStateInfo info;
  // Bad indexes give a default info, so callers need not check them first.
  if (!bound_ || layer >= bound_->layers.size() || state < 0) return info;
  const auto& states = bound_->layers[layer].states;
  if (static_cast<size_t>(state) >= states.size()) return info;
  const AnimatorState& s = states[static_cast<size_t>(state)];
  info.name = s.name;
  info.time = static_cast<float>(time);
  info.normalizedTime = static_cast<float>(Normalized(s, time));
  info.length = static_cast<float>(ClipLength(s.clip));
  info.loop = s.clip.loop;
  return info;
}

namespace {
// An unknown default state falls back to the first state; -1 is returned only for a layer without
// states.
int DefaultState(const AnimatorController& c, size_t layer) {
  const auto& l = c.layers[layer];
  if (l.states.empty()) return -1;
  const int s = c.FindState(static_cast<int>(layer), l.defaultState);
  return s < 0 ? 0 : s;
}
}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!bound_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  // Before its first update a layer reports the state it is about to play.
  if (run.state < 0) return Info(static_cast<size_t>(layer), DefaultState(*bound_, static_cast<size_t>(layer)), 0);
  return Info(static_cast<size_t>(layer), run.state, run.time);
}

// `prevState` is set only while a blend runs, so a transition with no duration never shows up
// here.
bool Animator::IsInTransition(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return false;
  return layers_[static_cast<size_t>(layer)].prevState >= 0;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  EnsureBound();
  if (!bound_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) {
    WarnOnce("play-layer:" + std::to_string(layer), "Play('" + stateName + "') on missing layer " + std::to_string(layer));
    return;
  }
  const int s = bound_->FindState(layer, stateName);
  if (s < 0) {
    WarnOnce("play:" + stateName, "Play of unknown state '" + stateName + "'");
    return;
  }
  const AnimatorState& st = bound_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(s)];
  const double n = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0.0;
  // Without a transition this is a hard cut: it ends a running blend and consumes no triggers. A
  // `normalizedTime` of 0.5 in a 2 second clip starts at 1 second. Playing the current state again
  // restarts it, and the exit and enter callbacks run inside this call.
  EnterState(static_cast<size_t>(layer), s, n * ClipLength(st.clip), nullptr);
}

// --- Evaluation ------------------------------------------------------------------------------

void Animator::Evaluate(float seconds) {
  EnsureBound();
  if (!bound_) return;
  // A callback may call `Evaluate` again. Only the outermost call may free the retired runs, as
  // outer calls still hold references into them.
  if (evaluating_ == 0) retired_.clear();
  ++evaluating_;
  // Holds the controller for the whole call, because `Advance` keeps references to its states
  // while handlers may replace it.
  const std::shared_ptr<AnimatorController> keep = bound_;
  const uint64_t bind = bindSerial_;
  // An animator that was already inactive can still be evaluated by a direct call; only going from
  // active to inactive during the call stops it.
  const bool wasActive = IsActiveAndEnabled();
  // With a speed of 0 the layers are still stepped, so transitions are taken and the pose is
  // written.
  const double dt = Positive(seconds) * Positive(speed);
  bool stopped = false;
  for (size_t li = 0; li < layers_.size() && !stopped; ++li) {
    if (!StepLayer(li, dt, bind, wasActive)) {
      // A handler that only redirected this layer (Play) leaves the other layers to run.
      stopped = bindSerial_ != bind || (wasActive && !IsActiveAndEnabled());
    }
  }
  // After a stop the pose is left as it was, since the layers may have been replaced and not yet
  // have entered a state.
  if (!stopped) ApplyPose();
  --evaluating_;
}

bool Animator::Interrupted(size_t layer, uint64_t layerSerial, uint64_t bindSerial, bool wasActive) const {
  // The bind serial must be tested first: after a rebind there may be fewer layers, and
  // `layers_[layer]` could be out of range.
  return bindSerial_ != bindSerial || layers_[layer].serial != layerSerial || (wasActive && !IsActiveAndEnabled());
}

// Takes at most one transition per update, and the state then current gets the full `dt`. Returns
// false when a callback cut the step short.
bool Animator::StepLayer(size_t layer, double dt, uint64_t bindSerial, bool wasActive) {
  if (bound_->layers[layer].states.empty()) return true;
  if (layers_[layer].state < 0) {
    EnterState(layer, DefaultState(*bound_, layer), 0, nullptr);
    if (bindSerial_ != bindSerial) return false;
  }
  int target = -1;
  if (const AnimatorTransition* t = FindTransition(layer, &target)) {
    const uint64_t before = layers_[layer].serial;
    EnterState(layer, target, 0, t);
    // `EnterState` raises the serial once itself. From 4 it should now be 5; a 6 means that a
    // callback inside it called `Play`, and this step must not advance that state.
    if (Interrupted(layer, before + 1, bindSerial, wasActive)) return false;
  }
  return Advance(layer, dt, bindSerial, wasActive);
}

// Only looks at parameters and never clears a trigger, so a transition whose other conditions fail
// does not use it up. A mode that does not suit the type, such as Equals on a float, leaves the
// switch and is warned of.
bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  const AnimatorParameters::Param* p = params_.Find(c.parameter);
  if (!p) {
    WarnOnce("cond:" + c.parameter, "a transition tests missing parameter '" + c.parameter + "'; it never holds");
    return false;
  }
  const bool flag = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      if (flag) return p->b;
      break;
    case AnimatorConditionMode::IfNot:
      if (flag) return !p->b;
      break;
    case AnimatorConditionMode::Greater:
      if (p->type == AnimatorParameterType::Int) return p->i > c.threshold;
      if (p->type == AnimatorParameterType::Float) return p->f > c.threshold;
      break;
    case AnimatorConditionMode::Less:
      if (p->type == AnimatorParameterType::Int) return p->i < c.threshold;
      if (p->type == AnimatorParameterType::Float) return p->f < c.threshold;
      break;
    case AnimatorConditionMode::Equals:
      if (p->type == AnimatorParameterType::Int) return p->i == AnimatorParameters::SafeInt(c.threshold);
      break;
    case AnimatorConditionMode::NotEqual:
      if (p->type == AnimatorParameterType::Int) return p->i != AnimatorParameters::SafeInt(c.threshold);
      break;
  }
  WarnOnce("cond-mode:" + c.parameter, "a transition tests " + std::string(AnimatorParameters::TypeName(p->type)) + " parameter '" + c.parameter +
                                           "' in a way its type does not support; it never holds");
  return false;
}

// Outside the looping case below, the exit time is compared with the total passes played. Time
// runs on past the end, so an exit time of 1.5 on a 2 second clip is reached at 3 seconds, and
// stays reached.
bool Animator::ExitReached(const LayerRun& run, const AnimatorState& s, const AnimatorTransition& t) const {
  if (!t.hasExitTime) return true;
  const double e = t.exitTime;
  if (s.clip.loop && ClipLength(s.clip) > 0 && e < 1) {
    // The exit point comes round on every pass: did the last advance cross one?
    if (!(run.lastN1 > run.lastN0)) return false;
    // Finds the first pass `k` whose exit point lies in the last advance. For exit 0.25 and an
    // advance from 1.1 to 1.3, floor(0.85) + 1 is 1, and 1.25 is within 1.3. From 1.3 to 1.5 it
    // gives 2, and 2.25 is not reached. The inclusive form also counts a point exactly at the
    // start, for the first advance after entry.
    double k = run.lastInclusive ? std::ceil(run.lastN0 - e) : std::floor(run.lastN0 - e) + 1;
    if (k < 0) k = 0;
    // The small tolerance keeps rounding in the division from missing an exit point by a hair.
    return e + k <= run.lastN1 + 1e-9;
  }
  return Normalized(s, run.time) + 1e-9 >= e;
}

const AnimatorTransition* Animator::FindTransition(size_t layer, int* target) const {
  const AnimatorLayer& def = bound_->layers[layer];
  const LayerRun& run = layers_[layer];
  const AnimatorState& cur = def.states[static_cast<size_t>(run.state)];
  auto holds = [&](const AnimatorTransition& t) {
    if (!ExitReached(run, cur, t)) return false;
    for (const auto& c : t.conditions) {
      if (!ConditionHolds(c)) return false;
    }
    return true;
  };
  // List order is priority: the first transition that holds wins, and the any-state ones go before
  // the state's own. Their exit times are measured against the current state.
  for (size_t i = 0; i < def.anyStateTransitions.size(); ++i) {
    const int dest = run.anyTargets[i];
    const AnimatorTransition& t = def.anyStateTransitions[i];
    if (dest < 0 || (dest == run.state && !t.canTransitionToSelf)) continue;
    if (holds(t)) {
      *target = dest;
      return &t;
    }
  }
  const StateRun& sr = run.states[static_cast<size_t>(run.state)];
  for (size_t i = 0; i < cur.transitions.size(); ++i) {
    if (sr.targets[i] < 0) continue;
    if (holds(cur.transitions[i])) {
      *target = sr.targets[i];
      return &cur.transitions[i];
    }
  }
  return nullptr;
}

void Animator::EnterState(size_t layer, int state, double time, const AnimatorTransition* via) {
  LayerRun& run = layers_[layer];
  const int old = run.state;
  const double oldTime = run.time;
  if (via) {
    // Only the transition actually taken consumes its triggers, and only those tested with If.
    // This is done before the callbacks, so a trigger that a callback sets again survives.
    for (const auto& c : via->conditions) {
      AnimatorParameters::Param* p = params_.Find(c.parameter);
      if (c.mode == AnimatorConditionMode::If && p && p->type == AnimatorParameterType::Trigger) p->b = false;
    }
  }
  const double blend = via ? Positive(via->duration) : 0;
  // Only one earlier state is kept. A transition taken during a blend fades from the current state
  // alone and drops the older one.
  if (blend > 0 && old >= 0) {
    run.prevState = old;
    run.prevTime = oldTime;
    run.blendElapsed = 0;
    run.blendDuration = blend;
  } else {
    run.prevState = -1;
  }
  const AnimatorState& s = bound_->layers[layer].states[static_cast<size_t>(state)];
  run.state = state;
  run.time = time;
  // Lets the first advance fire an event that sits exactly on the start time, such as one at 0.
  run.inclusiveStart = true;
  // Equal ends mean that nothing has been crossed yet, so a looping state's exit time below 1 has
  // to wait for the next advance.
  run.lastN0 = run.lastN1 = Normalized(s, time);
  run.lastInclusive = false;
  const uint64_t serial = ++run.serial;

  // Behaviour callbacks are game code: after each one, stop if it redirected this layer or
  // rebound the animator (the runs may be gone then; `retired_` keeps them alive).
  const uint64_t bind = bindSerial_;
  // The run already describes the new state here, so the old state's info is built from the saved
  // time. A transition from a state to itself gets both exit and enter callbacks.
  if (old >= 0) {
    const AnimatorStateInfo info = Info(layer, old, oldTime);
    auto& list = run.states[static_cast<size_t>(old)].behaviours;
    for (size_t i = 0; i < list.size(); ++i) {
      list[i]->OnStateExit(*this, info, static_cast<int>(layer));
      if (bindSerial_ != bind || layers_[layer].serial != serial) return;
    }
  }
  const AnimatorStateInfo info = Info(layer, state, time);
  auto& list = run.states[static_cast<size_t>(state)].behaviours;
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->OnStateEnter(*this, info, static_cast<int>(layer));
    if (bindSerial_ != bind || layers_[layer].serial != serial) return;
  }
}

bool Animator::Advance(size_t layer, double dt, uint64_t bindSerial, bool wasActive) {
  LayerRun& run = layers_[layer];
  const AnimatorLayer& def = bound_->layers[layer];
  const AnimatorState& s = def.states[static_cast<size_t>(run.state)];
  // The state fading out keeps moving at its own speed but fires no events and gets no updates.
  // The blend itself runs on `dt`, so state speeds do not change its duration.
  if (run.prevState >= 0) {
    run.prevTime += dt * Positive(def.states[static_cast<size_t>(run.prevState)].speed);
    run.blendElapsed += dt;
    if (run.blendElapsed >= run.blendDuration) run.prevState = -1;
  }
  const double step = dt * Positive(s.speed);
  // A state that stands still fires no events and calls no `OnStateUpdate`. `inclusiveStart` stays
  // set, so an event at the start time is not lost.
  if (step <= 0) return true;
  const double t0 = run.time;
  const double t1 = t0 + step;
  const bool inclusive = run.inclusiveStart;
  // Stored before handlers run, so that they read the new time and a `Play` from a handler is not
  // overwritten afterwards.
  run.time = t1;
  run.inclusiveStart = false;
  run.lastN0 = Normalized(s, t0);
  run.lastN1 = Normalized(s, t1);
  run.lastInclusive = inclusive;
  const uint64_t serial = run.serial;

  // A layer of weight 0 sends no clip events, but its state still advances and its behaviours are
  // still updated.
  if (EffectiveWeight(layer) > 0 && !s.clip.events.empty()) {
    const double len = ClipLength(s.clip);
    const bool loop = s.clip.loop && len > 0;
    int64_t kMin = 0, kMax = 0;
    if (loop) {
      // The passes this step touches. In a looping 2 second clip a step from 1.5 to 2.5 covers
      // passes 0 and 1, so an event at 0.25 is placed at 0.25 and at 2.25, and only the second
      // fires.
      kMin = static_cast<int64_t>(std::floor(t0 / len));
      kMax = static_cast<int64_t>(std::floor(t1 / len));
      if (kMax - kMin > kMaxPassesPerUpdate) {
        WarnOnce("passes:" + s.name, "state '" + s.name + "' passed its clip too many times in one update; older passes are skipped");
        kMin = kMax - kMaxPassesPerUpdate;
      }
    }
    for (int64_t k = kMin; k <= kMax; ++k) {
      for (size_t i = 0; i < s.clip.events.size(); ++i) {
        const double e = std::clamp(static_cast<double>(std::isfinite(s.clip.events[i].time) ? s.clip.events[i].time : 0.0f), 0.0, len);
        const double at = static_cast<double>(k) * len + e;
        // The window leaves out its start and includes its end. One step's end is the next step's
        // start, so an event on the border fires once.
        if (!((at > t0 || (inclusive && at >= t0)) && at <= t1)) continue;
        const AnimationEvent event = s.clip.events[i];  // a handler may change the controller
        SendAnimationEvent(event);
        // Must follow each handler directly: after a redirect or rebind, going on would fire the
        // old state's remaining events.
        if (Interrupted(layer, serial, bindSerial, wasActive)) return false;
      }
    }
  }

  if (layers_[layer].states[static_cast<size_t>(run.state)].behaviours.empty()) return true;
  const AnimatorStateInfo info = Info(layer, run.state, run.time);
  auto& list = layers_[layer].states[static_cast<size_t>(run.state)].behaviours;
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->OnStateUpdate(*this, info, static_cast<int>(layer));
    if (Interrupted(layer, serial, bindSerial, wasActive)) return false;
  }
  return true;
}

bool Animator::SendAnimationEvent(const AnimationEvent& event) {
  bool handled = false;
  for (Component* c : GetObject().GetComponents<Component>()) {
    if (!c->IsAlive()) continue;
    // The call stands left of `||` so that later receivers still get an event that is already
    // handled; swapped, the test would skip them. An earlier handler may have destroyed a
    // component further on, hence the alive check at each step.
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(c)) handled = r->OnAnimationEvent(event) || handled;
  }
  if (!handled) WarnOnce("event:" + event.functionName, "no component handled animation event '" + event.functionName + "'");
  return handled;
}

// --- Pose ------------------------------------------------------------------------------------

bool Animator::ResolveBinding(Binding& b) {
  // Looked up on first use. A missing child is not remembered as missing, so one added later is
  // found on a following update.
  if (b.target) return true;
  Transform* t = b.path.empty() ? &GetTransform() : GetTransform().Find(b.path);
  if (!t) {
    WarnOnce("path:" + b.path, "no child '" + b.path + "' to animate");
    return false;
  }
  b.target = &t->GetObject();
  // Rest values are read before this binding's first write, so they hold the transform's own pose
  // and not an animated one.
  b.restVector = b.property == AnimationProperty::LocalScale ? t->LocalScale() : t->LocalPosition();
  b.restRotation = t->LocalRotation();
  return true;
}

// Works in two phases: the layers are mixed into `pose_`, lowest first, and then each result is
// written once, so no transform ever shows a half-mixed value.
void Animator::ApplyPose() {
  if (bindings_.empty()) return;
  for (auto& p : pose_) p.has = false;
  for (size_t li = 0; li < layers_.size(); ++li) {
    const float w = EffectiveWeight(li);
    const LayerRun& run = layers_[li];
    if (w <= 0 || run.state < 0) continue;
    const AnimatorLayer& def = bound_->layers[li];
    const AnimatorState& cur = def.states[static_cast<size_t>(run.state)];
    const StateRun& cr = run.states[static_cast<size_t>(run.state)];
    const float ct = ClipTime(cur.clip, run.time);
    const AnimatorState* prev = run.prevState >= 0 ? &def.states[static_cast<size_t>(run.prevState)] : nullptr;
    const StateRun* pr = prev ? &run.states[static_cast<size_t>(run.prevState)] : nullptr;
    const float pt = prev ? ClipTime(prev->clip, run.prevTime) : 0;
    // 0.1 seconds into a 0.4 second blend gives 0.25, a quarter of the way to the new state. With
    // no blend running the current state counts in full.
    const float blend = prev && run.blendDuration > 0 ? math::Clamp01(static_cast<float>(run.blendElapsed / run.blendDuration)) : 1;
    for (size_t b = 0; b < bindings_.size(); ++b) {
      const int ci = cr.trackForBinding[b];
      const int pi = pr ? pr->trackForBinding[b] : -1;
      // A property that neither state animates is not touched, so it keeps its last value and
      // other code may set it.
      if (ci < 0 && pi < 0) continue;
      Binding& bd = bindings_[b];
      if (!ResolveBinding(bd)) continue;
      PoseValue& out = pose_[b];
      // The first layer to reach a binding mixes over the rest pose, later layers over what the
      // lower ones left.
      if (!out.has) {
        out.v = bd.restVector;
        out.q = bd.restRotation;
        out.has = true;
      }
      if (bd.property == AnimationProperty::LocalRotation) {
        // A state without a track for this binding stands in with the rest rotation, so a blend
        // fades to or from rest.
        const Quat c = ci >= 0 ? cur.clip.tracks[static_cast<size_t>(ci)].SampleRotation(ct) : bd.restRotation;
        const Quat p = pi >= 0 ? prev->clip.tracks[static_cast<size_t>(pi)].SampleRotation(pt) : bd.restRotation;
        const Quat v = pr ? Quat::Slerp(p, c, blend) : c;
        out.q = w >= 1 ? v : Quat::Slerp(out.q, v, w);
      } else {
        const Vec3 c = ci >= 0 ? cur.clip.tracks[static_cast<size_t>(ci)].SampleVector(ct) : bd.restVector;
        const Vec3 p = pi >= 0 ? prev->clip.tracks[static_cast<size_t>(pi)].SampleVector(pt) : bd.restVector;
        const Vec3 v = pr ? Vec3::Lerp(p, c, blend) : c;
        // If the lower layers gave 2 and this one gives 4, a weight of 0.5 leaves 3. A full weight
        // replaces them.
        out.v = w >= 1 ? v : Vec3::Lerp(out.v, v, w);
      }
    }
  }
  for (size_t b = 0; b < bindings_.size(); ++b) {
    if (!pose_[b].has) continue;
    Object* o = bindings_[b].target.Get();
    // The target may have gone since it was resolved.
    if (!o) continue;
    Transform& t = o->GetTransform();
    switch (bindings_[b].property) {
      case AnimationProperty::LocalPosition: t.SetLocalPosition(pose_[b].v); break;
      case AnimationProperty::LocalRotation: t.SetLocalRotation(pose_[b].q); break;
      case AnimationProperty::LocalScale: t.SetLocalScale(pose_[b].v); break;
    }
  }
}

}  // namespace engine
