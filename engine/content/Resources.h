#pragma once
// Designer resources by resource path: prefab templates and shared assets, loaded once per
// engine from `<contentDir>/Resources/<path>.json` ("Levels/Level7" →
// content/Resources/Levels/Level7.json), and copies of objects (`Instantiate`).
//
// Prefab templates are never part of play: they live in a store of their own, outside the
// engine's object list, inactive, so they are never updated, never woken, never found by
// FindObjectsOfType or FindObject, and belong to no scene. A template is only read: copy it
// with `Instantiate` to use it. Templates live as long as the engine.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/content/LoadReport.h"

namespace engine {

class Engine;
class Object;
class Transform;
class Asset;
class ObjectBuilder;

/// Per engine: `engine.Service<Resources>()`.
class Resources {
 public:
  /// Resource files load one another: a prefab entry, a field naming a prefab or an asset.
  /// Designed content nests a few files deep; a chain deeper than this is damage (or a
  /// generator run away) and would only deepen the stack. The file that would load one file
  /// too many gets an error naming it, and the reference is left unset (a prefab entry makes
  /// a stand-in object). Reached that way the refused file is not cached: asked for directly
  /// it still loads.
  static constexpr int kMaxNesting = 16;
  /// Nested prefabs multiply (ten copies of a prefab of ten copies...): a few small files can
  /// describe millions of objects. One file's objects, copies of prefabs included, and one
  /// `Instantiate`'s copy are bounded by this, far above anything a level holds. A prefab
  /// entry past it is left out with an error naming the prefab; an `Instantiate` of a bigger
  /// tree makes nothing.
  static constexpr size_t kMaxObjectsPerInstantiation = 100'000;

  explicit Resources(Engine& engine);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  /// The prefab template at `path`; null (with a logged error) when the path is unsafe, the
  /// file is missing or malformed, or it holds an asset. The same template every time.
  Object* Load(std::string_view path);
  /// The asset at `path`, one shared instance per path, with a unique InstanceId; null (with
  /// a logged error) when it cannot be loaded.
  std::shared_ptr<Asset> LoadAsset(std::string_view path);
  /// As above, and null (with a logged error) when the asset is not a T.
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view path) {
    std::shared_ptr<Asset> a = LoadAsset(path);
    if (!a) return nullptr;
    auto t = std::dynamic_pointer_cast<T>(a);
    if (!t) WrongAssetType(path, *a, T::kAssetTypeName);
    return t;
  }
  /// Loads the resource at `path`, whichever kind it is, and returns its report (content tests).
  const LoadReport& Preload(std::string_view path);
  /// The report of a resource loaded so far; null when it was never asked for.
  const LoadReport* Report(std::string_view path) const;

  /// A deep copy of `original` (a template or a live object): objects, components and designer
  /// fields; references inside the copied tree lead to the copies, others are kept, assets are
  /// shared. The copy's root keeps the original's local values under `parent`, or its world
  /// values when `worldPositionStays` or without a parent. The copy joins the parent's scene
  /// (the active scene without a parent). Its components wake (Awake, OnEnable, in creation
  /// order) after every field of the whole copy is set. Null (logged) without an original, or
  /// when the original's tree holds more than kMaxObjectsPerInstantiation objects.
  Object* Instantiate(Object* original, Transform* parent = nullptr, bool worldPositionStays = false);
  /// As above, with the copy's root placed at a world position and rotation.
  Object* Instantiate(Object* original, Vec3 position, Quat rotation, Transform* parent = nullptr);

  /// Whether `object` is (part of) a prefab template.
  bool IsTemplate(const Object* object) const;
  /// Resource paths are relative: names separated by '/', no empty, "." or ".." part, no
  /// leading '/', no backslash or control character.
  static bool IsValidPath(std::string_view path);
  /// The file a resource path maps to.
  std::string FilePath(std::string_view path) const;
  /// A fresh identity number for an asset (loaded assets get one; code may ask for more).
  int64_t NextInstanceId() { return ++lastInstanceId_; }

 private:
  friend class ObjectBuilder;
  friend class AssetFieldResolver;
  enum class Kind { Failed, Prefab, Asset };
  struct Entry {
    LoadReport report;
    Kind kind = Kind::Failed;
    Ref<Object> prefab;
    std::shared_ptr<Asset> asset;
    std::string reason;  // why it is not usable, for messages of the files that refer to it
    bool loading = true;
  };
  Entry& Fetch(std::string_view path);
  /// Whether loading `path` now would nest one file too many; sets `reason` when so.
  bool IsTooDeep(std::string_view path, std::string& reason) const;
  /// The object's path in its hierarchy, quoted ("'Level/Crate'").
  static std::string NameOf(const Object& object);
  void LoadInto(Entry& e, std::string_view path);
  /// Quiet forms for references from other files: null with `reason` set.
  Object* FindPrefab(std::string_view path, std::string& reason);
  std::shared_ptr<Asset> FindAsset(std::string_view path, std::string& reason);
  Engine& Templates();
  int ActiveScene() const;
  void WrongAssetType(std::string_view path, const Asset& a, const char* wanted);

  Engine& engine_;
  std::unique_ptr<Engine> templates_;
  Object* holder_ = nullptr;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> cache_;
  int64_t lastInstanceId_ = 0;
  std::vector<std::string> loading_;  // the files being loaded, outermost first
};

}  // namespace engine
