/*
 * Turns a resource path into a cached entry, a prefab template or a shared asset, and copies
 * object trees into the running engine. Load, LoadAsset and references from asset files pass
 * through the finders, which check the nesting depth and then fetch the entry; the file is read on
 * first use, and a failure is kept just like a success. A file being read can ask for further
 * files, so nested calls share the cache and the stack of loading paths. Templates stand in a
 * second engine under an inactive holder, and Instantiate clones from there, or from a live
 * object, into the real one.
 */
#include "engine/content/Resources.h"

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/ContentValue.h"
#include "engine/content/FieldReader.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/ObjectCloner.h"
#include "engine/content/SceneManager.h"
#include "engine/render/TextureFile.h"

namespace engine {

/// References from an asset file: other resources only (an asset has no objects of its own).
class AssetFieldResolver final : public ReferenceResolver {
 public:
  explicit AssetFieldResolver(Resources& r) : resources_(r) {}
  Object* FindInFile(std::string_view path, std::string& error) override {
    error = "an asset file holds no objects to refer to (\"object\": \"" + std::string(path) + "\"); use \"resource\"";
    return nullptr;
  }
  // The finder gives its reason as the end of a sentence ("is an asset ..., not a prefab"), so the
  // kind and path go in front here. It logs no such refusal itself; the text reaches the user
  // through `error`.
  Object* LoadPrefab(std::string_view path, std::string& error) override {
    std::string reason;
    Object* o = resources_.FindPrefab(path, reason);
    if (!o) error = "prefab '" + std::string(path) + "' " + reason;
    return o;
  }
  std::shared_ptr<Asset> LoadAsset(std::string_view path, std::string& error) override {
    std::string reason;
    std::shared_ptr<Asset> a = resources_.FindAsset(path, reason);
    if (!a) error = "asset '" + std::string(path) + "' " + reason;
    return a;
  }

 private:
  Resources& resources_;
};

Resources::Resources(Engine& engine) : engine_(engine) {}

// Left to themselves, the members would go in reverse order of declaration, the cache before the
// templates, so the order is forced here.
Resources::~Resources() {
  // Templates first: their components may hold assets of the cache.
  templates_.reset();
  cache_.clear();
}

// Walks the parts between slashes. "Levels/Level7" is checked as "Levels" and then "Level7", after
// which `start` is 14, past the size of 13, and the loop ends. The `<=` matters for a trailing
// slash: for "a/" `start` reaches 2, equal to the size, and the empty last part is refused.
bool Resources::IsValidPath(std::string_view path) {
  if (path.empty() || path.size() > 1024 || path.front() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    const std::string_view part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and names
      // with UTF-8 letters would be refused as control characters.
      if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    start = slash + 1;
  }
  return true;
}

std::string Resources::FilePath(std::string_view path) const {
  return engine_.Options().contentDir + "/Resources/" + std::string(path) + ".json";
}

// Made on first use, so an engine that loads no prefab never pays for a second one. The content
// folder is the one option handed on.
Engine& Resources::Templates() {
  if (!templates_) {
    EngineOptions options;
    options.contentDir = engine_.Options().contentDir;
    templates_ = std::make_unique<Engine>(options);
    // Everything under an inactive holder stays asleep: no Awake, no update, ever.
    holder_ = templates_->CreateObject("Prefab templates");
    holder_->SetActive(false);
  }
  return *templates_;
}

// Decided by which engine owns the object, so children of a template count as well as its root.
bool Resources::IsTemplate(const Object* object) const {
  return object && templates_ && &object->GetEngine() == templates_.get();
}

// Looks the scene manager up without requiring one; -1 stands for no scene.
int Resources::ActiveScene() const {
  const SceneManager* scenes = engine_.FindService<SceneManager>();
  return scenes ? scenes->ActiveSceneIndex() : -1;
}

// A nested request for a path still being loaded gets the unfinished entry, with `loading` true
// and whatever LoadInto has filled in so far. Entries are held by pointer and are not erased
// before the destructor, so the returned reference outlasts later insertions.
Resources::Entry& Resources::Fetch(std::string_view path) {
  auto it = cache_.find(path);
  if (it != cache_.end()) return *it->second;
  // Cached before loading, so a file that refers to itself finds its own entry.
  Entry& e = *cache_.emplace(std::string(path), std::make_unique<Entry>()).first->second;
  e.report.file = "Resources/" + std::string(path) + ".json";
  loading_.emplace_back(path);
  LoadInto(e, path);
  loading_.pop_back();
  e.loading = false;
  return e;
}

// `loading_` holds the files open at this moment. With 16 open, a 17th that is not yet cached is
// refused; a cached one passes at any depth, because returning it opens nothing. Must be asked
// before Fetch, which would insert an entry.
bool Resources::IsTooDeep(std::string_view path, std::string& reason) const {
  if (loading_.size() < static_cast<size_t>(kMaxNesting) || cache_.count(path) != 0) return false;
  reason = "would be nested more than " + std::to_string(kMaxNesting) + " resource files deep (inside '" + loading_.front() + "')";
  return true;
}

std::string Resources::NameOf(const Object& object) {
  std::string name = object.Name();
  for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) name = t->GetObject().Name() + "/" + name;
  return "'" + name + "'";
}

