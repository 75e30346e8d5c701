/*
 * Queues scene requests and carries them out at the end of the frame, swapping the live root
 * objects for those of a scene file. Requests name a scene by its index in a list that is read
 * once, on first need. A plain load empties the queue before joining it, while background loads
 * line up, are read early and may be held before activation. At most one request is applied per
 * frame, and its file is read before anything is destroyed, so a failed read leaves the current
 * scene standing.
 */
#include "engine/content/SceneManager.h"

#include "engine/Engine.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/FieldReader.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Resources.h"
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {
// Scene loads come after every other end-of-frame system has applied its own requests.
constexpr int kSystemOrder = 1000;
}  // namespace

// The engine is given a plain pointer to this object, so the destructor has to take it back.
SceneManager::SceneManager(Engine& engine) : engine_(engine) { engine_.AddSystem(this, kSystemOrder); }

SceneManager::~SceneManager() { engine_.RemoveSystem(this); }

// A bad name is reported and skipped, and the list stays usable. Later scenes then move down:
// ["A", 5, "B"] gives "B" index 1. Names are appended to what `names` already holds.
bool SceneManager::ReadSceneList(const std::string& filePath, std::vector<std::string>& names, ContentErrors& errors) {
  std::string error;
  const std::shared_ptr<const ContentValue> file = ContentValue::ReadFile(filePath, error);
  if (!file) {
    errors.Add(error);
    return false;
  }
  const ContentValue& doc = *file;
  const ContentValue* list = doc.Find("scenes");
  if (!list || !list->IsArray()) {
    errors.Add("expected {\"scenes\": [names]}");
    return false;
  }
  for (const auto& m : doc.Members()) {
    if (m.key != "scenes") errors.Add("unknown key \"" + m.key + "\"");
  }
  for (const ContentValue& v : list->Items()) {
    if (!v.IsString() || !Resources::IsValidPath(v.AsString())) {
      errors.Add("a scene name must be a relative file name, found " +
                 (v.IsString() ? "\"" + v.AsString() + "\"" : std::string(ContentValue::KindName(v.GetKind()))));
      continue;
    }
    names.push_back(v.AsString());
  }
  return true;
}

// Success guarantees an "objects" array, which Apply relies on when it uses the result of Find
// unchecked. Unknown keys are reported but do not reject the file.
bool SceneManager::ReadSceneFile(const std::string& filePath, std::shared_ptr<const ContentValue>& doc,
                                 ContentErrors& errors) {
  std::string error;
  doc = ContentValue::ReadFile(filePath, error);
  if (!doc) {
    errors.Add(error);
    return false;
  }
  const ContentValue* objects = doc->Find("objects");
  if (!objects || !objects->IsArray()) {
    errors.Add("a scene file is {\"objects\": [...]}");
    doc = nullptr;
    return false;
  }
  for (const auto& m : doc->Members()) {
    if (m.key != "objects" && m.key != "renderSettings") errors.Add("unknown key \"" + m.key + "\"");
  }
  return true;
}

void SceneManager::ApplyRenderSettings(const ContentValue& doc, ReferenceResolver& resolver, ContentErrors& errors,
                                       RenderSettings& settings) {
  // Reset even when the file has no "renderSettings", or the sky and fog of the previous scene
  // would carry over.
  settings = RenderSettings{};
  const ContentValue* values = doc.Find("renderSettings");
  if (!values) return;
  FieldReader reader(*values, resolver, errors, "renderSettings");
  settings.Fields(reader);
  reader.ReportUnknownFields();
}

void SceneManager::ReadList() {
  if (listRead_) return;
  // Set before reading, so a missing or broken list is reported once and not tried again; it stays
  // empty and each index is then refused.
  listRead_ = true;
  LoadReport report;
  report.file = "scenes/index.json";
  ContentErrors errors(report, engine_.Log());
  if (engine_.Options().contentDir.empty()) {
    errors.Add("no content folder is set");
    return;
  }
  ReadSceneList(engine_.Options().contentDir + "/" + report.file, names_, errors);
}

const std::vector<std::string>& SceneManager::SceneNames() {
  ReadList();
  return names_;
}

// With duplicate names the first one wins.
int SceneManager::SceneIndex(std::string_view name) {
  ReadList();
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// The gate in front of the queue: FileOf and Apply index `names_` unchecked. The list is read once
// and never shrinks, so an index accepted here stays valid while its request waits.
bool SceneManager::Resolve(int index, const char* what) {
  ReadList();
  if (index >= 0 && index < static_cast<int>(names_.size())) return true;
  engine_.Log().Error(std::string("content: ") + what + "(" + std::to_string(index) + "): no such scene in the scene list (" +
                      std::to_string(names_.size()) + " scenes)");
  return false;
}

std::string SceneManager::FileOf(int index) const { return "scenes/" + names_[static_cast<size_t>(index)] + ".json"; }

// An unknown index returns before the queue is touched, so a mistaken call cancels nothing.
bool SceneManager::LoadScene(int index) {
  if (!Resolve(index, "LoadScene")) return false;
  // A later load wins; earlier requests (held ones too) end without activating, so nothing
  // waits on them forever and a late release cannot bring an old request back.
  for (Request& r : queue_) {
    if (r.op) r.op->isDone = true;
  }
  queue_.clear();
  queue_.push_back(Request{index, nullptr});
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  const int index = SceneIndex(name);
  if (index < 0) {
    engine_.Log().Error("content: LoadScene(\"" + std::string(name) + "\"): no such scene in the scene list");
    return false;
  }
  return LoadScene(index);
}

// Goes through LoadScene, so it too drops the requests waiting in the queue.
bool SceneManager::ReloadActiveScene() {
  if (activeIndex_ < 0) {
    engine_.Log().Error("content: ReloadActiveScene: no scene is active");
    return false;
  }
  return LoadScene(activeIndex_);
}

AsyncOp SceneManager::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Resolve(index, "LoadSceneAsync")) {
    op->isDone = true;
    return op;
  }
  // Appended without clearing, so a plain load requested earlier in the frame is still applied
  // first.
  queue_.push_back(Request{index, op});
  return op;
}

