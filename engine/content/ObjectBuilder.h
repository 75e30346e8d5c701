#pragma once
// Makes the objects an object entry of a scene or resource file describes (format in
// engine/content/README.md), in two passes: `Create` makes every object and component of the
// file, `ApplyFields` then sets the designer fields, so references to any object or component
// of the same file resolve. Hold a construction scope of the target engine around both passes:
// the components then wake after every field of the file is set.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentValue.h"
#include "engine/content/ReferenceResolver.h"

namespace engine {

class Engine;
class Object;
class Transform;
class Component;

class ObjectBuilder final : public ReferenceResolver {
 public:
  /// Objects go into `world` and join `scene`; types, resources and the log are `owner`'s.
  ObjectBuilder(Engine& owner, Engine& world, ContentErrors& errors, int scene);

  /// Pass 1: makes the object `entry` describes, its components and children, under `parent`.
  /// The object is a root of the file (the first name of in-file paths). `defaultName` names
  /// an entry without "name". Returns null (error reported) when the entry is not an object.
  /// One builder makes at most Resources::kMaxObjectsPerInstantiation objects (copies of
  /// prefabs included): a prefab copy that would pass it is left out (an error naming the
  /// prefab), and once it is reached every further entry (one error for them all).
  /// `entry` must outlive `ApplyFields`.
  Object* Create(const ContentValue& entry, Transform* parent, std::string_view defaultName = {});
  /// Pass 2: sets the fields of every component made so far.
  void ApplyFields();
  /// The file's roots, in file order.
  const std::vector<Object*>& Roots() const { return roots_; }

  Object* FindInFile(std::string_view path, std::string& error) override;
  Object* LoadPrefab(std::string_view path, std::string& error) override;
  std::shared_ptr<Asset> LoadAsset(std::string_view path, std::string& error) override;

 private:
  struct Pending {
    Component* component;
    const ContentValue* fields;
    std::string where;
  };
  Object* CreateEntry(const ContentValue& entry, Transform* parent, const std::string& parentPath, std::string_view defaultName);
  void ApplyTransform(const ContentValue& transform, Object& o, const std::string& path);
  void ApplyOverrides(const ContentValue& list, Object& o, const std::string& path);
  void AddComponents(const ContentValue& list, Object& o, const std::string& path);

  Engine& owner_;
  Engine& world_;
  ContentErrors& errors_;
  int scene_;
  std::vector<Object*> roots_;
  std::vector<Pending> pending_;
  size_t made_ = 0;
  bool isFullReported_ = false;
};

}  // namespace engine
