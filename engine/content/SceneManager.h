#pragma once
// Scenes: the scene list, loading by index or name at the end of the frame, reloading, and
// loading in the background with activation held until released.
//
// The list is `<contentDir>/scenes/index.json`, `{"scenes": ["Start", "Level"]}`: index 0 is
// the start-up scene; scene "Level" is the file `<contentDir>/scenes/Level.json`.
//
// A load replaces the scene at the end of the frame it applies in: every root object not
// marked keep-alive is destroyed (OnDestroy runs, with its tweens, delayed calls and routines
// ending), then the new scene's objects are made in one construction scope and wake together.
// A scene file that cannot be read (missing, malformed, wrong shape) leaves the current scene
// in place, with a logged error. Objects created from code during play join the active scene.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "engine/System.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/ContentValue.h"
#include "engine/content/LoadReport.h"

namespace engine {

class Engine;
class ReferenceResolver;
class RenderSettings;

/// Per engine: `engine.Service<SceneManager>()`.
class SceneManager final : public System {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager() override;
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  /// The scene list, in index order (read from scenes/index.json on first use).
  const std::vector<std::string>& SceneNames();
  int SceneCount() { return static_cast<int>(SceneNames().size()); }
  /// Index of a scene by name; -1 when it is not in the list.
  int SceneIndex(std::string_view name);

  /// Replaces the scene at the end of this frame. Supersedes every load requested before
  /// (held background loads included: their operations report done without activating).
  /// False, with a logged error, when the scene is not in the list.
  bool LoadScene(int index);
  bool LoadScene(std::string_view name);
  /// Loads the scene again at the end of this frame (fresh objects; old handles read empty).
  /// False, logged, when no scene is active.
  bool ReloadActiveScene();
  /// Starts loading in the background. The file is read at the end of this frame (progress
  /// 0.9); the scene replaces the current one at the end of the first frame in which
  /// `allowSceneActivation` is true (set it false right after the call to hold it), one
  /// activation per frame, in request order; then `isDone` is true and progress 1. A scene
  /// not in the list or a file that cannot be read gives an operation that is done at once
  /// (respectively at the end of the frame) with progress below 1.
  AsyncOp LoadSceneAsync(int index);
  AsyncOp LoadSceneAsync(std::string_view name);

  /// The scene loaded last (-1 and "" before the first load).
  int ActiveSceneIndex() const { return activeIndex_; }
  const std::string& ActiveSceneName() const { return activeName_; }
  /// Errors of the last scene load (a loaded scene may have errors in single fields).
  const LoadReport& LastLoadReport() const { return lastReport_; }

  void EndOfFrame() override;

  /// Reads a scene list file (`{"scenes": [names]}`) into `names`; false when it is unusable.
  static bool ReadSceneList(const std::string& filePath, std::vector<std::string>& names, ContentErrors& errors);
  /// Reads a scene file (`{"objects": [...], "renderSettings": {...}}`) into `doc` (a parsed
  /// document shared with other loads of the same bytes, see ContentValue::ReadFile); false,
  /// with `doc` null, when it is unusable.
  static bool ReadSceneFile(const std::string& filePath, std::shared_ptr<const ContentValue>& doc, ContentErrors& errors);
  /// Applies the file's optional "renderSettings" (sky, fog, ambient light) over the defaults:
  /// every scene brings its own, like its objects.
  static void ApplyRenderSettings(const ContentValue& doc, ReferenceResolver& resolver, ContentErrors& errors,
                                  RenderSettings& settings);

 private:
  struct Request {
    int index;
    AsyncOp op;  // null for LoadScene
    bool isRead = false;
    std::shared_ptr<const ContentValue> doc;
    LoadReport report;
  };
  void ReadList();
  bool Resolve(int index, const char* what);
  std::string FileOf(int index) const;
  bool Read(Request& r);
  void Apply(Request& r);
  void AdoptNewObjects();

  Engine& engine_;
  bool listRead_ = false;
  std::vector<std::string> names_;
  std::deque<Request> queue_;
  int activeIndex_ = -1;
  std::string activeName_;
  LoadReport lastReport_;
};

}  // namespace engine