AsyncOp SceneManager::LoadSceneAsync(std::string_view name) {
  const int index = SceneIndex(name);
  if (index < 0) {
    engine_.Log().Error("content: LoadSceneAsync(\"" + std::string(name) + "\"): no such scene in the scene list");
    auto op = std::make_shared<AsyncOperation>();
    op->isDone = true;
    return op;
  }
  return LoadSceneAsync(index);
}

// Marked as read even on failure, so one request never reads its file twice. On success the parsed
// document waits in the request until Apply.
bool SceneManager::Read(Request& r) {
  r.isRead = true;
  r.report.file = FileOf(r.index);
  ContentErrors errors(r.report, engine_.Log());
  if (ReadSceneFile(engine_.Options().contentDir + "/" + r.report.file, r.doc, errors)) return true;
  engine_.Log().Error("content: scene '" + names_[static_cast<size_t>(r.index)] + "' was not loaded; the current scene stays");
  return false;
}

void SceneManager::Apply(Request& r) {
  // Plain loads arrive here unread, background loads already read. This return comes before the
  // first Destroy, which is what keeps the current scene on failure.
  if (!r.isRead && !Read(r)) {
    lastReport_ = r.report;
    if (r.op) r.op->isDone = true;
    return;
  }
  LoadReport& report = r.report;
  // The old scene goes first, OnDestroy included, so the new one wakes into a clean world.
  for (Object* root : engine_.RootObjects()) {
    if (!root->KeepAlive()) engine_.Destroy(root);
  }
  engine_.FlushDestroyQueue();
  // Changed between the flush and the build: OnDestroy code still sees the old scene as active,
  // and Awake code sees the new one.
  activeIndex_ = r.index;
  activeName_ = names_[static_cast<size_t>(r.index)];
  {
    ContentErrors errors(report, engine_.Log());
    Engine::ConstructionScope scope(engine_);
    ObjectBuilder builder(engine_, engine_, errors, r.index);
    // All entries are created before any fields are applied, so a field may name an object that
    // comes later in the file.
    for (const ContentValue& entry : r.doc->Find("objects")->Items()) builder.Create(entry, nullptr);
    builder.ApplyFields();
    ApplyRenderSettings(*r.doc, builder, errors, engine_.Service<RenderSettings>());
    report.loaded = true;
    // Stored before the scope closes at the end of this block, so components can read the report
    // of their own scene when they wake.
    lastReport_ = report;
  }
  if (r.op) {
    r.op->progress = 1;
    r.op->isDone = true;
  }
}

// With scene numbers 0, 0, -1, -1 the last two objects are placed and the walk stops at the second
// 0, so the cost follows the number of new objects rather than of all.
void SceneManager::AdoptNewObjects() {
  if (activeIndex_ < 0) return;
  // New objects are at the end of the engine's list; stop at the first one already placed.
  const auto& objects = engine_.Objects();
  for (auto it = objects.rbegin(); it != objects.rend() && (*it)->Scene() < 0; ++it) (*it)->SetScene(activeIndex_);
}

// Adoption comes first, so objects made during the frame count to the scene that was active then,
// before Apply can change the index.
void SceneManager::EndOfFrame() {
  AdoptNewObjects();
  // Background loads read their file at the end of the frame they were asked for.
  for (auto it = queue_.begin(); it != queue_.end();) {
    // Goes through the whole queue, so requests behind a held one are read too. Plain loads have
    // no operation and are left for Apply.
    if (it->op && !it->isRead) {
      if (!Read(*it)) {
        lastReport_ = it->report;
        it->op->isDone = true;
        it = queue_.erase(it);
        continue;
      }
      it->op->progress = 0.9f;
    }
    ++it;
  }
  if (queue_.empty()) return;
  // A held request at the front blocks those behind it, which keeps activation in request order.
  // One that is not held can be read above and applied in the same frame.
  if (queue_.front().op && !queue_.front().op->allowSceneActivation) return;
  // Taken out of the queue before Apply, because OnDestroy or Awake code may call LoadScene, which
  // clears the queue and would destroy the request in use.
  Request r = std::move(queue_.front());
  queue_.pop_front();
  Apply(r);
}

}  // namespace engine
