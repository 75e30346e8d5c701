#include "engine/Routine.h"

#include <algorithm>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine {

// Resuming never nests through symmetric transfer: a child that ends hands its parent back
// to the scheduler's loop (g++ 12 does not turn that transfer into a tail call at -O0 or under
// the sanitizers, and long chains would overflow the stack).
void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  RoutineTask* task = p.task;
  if (!task) return;
  if (p.parent) {
    // Started inline and ended at once: the awaiting parent sees done() and carries on.
    if (p.startingInline) return;
    task->leaf = p.parent;
    task->wait = WaitKind::Immediate;
  } else {
    task->finished = true;
  }
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (task) {
    task->scheduler->GetEngine().Log().Error("routine ended by an exception: " + what);
    // The whole routine stops, its callers included: they would resume into a broken state.
    task->cancelled = true;
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle caller) {
  promise_type& p = handle_.promise();
  p.task = caller.promise().task;
  p.parent = caller;
  p.startingInline = true;
  handle_.resume();
  p.startingInline = false;
  // A child that threw stops its callers too: keep the caller suspended for retirement.
  if (p.task && p.task->cancelled) return true;
  // Ended at once: do not suspend the caller at all (no transfer, no stack growth).
  return !handle_.done();
}

namespace {
RoutineTask& TaskOf(Routine::Handle h) { return *h.promise().task; }
void Suspend(Routine::Handle h, WaitKind kind) {
  RoutineTask& t = TaskOf(h);
  t.leaf = h;
  t.wait = kind;
  const Time& time = t.scheduler->GetEngine().GetTime();
  t.suspendFrame = time.frameCount;
  t.suspendFixedStep = time.fixedStepCount;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::ScaledTime);
  RoutineTask& t = TaskOf(h);
  // A negative wait is a zero wait.
  t.until = t.scheduler->GetEngine().GetTime().time + std::max(0.0f, seconds);
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::RealTime);
  RoutineTask& t = TaskOf(h);
  t.until = t.scheduler->GetEngine().GetTime().unscaledTime + std::max(0.0f, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::Frame); }
void NextFixedStep::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::FixedStep); }
void WaitUntil::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::Condition);
  TaskOf(h).condition = condition;
}
void WaitFor::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::Async);
  TaskOf(h).async = operation;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& t : tasks_) {
    if (t->root) t->root.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->owner = OwnerToken(owner);
  task->ownerComponent = owner;
  task->root = h;
  task->leaf = h;
  task->scheduler = this;
  task->wait = WaitKind::Immediate;
  h.promise().task = task.get();
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  RoutineHandle handle{ref.id};
  Run(ref);
  return handle;
}

void RoutineScheduler::Run(RoutineTask& task) {
  task.running = true;
  while (task.wait == WaitKind::Immediate && !task.cancelled && !task.finished) {
    task.wait = WaitKind::None;
    task.leaf.resume();
  }
  task.running = false;
  if (task.finished || task.cancelled) Retire(task);
}

void RoutineScheduler::Retire(RoutineTask& task) {
  if (task.running) return;  // the loop in Run retires it once the resume returns
  if (task.root) {
    task.root.destroy();
    task.root = {};
  }
  task.cancelled = true;
  task.condition = nullptr;
  task.async.reset();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& t : tasks_) {
    if (t->id == handle.id && !t->cancelled) {
      t->cancelled = true;
      Retire(*t);
    }
  }
}

void RoutineScheduler::StopOwner(const Component* owner) {
  // Index loop: retiring may run destructors that stop other routines.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.ownerComponent == owner && !t.cancelled) {
      t.cancelled = true;
      Retire(t);
    }
  }
}

void RoutineScheduler::StopAll() {
  // Index loop: retiring may run destructors that start or stop routines.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (!t.cancelled) {
      t.cancelled = true;
      Retire(t);
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (auto& t : tasks_) {
    if (t->id == handle.id) return !t->cancelled && !t->finished;
  }
  return false;
}

size_t RoutineScheduler::Count() const {
  size_t n = 0;
  for (auto& t : tasks_) n += (!t->cancelled && !t->finished) ? 1 : 0;
  return n;
}

bool RoutineScheduler::Ready(const RoutineTask& t) const {
  const Time& time = engine_.GetTime();
  if (time.frameCount <= t.suspendFrame) return false;
  switch (t.wait) {
    case WaitKind::ScaledTime: return time.time >= t.until;
    case WaitKind::RealTime: return time.unscaledTime >= t.until;
    case WaitKind::Frame: return true;
    case WaitKind::Condition: return !t.condition || t.condition();
    case WaitKind::Async: return !t.async || t.async->isDone;
    default: return false;
  }
}

void RoutineScheduler::ResumeFrameWaits() {
  // Routines started during this pass ran already; only those present at its start resume.
  size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.cancelled || t.finished || t.running) continue;
    if (!t.owner.Alive()) {
      t.cancelled = true;
      Retire(t);
      continue;
    }
    if (!Ready(t)) continue;
    t.condition = nullptr;
    t.async.reset();
    t.wait = WaitKind::Immediate;
    Run(t);
  }
  Compact();
}

void RoutineScheduler::ResumeFixedStepWaits() {
  const int64_t step = engine_.GetTime().fixedStepCount;
  size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.cancelled || t.finished || t.running || t.wait != WaitKind::FixedStep) continue;
    if (!t.owner.Alive()) {
      t.cancelled = true;
      Retire(t);
      continue;
    }
    if (step <= t.suspendFixedStep) continue;
    t.wait = WaitKind::Immediate;
    Run(t);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return (t->cancelled || t->finished) && !t->running && !t->root; });
}

}  // namespace engine