// Fills the entry in place. An early return leaves `kind` at Failed and sets `reason` for files
// that refer to this one, while `errors` feeds the entry's own report. An "asset" key makes the
// file an asset; without it the file is read as an object tree.
void Resources::LoadInto(Entry& e, std::string_view path) {
  ContentErrors errors(e.report, engine_.Log());
  if (!IsValidPath(path)) {
    e.reason = "has an unsafe resource path";
    errors.Add("unsafe resource path '" + std::string(path) + "'");
    return;
  }
  if (engine_.Options().contentDir.empty()) {
    e.reason = "cannot be loaded: no content folder is set";
    errors.Add("no content folder is set");
    return;
  }
  std::string error;
  const std::shared_ptr<const ContentValue> file = ContentValue::ReadFile(FilePath(path), error);
  if (!file) {
    e.reason = "cannot be loaded (" + error + ")";
    errors.Add(error);
    return;
  }
  const ContentValue& doc = *file;
  if (!doc.IsObject()) {
    e.reason = "is not an object or asset file";
    errors.Add(std::string("a resource file holds one object, found ") + ContentValue::KindName(doc.GetKind()));
    return;
  }

  if (const ContentValue* type = doc.Find("asset")) {
    if (!type->IsString()) {
      e.reason = "has no asset type";
      errors.Add("\"asset\" must be an asset type name");
      return;
    }
    std::shared_ptr<Asset> asset = engine_.Service<ComponentRegistry>().CreateAsset(type->AsString());
    if (!asset) {
      e.reason = "has an unknown asset type '" + type->AsString() + "'";
      errors.Add("asset '" + type->AsString() + "': unknown asset type");
      return;
    }
    asset->SetResourcePath(std::string(path));
    asset->SetInstanceId(NextInstanceId());
    // Set before the fields are read, so a field that names this same asset finds it instead of a
    // failed entry.
    e.asset = asset;
    e.kind = Kind::Asset;
    e.report.loaded = true;
    // Stands in when the file has no "fields" key, so the reader below runs the same way and the
    // asset keeps its defaults.
    static const ContentValue kNone = ContentValue::Object({});
    const ContentValue* fields = &kNone;
    for (const auto& m : doc.Members()) {
      if (m.key == "fields") {
        fields = &m.value;
      } else if (m.key != "asset") {
        errors.Add("asset '" + type->AsString() + "': unknown key \"" + m.key + "\"");
      }
    }
    AssetFieldResolver resolver(*this);
    FieldReader reader(*fields, resolver, errors, "asset '" + type->AsString() + "'");
    asset->Fields(reader);
    reader.ReportUnknownFields();
    // A texture naming a picture file reads it now; one that cannot be read stays its flat
    // colour, so a broken picture shows as a block instead of stopping the game.
    if (auto* texture = dynamic_cast<Texture*>(asset.get()); texture && !texture->file.empty()) {
      std::string fileError;
      if (!LoadTextureFile(*texture, engine_.Options().contentDir + "/Resources", fileError)) {
        errors.Add("asset 'Texture': " + fileError);
      }
    }
    return;
  }

  // The scope spans both creation and field reading. Scene index -1 keeps the template out of the
  // scenes.
  Engine& world = Templates();
  Engine::ConstructionScope scope(world);
  ObjectBuilder builder(engine_, world, errors, -1);
  // The last part of the path goes to the builder: "Level7" for "Levels/Level7", and the whole
  // path when it has no slash.
  const size_t slash = path.rfind('/');
  Object* root = builder.Create(doc, &holder_->GetTransform(), slash == std::string_view::npos ? path : path.substr(slash + 1));
  if (!root) {
    e.reason = "is not an object file";
    return;
  }
  // Known before the fields are read, so a field of the template may name the template.
  e.prefab = root;
  e.kind = Kind::Prefab;
  e.report.loaded = true;
  builder.ApplyFields();
}

