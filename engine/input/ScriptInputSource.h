#pragma once
// Feeds a parsed input script (InputScript.h) to the Input service at its times:
//
//   auto parsed = engine::LoadInputScript(path);
//   if (!parsed.Ok()) { ... parsed.ErrorText() ... }
//   engine.Service<engine::Input>().AddSource(
//       std::make_unique<engine::ScriptInputSource>(engine, std::move(parsed.events)));
//
// An event is fed in the first frame whose unscaled time (seconds since the engine started,
// plus `startTime`'s offset) has reached its time. Object actions find the object by path
// (the first name is looked up among root objects, then among all objects; the rest are
// children) and press at its screen point: the centre of its rectangle for an interface
// element, else its position seen through the main camera. When that fails (no such object,
// inactive, no main camera, behind the camera) the event is logged as an error and skipped.

#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

namespace engine {

class Engine;
class Object;

class ScriptInputSource : public InputSource {
 public:
  /// `startTime`: seconds of unscaled time added to every event's time.
  ScriptInputSource(Engine& engine, std::vector<InputScriptEvent> events, double startTime = 0);

  void Poll(Input& input, double unscaledTime) override;

  /// Every event has been fed.
  bool Finished() const { return next_ >= events_.size(); }
  size_t Delivered() const { return next_; }

  /// The object a script path names, or null (see the header comment).
  static Object* FindByPath(Engine& engine, std::string_view path);

 private:
  void Deliver(Input& input, const InputScriptEvent& e);

  Engine& engine_;
  std::vector<InputScriptEvent> events_;
  double startTime_;
  size_t next_ = 0;
};

}  // namespace engine
