#pragma once
// Asynchronous web GET: each request runs on a worker thread of its own; its result reaches
// its operation on the main loop, in the frame's first step (this service is a system, and
// its BeginFrame hands over every result finished since the last frame). A routine that
// awaits `WaitFor(op)` therefore resumes, on the main thread, in the routine pass of the
// first frame that begins after the request ended.
//
//   engine::WebRequestOp op = engine.Service<engine::WebRequests>().Get("https://example.org/x");
//   co_await engine::WaitFor(op);
//   if (op->isSuccess) Use(op->body);
//
// Only http and https addresses are fetched (redirects too: at most 3, http and https only).
// Main thread only, apart from the workers, which touch nothing but their own transfer.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Routine.h"
#include "engine/System.h"

namespace engine {

class Engine;

/// A GET. Everything is set at once, on the main thread, when `isDone` becomes true.
struct WebRequestOperation : AsyncOperation {
  /// True only for a completed request with a 2xx status.
  bool isSuccess = false;
  /// The HTTP status, 0 when no answer came.
  long status = 0;
  /// The answer's body (for any status, kept for error pages); empty when the transfer
  /// failed. Capped at `WebRequests::kMaxBodyBytes`: a larger answer fails.
  std::string body;
  /// Empty on success; otherwise "time-out", "HTTP status 404", "cancelled", curl's own
  /// message, and so on.
  std::string error;
};
using WebRequestOp = std::shared_ptr<WebRequestOperation>;

class WebRequests final : public System {
 public:
  static constexpr size_t kMaxBodyBytes = 1024 * 1024;
  static constexpr float kDefaultTimeoutSeconds = 10;

  explicit WebRequests(Engine& engine);
  /// Cancels the requests in flight and waits for their workers, which notice within about a
  /// second (never later than their time-outs). Their operations end as failures
  /// ("cancelled"); nothing reaches them afterwards.
  ~WebRequests() override;
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  /// Starts a GET of `url`, given up after `timeoutSeconds` in all (a time-out that is not a
  /// positive number is the default, with a warning; at most an hour). An address that is not
  /// http or https fails at once: the operation is done on return, with a warning logged.
  WebRequestOp Get(std::string url, float timeoutSeconds = kDefaultTimeoutSeconds);
  /// Requests whose operations are not done yet.
  int InFlight() const { return static_cast<int>(pending_.size()); }

  /// Hands finished results to their operations (frame step 1).
  void BeginFrame() override;

 private:
  struct Shared;
  struct Pending;

  Engine& engine_;
  std::unique_ptr<Shared> shared_;
  std::unordered_map<uint64_t, std::unique_ptr<Pending>> pending_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
