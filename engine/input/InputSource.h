#pragma once
// Something that produces input events: a window backend, an input script. The Input
// service polls each source at the start of every frame.

namespace engine {

class Input;

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Feeds (Input::Feed) the events due by `unscaledTime`, seconds since the engine started.
  virtual void Poll(Input& input, double unscaledTime) = 0;
};

}  // namespace engine
