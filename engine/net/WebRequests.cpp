#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/Engine.h"

namespace engine {

namespace {

// What a worker hands back; the operation itself is only ever touched on the main thread.
struct Result {
  uint64_t id = 0;
  bool isSuccess = false;
  long status = 0;
  std::string body;
  std::string error;
};

struct Transfer {
  std::string body;
  bool isTooLarge = false;
  const std::atomic<bool>* isCancelled = nullptr;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (bytes > WebRequests::kMaxBodyBytes - t->body.size()) {
    t->isTooLarge = true;
    return 0;  // anything but `bytes` ends the transfer with CURLE_WRITE_ERROR
  }
  t->body.append(data, bytes);
  return bytes;
}

// Called by curl about once a second even while nothing arrives: the way a closing engine
// stops a transfer that is waiting on a silent server.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->isCancelled->load() ? 1 : 0;
}

bool IsWebAddress(const std::string& url) {
  auto startsWith = [&url](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

void GlobalInit() {
  static std::once_flag once;
  // Not thread-safe in curl itself, hence once per process and before any worker starts.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Result Perform(uint64_t id, const std::string& url, long timeoutMs, const std::atomic<bool>& isCancelled) {
  Result r;
  r.id = id;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "cannot start a transfer";
    return r;
  }
  Transfer transfer;
  transfer.isCancelled = &isCancelled;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  // Signals would reach the whole process, and time-outs by SIGALRM are unsafe off the main thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // A redirect may not lead to file://, dict:// or any other scheme curl knows.
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebRequests::kMaxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Boltyard");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  curl_easy_cleanup(curl);

  if (code == CURLE_OK) {
    r.isSuccess = r.status >= 200 && r.status < 300;
    if (!r.isSuccess) r.error = "HTTP status " + std::to_string(r.status);
    r.body = std::move(transfer.body);
    return r;
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    r.error = "time-out";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    r.error = "cancelled";
  } else if (transfer.isTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "answer larger than " + std::to_string(WebRequests::kMaxBodyBytes) + " bytes";
  } else {
    r.error = curl_easy_strerror(code);
    if (errorText[0] != '\0') r.error += std::string(": ") + errorText;
  }
  return r;
}

}  // namespace

struct WebRequests::Shared {
  std::mutex mutex;
  std::vector<Result> finished;
  std::atomic<bool> isCancelled{false};
};

struct WebRequests::Pending {
  WebRequestOp op;
  std::string url;
  std::thread worker;
};

WebRequests::WebRequests(Engine& engine) : engine_(engine), shared_(std::make_unique<Shared>()) {
  GlobalInit();
  engine_.AddSystem(this);
}

WebRequests::~WebRequests() {
  engine_.RemoveSystem(this);
  shared_->isCancelled = true;
  for (auto& [id, p] : pending_) {
    if (p->worker.joinable()) p->worker.join();
    p->op->error = "cancelled";
    p->op->isDone = true;
  }
}

WebRequestOp WebRequests::Get(std::string url, float timeoutSeconds) {
  auto op = std::make_shared<WebRequestOperation>();
  auto failNow = [&](std::string error) {
    engine_.Log().Warning("WebRequests: GET " + url + " refused: " + error);
    op->error = std::move(error);
    op->isDone = true;
    return op;
  };
  if (!IsWebAddress(url)) return failNow("only http and https addresses are fetched");
  if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0) {
    engine_.Log().Warning("WebRequests: time-out " + std::to_string(timeoutSeconds) + " s for " + url +
                          " is not a positive number; using " + std::to_string(kDefaultTimeoutSeconds) + " s");
    timeoutSeconds = kDefaultTimeoutSeconds;
  }
  const long timeoutMs = std::max(1L, std::lround(std::min(timeoutSeconds, 3600.0f) * 1000.0f));

  const uint64_t id = nextId_++;
  auto pending = std::make_unique<Pending>();
  pending->op = op;
  pending->url = url;
  Shared* shared = shared_.get();
  try {
    // The worker owns copies of what it needs and reaches the service only through `shared`,
    // which outlives it: the destructor joins every worker first.
    pending->worker = std::thread([shared, id, url, timeoutMs] {
      Result r = Perform(id, url, timeoutMs, shared->isCancelled);
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->finished.push_back(std::move(r));
    });
  } catch (const std::system_error& e) {
    return failNow(std::string("cannot start a worker thread (") + e.what() + ")");
  }
  pending_.emplace(id, std::move(pending));
  engine_.Log().Debug("WebRequests: GET " + url);
  return op;
}

void WebRequests::BeginFrame() {
  std::vector<Result> finished;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    finished.swap(shared_->finished);
  }
  for (Result& r : finished) {
    auto it = pending_.find(r.id);
    if (it == pending_.end()) continue;
    Pending& p = *it->second;
    // The worker has handed its result over and is returning: the join is immediate.
    if (p.worker.joinable()) p.worker.join();
    WebRequestOperation& op = *p.op;
    op.isSuccess = r.isSuccess;
    op.status = r.status;
    op.body = std::move(r.body);
    op.error = std::move(r.error);
    op.progress = 1;
    op.isDone = true;
    if (op.isSuccess) {
      engine_.Log().Debug("WebRequests: GET " + p.url + ": " + std::to_string(op.status));
    } else {
      engine_.Log().Warning("WebRequests: GET " + p.url + " failed: " + op.error);
    }
    pending_.erase(it);
  }
}

}  // namespace engine
