#pragma once
// Clips for the greybox look: a length, a loop flag, events at clip times and a few
// keyframed local poses of named child transforms, so robots and arms visibly move without
// skeletal art. Clips are plain records inside an animator controller (designer data).

#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Math.h"

namespace engine {

/// A call the animator makes on its object's components when a clip's time passes `time`
/// (see AnimationEventReceiver.h). The parameters are optional; handlers read the one they need.
struct AnimationEvent {
  /// Seconds into the clip, 0 … the clip's length (the animator clamps other values).
  float time = 0;
  /// The handler's name, as the receiving components know it ("WalkTime", "PlaySounds").
  std::string functionName;
  int intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;

  void Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("functionName", functionName);
    v.Field("intParameter", intParameter);
    v.Field("floatParameter", floatParameter);
    v.Field("stringParameter", stringParameter);
  }
};

/// Which local value of a transform a track drives.
enum class AnimationProperty { LocalPosition = 0, LocalRotation = 1, LocalScale = 2 };

/// One keyframe: a time and a value (local position, local Euler angles in degrees, or local scale).
struct AnimationKey {
  /// Seconds into the clip.
  float time = 0;
  Vec3 value;
  /// The rotation of `value` as Euler degrees, for rotation tracks (sampled every frame).
  KeptEuler rotation;

  Quat Rotation() const { return rotation.Of(value); }

  void Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("value", value);
  }
};

/// Keyframes of one property of one transform, linearly interpolated (rotations by slerp).
/// Before the first key the first value holds, after the last key the last value holds.
struct AnimationTrack {
  /// Path below the animator's object ("Hips", "Body/RightArm"); empty for the object itself.
  std::string path;
  AnimationProperty property = AnimationProperty::LocalRotation;
  /// Sorted by time (the animator sorts them when it binds a controller).
  std::vector<AnimationKey> keys;

  /// Position or scale at `time` seconds; zero when there are no keys.
  Vec3 SampleVector(float time) const;
  /// Rotation at `time` seconds (keys are Euler degrees); identity when there are no keys.
  Quat SampleRotation(float time) const;

  void Fields(FieldVisitor& v) {
    v.Field("path", path);
    v.Enum("property", property);
    v.Field("keys", keys);
  }
};

struct AnimationClip {
  std::string name;
  /// Seconds; a clip of length 0 is a still pose whose events fire once on entry.
  float length = 1;
  /// A looping clip starts over at its end (and fires its events again on every pass).
  bool loop = false;
  /// Sorted by time (the animator sorts them, stably, when it binds a controller).
  std::vector<AnimationEvent> events;
  std::vector<AnimationTrack> tracks;

  void Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("length", length);
    v.Field("loop", loop);
    v.Field("events", events);
    v.Field("tracks", tracks);
  }
};

}  // namespace engine
