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
  /// order) after every field of the whole copy is set. Null (logged) without an original.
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
};

}  // namespace engine