// The kind is tested before `loading`, so a template whose objects exist can be named by its own
// fields. If A has an entry for prefab B and B one for A, A is still Failed and loading when B
// asks, and the answer is "includes itself".
Object* Resources::FindPrefab(std::string_view path, std::string& reason) {
  if (IsTooDeep(path, reason)) return nullptr;
  Entry& e = Fetch(path);
  if (e.kind == Kind::Prefab && e.prefab) return e.prefab.Get();
  if (e.kind == Kind::Asset) {
    reason = std::string("is an asset ('") + e.asset->AssetTypeName() + "'), not a prefab";
  } else if (e.loading) {
    reason = "includes itself";
  } else {
    reason = e.reason.empty() ? "cannot be loaded" : e.reason;
  }
  return nullptr;
}

std::shared_ptr<Asset> Resources::FindAsset(std::string_view path, std::string& reason) {
  if (IsTooDeep(path, reason)) return nullptr;
  Entry& e = Fetch(path);
  if (e.kind == Kind::Asset) return e.asset;
  if (e.kind == Kind::Prefab) {
    reason = "is a prefab, not an asset";
  } else {
    reason = e.reason.empty() ? "cannot be loaded" : e.reason;
  }
  return nullptr;
}

// `known` is taken before the lookup, because the lookup itself creates the entry. The first
// request for a broken file therefore adds no second message, while a repeated one does. In the
// condition below, the count test has to precede Fetch: for a path refused for its depth, Fetch
// would load the file after all.
Object* Resources::Load(std::string_view path) {
  const bool known = cache_.count(path) != 0;
  std::string reason;
  Object* o = FindPrefab(path, reason);
  // A file that cannot be loaded has reported why once; using an asset as a prefab is a
  // mistake of the caller, reported every time, and so is a load refused for its nesting
  // (it left no entry behind).
  if (!o && (known || cache_.count(path) == 0 || Fetch(path).kind != Kind::Failed)) {
    engine_.Log().Error("content: Load('" + std::string(path) + "'): the resource " + reason);
  }
  return o;
}

// Reports by the same rule as Load, with a prefab found in place of an asset as the caller's
// mistake.
std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
  const bool known = cache_.count(path) != 0;
  std::string reason;
  std::shared_ptr<Asset> a = FindAsset(path, reason);
  if (!a && (known || cache_.count(path) == 0 || Fetch(path).kind != Kind::Failed)) {
    engine_.Log().Error("content: LoadAsset('" + std::string(path) + "'): the resource " + reason);
  }
  return a;
}

void Resources::WrongAssetType(std::string_view path, const Asset& a, const char* wanted) {
  engine_.Log().Error("content: LoadAsset('" + std::string(path) + "'): the resource is a '" + a.AssetTypeName() + "', not a '" +
                      wanted + "'");
}

// Goes straight to the entry, without the depth check. The report lives as long as this object,
// and a second call returns it without reading the file again.
const LoadReport& Resources::Preload(std::string_view path) { return Fetch(path).report; }

// A pure lookup: unlike Preload it neither loads the file nor leaves an entry.
const LoadReport* Resources::Report(std::string_view path) const {
  auto it = cache_.find(path);
  return it == cache_.end() ? nullptr : &it->second->report;
}

// The copy is made in the real engine even when the original is a template. The scope keeps it
// asleep until the outermost scope closes, so a caller holding its own scope can still change the
// copy first.
Object* Resources::Instantiate(Object* original, Transform* parent, bool worldPositionStays) {
  if (!original || !original->IsAlive()) {
    engine_.Log().Error("content: Instantiate: the original is missing or destroyed");
    return nullptr;
  }
  Engine::ConstructionScope scope(engine_);
  ObjectCloner cloner(engine_, engine_.Service<ComponentRegistry>(), engine_.Log());
  const int scene = parent ? parent->GetObject().Scene() : ActiveScene();
  Object* copy = cloner.Clone(*original, parent, worldPositionStays, scene, kMaxObjectsPerInstantiation);
  // Null alone does not tell why nothing was made; a count of 100001 marks a tree refused for its
  // size.
  if (!copy && cloner.LastCount() > kMaxObjectsPerInstantiation) {
    engine_.Log().Error("content: Instantiate: " + NameOf(*original) + " holds more than " +
                        std::to_string(kMaxObjectsPerInstantiation) + " objects, more than one copy may make; nothing is copied");
  }
  return copy;
}

Object* Resources::Instantiate(Object* original, Vec3 position, Quat rotation, Transform* parent) {
  // One scope around copy and placement: Awake sees the final pose.
  Engine::ConstructionScope scope(engine_);
  // The local values kept here are only a start: position and rotation are overwritten next, so of
  // the root's transform the scale is what remains from the original. The scope inside this call
  // is not the outermost, so nothing wakes when it closes.
  Object* copy = Instantiate(original, parent, false);
  if (copy) copy->GetTransform().SetPositionAndRotation(position, rotation);
  return copy;
}

}  // namespace engine
