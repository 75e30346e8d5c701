#pragma once
// How the fields of one file find what they refer to: objects of the same file by path, and
// other resources by resource path.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;
class Asset;

class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  /// The object at `path` ("Root/Arm/Hand": a root of the file, then child names) in the file
  /// being loaded; null with `error` set when there is none.
  virtual Object* FindInFile(std::string_view path, std::string& error) = 0;
  /// The prefab template at a resource path; null with `error` set.
  virtual Object* LoadPrefab(std::string_view path, std::string& error) = 0;
  /// The shared asset at a resource path; null with `error` set.
  virtual std::shared_ptr<Asset> LoadAsset(std::string_view path, std::string& error) = 0;
};

}  // namespace engine
