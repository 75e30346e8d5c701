// Web GETs against a local server: statuses, failures, delivery on the main loop, and an
// engine closed while a request is still out.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/net/WebRequests.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::LogLevel;
using engine::WebRequestOp;
using engine::WebRequests;
using namespace std::chrono_literals;

class LocalServer {
 public:
  LocalServer() {
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server_.Get("/created", [](const httplib::Request&, httplib::Response& res) {
      res.status = 201;
      res.set_content("made", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // No length announced: only the running count of received bytes can stop it.
    server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string chunk(64 * 1024, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // Answers only when the test lets it (or after a long while, so a broken test still ends).
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      ++slowArrived_;
      std::unique_lock<std::mutex> lock(mutex_);
      released_.wait_for(lock, 90s, [this] { return isReleased_; });
      res.set_content("late", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LocalServer() {
    Release();
    server_.stop();
    thread_.join();
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      isReleased_ = true;
    }
    released_.notify_all();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Port() const { return port_; }
  int SlowArrived() const { return slowArrived_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool isReleased_ = false;
  std::atomic<int> slowArrived_{0};
};

// Steps frames until `done` holds. The wall-clock limit only ends a hung test; no assertion
// depends on how long anything took.
bool StepUntil(Engine& e, const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    e.Step(1.0f / 60.0f);
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// A port with nothing listening: bound for a moment to learn a free number, then closed.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

class WebRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>();
    engine_->Log().SetCapture(true);
    engine_->Log().SetStderrLevel(LogLevel::Off);
  }
  WebRequests& Web() { return engine_->Service<WebRequests>(); }
  bool Finish(const WebRequestOp& op) {
    return StepUntil(*engine_, [&op] { return op->isDone; });
  }

  LocalServer server_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(WebRequestsTest, OutcomeFollowsTheAnswer) {
  struct Case {
    std::string path;
    bool isSuccess;
    long status;
    const char* body;
    const char* error;  // a part of the error text; "" for none
  };
  const Case cases[] = {
      {"/ok", true, 200, "hello", ""},
      {"/created", true, 201, "made", ""},
      {"/missing", false, 404, "no such page", "404"},
      {"/broken", false, 500, "", "500"},
      {"/moved", true, 200, "hello", ""},
      {"/to-file", false, 302, "", "rotocol"},
      {"/loop", false, 302, "", "edirect"},
      {"/endless", false, 200, "", "larger"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WebRequestOp op = Web().Get(server_.Url(c.path), 5);
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->isSuccess, c.isSuccess);
    EXPECT_EQ(op->status, c.status);
    EXPECT_EQ(op->body, c.body);
    if (*c.error) {
      EXPECT_NE(op->error.find(c.error), std::string::npos) << op->error;
    } else {
      EXPECT_EQ(op->error, "");
    }
    EXPECT_EQ(Web().InFlight(), 0);
  }
}

TEST_F(WebRequestsTest, TransferFailuresAreReportedAsSuch) {
  WebRequestOp late = Web().Get(server_.Url("/slow"), 0.2f);
  WebRequestOp refused = Web().Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5);
  EXPECT_EQ(Web().InFlight(), 2);
  ASSERT_TRUE(Finish(late));
  ASSERT_TRUE(Finish(refused));
  EXPECT_FALSE(late->isSuccess);
  EXPECT_EQ(late->error, "time-out");
  EXPECT_EQ(late->status, 0);
  EXPECT_FALSE(refused->isSuccess);
  EXPECT_EQ(refused->status, 0);
  EXPECT_FALSE(refused->error.empty());
  EXPECT_TRUE(engine_->Log().Contains("time-out", LogLevel::Warning));
}

TEST_F(WebRequestsTest, AddressesOtherThanHttpFailAtOnce) {
  const char* urls[] = {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "http://", "", "httpx://a",
                        "/ok", "javascript:alert(1)"};
  for (const char* url : urls) {
    SCOPED_TRACE(url);
    engine_->Log().ClearCaptured();
    WebRequestOp op = Web().Get(url);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->isSuccess);
    EXPECT_EQ(op->status, 0);
    EXPECT_FALSE(op->error.empty());
    EXPECT_EQ(Web().InFlight(), 0);
    EXPECT_TRUE(engine_->Log().Contains("http", LogLevel::Warning));
  }
  // The scheme is not case-sensitive.
  WebRequestOp upper = Web().Get("HTTP://127.0.0.1:" + std::to_string(server_.Port()) + "/ok");
  ASSERT_TRUE(Finish(upper));
  EXPECT_TRUE(upper->isSuccess);
}

TEST_F(WebRequestsTest, ResultsArriveOnlyInAFrame) {
  WebRequestOp op = Web().Get(server_.Url("/slow"));
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (server_.SlowArrived() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(2ms);
  server_.Release();
  // Give the worker every chance to finish; only a frame may hand its result over.
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(op->body.empty());
  EXPECT_EQ(Web().InFlight(), 1);
  ASSERT_TRUE(Finish(op));
  EXPECT_TRUE(op->isSuccess);
  EXPECT_EQ(op->body, "late");
  EXPECT_EQ(op->progress, 1);
}

class Fetcher : public Component {
  ENGINE_COMPONENT(Fetcher)
 public:
  std::thread::id resumedOn;
  std::string body;
  bool isResumed = false;
};

engine::Routine Fetch(Fetcher* f, WebRequestOp op) {
  co_await engine::WaitFor(op);
  f->resumedOn = std::this_thread::get_id();
  f->body = op->body;
  f->isResumed = true;
}

TEST_F(WebRequestsTest, AnAwaitingRoutineResumesOnTheMainThreadInTheDeliveringFrame) {
  auto* f = engine_->CreateObject("fetcher")->AddComponent<Fetcher>();
  WebRequestOp op = Web().Get(server_.Url("/ok"));
  f->StartRoutine(Fetch(f, op));
  EXPECT_FALSE(f->isResumed);
  ASSERT_TRUE(Finish(op));
  // The frame that handed the result over also ran the routine.
  EXPECT_TRUE(f->isResumed);
  EXPECT_EQ(f->resumedOn, std::this_thread::get_id());
  EXPECT_EQ(f->body, "hello");
}

TEST_F(WebRequestsTest, ClosingTheEngineWithRequestsOutIsClean) {
  WebRequestOp waiting = Web().Get(server_.Url("/slow"), 60);
  WebRequestOp unread = Web().Get(server_.Url("/ok"), 60);
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (server_.SlowArrived() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(2ms);
  // The slow answer never comes while the engine closes: closing must not wait for it (nor
  // for the 60 s time-out). Closed on a helper thread so that a close that hangs is reported,
  // then freed by releasing the server.
  std::promise<void> closed;
  std::future<void> isClosed = closed.get_future();
  std::thread closer([this, &closed] {
    engine_.reset();
    closed.set_value();
  });
  const bool closedWithoutTheServer = isClosed.wait_for(10s) == std::future_status::ready;
  server_.Release();
  closer.join();
  EXPECT_TRUE(closedWithoutTheServer) << "closing the engine waited for the server to answer";
  EXPECT_TRUE(waiting->isDone);
  EXPECT_FALSE(waiting->isSuccess);
  EXPECT_EQ(waiting->error, "cancelled");
  EXPECT_TRUE(waiting->body.empty());
  // Finished or not, a result no frame handed over is not made up afterwards.
  EXPECT_TRUE(unread->isDone);
  EXPECT_FALSE(unread->isSuccess);
  EXPECT_TRUE(unread->body.empty());
}

}  // namespace
