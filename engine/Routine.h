#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the engine's frame.
//
//   engine::Routine Blink(Light* l) {          // parameters by value: references dangle
//     co_await engine::WaitSeconds(0.5f);      // scaled time; stops while the time scale is 0
//     co_await engine::WaitRealSeconds(1);     // unscaled
//     co_await engine::NextFrame();
//     co_await engine::NextFixedStep();
//     auto ready = [l] { return l->IsOn(); };  // name a capturing lambda before awaiting it
//     co_await engine::WaitUntil(ready);
//     co_await Child();                        // runs inline; resumes here when it ends
//   }
//   StartRoutine(Blink(light));
//
// A routine runs at once up to its first wait. Waits end no earlier than the next frame.
// Scaled, real, frame, condition and async waits resume in the frame's routine pass; a fixed
// step wait resumes right after the next physics step. A routine ends with its component.
//
// g++ 12 mis-compiles a few coroutine forms: await a named local (never a capturing lambda
// temporary, a braced initialiser or an initializer_list), and take parameters by value.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Engine;
class Component;
struct RoutineTask;

/// Progress of something that finishes later (a scene load, a web request).
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  /// For scene loads: the new scene replaces the old one only once this is true.
  bool allowSceneActivation = true;
};
using AsyncOp = std::shared_ptr<AsyncOperation>;

class Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<promise_type> parent;
    bool startingInline = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine from another starts it inline and resumes the caller when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle caller);
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

/// Identifies a started routine; stopping an ended one does nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

enum class WaitKind { None, Immediate, ScaledTime, RealTime, Frame, FixedStep, Condition, Async };

struct RoutineTask {
  uint64_t id = 0;
  OwnerToken owner;
  const Component* ownerComponent = nullptr;
  Routine::Handle root;
  Routine::Handle leaf;  // the innermost coroutine, which the next resume continues
  WaitKind wait = WaitKind::None;
  double until = 0;
  int64_t suspendFrame = 0;
  int64_t suspendFixedStep = 0;
  std::function<bool()> condition;
  AsyncOp async;
  bool running = false;
  bool finished = false;
  bool cancelled = false;
  class RoutineScheduler* scheduler = nullptr;
};

// Awaitables. Use them only inside an engine::Routine.
struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitRealSeconds {
  float seconds;
  explicit WaitRealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitFor {
  AsyncOp operation;
  explicit WaitFor(AsyncOp op) : operation(std::move(op)) {}
  bool await_ready() const noexcept { return !operation || operation->isDone; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Owns and resumes the routines of one engine.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(const Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopOwner(const Component* owner);
  /// Ends every routine, ownerless ones included (the engine's teardown, while the services
  /// that their frames' destructors may use still exist).
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  /// The frame's routine pass: scaled, real, frame, condition and async waits.
  void ResumeFrameWaits();
  /// After each physics step: fixed-step waits.
  void ResumeFixedStepWaits();

  Engine& GetEngine() const { return engine_; }

 private:
  friend struct Routine::promise_type;
  void Run(RoutineTask& task);
  void Retire(RoutineTask& task);
  void Compact();
  bool Ready(const RoutineTask& t) const;

  Engine& engine_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
