#pragma once
// Designer fields. A component (or a plain record struct) lists its designer-tunable fields,
// under their designer names, in one `Fields` method:
//
//   void Fields(engine::FieldVisitor& v) override {
//     v.Field("speed", speed);            // int, float, double, bool, string, Vec2/3, Quat, Color
//     v.Enum("handType", handType);       // enumerations, stored as integers
//     v.Field("target", target);          // Ref<Object>, Ref<SomeComponent>
//     v.Field("clip", clip);              // std::shared_ptr<SomeAsset> (resources by path)
//     v.Field("points", points);          // std::vector of any of the above, or of records
//     v.Field("data", chest);             // a record: any type with `void Fields(FieldVisitor&)`
//   }
//
// The same list serves every use: loading scene and resource files, deep-cloning resources
// (references inside the clone are remapped to the copies), saving records and tests. A
// visitor sees each field by name, in declaration order.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Object;
class Component;
class FieldVisitor;

/// Base of shared, loaded-once designer assets (materials, clips, sprites, data records).
/// Assets are referred to by `std::shared_ptr<T>` and named by their resource path.
class Asset {
 public:
  virtual ~Asset() = default;
  virtual const char* AssetTypeName() const = 0;
  /// Designer fields of the asset itself.
  virtual void Fields(FieldVisitor&) {}
  /// The resource path it was loaded from ("" for assets made in code).
  const std::string& ResourcePath() const { return resourcePath_; }
  void SetResourcePath(std::string p) { resourcePath_ = std::move(p); }
  /// A number unique among the assets of one run (0 is "no asset").
  int64_t InstanceId() const { return instanceId_; }
  void SetInstanceId(int64_t id) { instanceId_ = id; }

 private:
  std::string resourcePath_;
  int64_t instanceId_ = 0;
};

/// Type-erased access to one `Ref<T>` field, T a component type.
struct ComponentRefSlot {
  Ref<Component> (*get)(const void* field);
  /// Stores `c` when it is a T (returns false, leaving the field empty, otherwise).
  bool (*set)(void* field, Component* c);
  void* field;
  const char* typeName;  // T's designer name, for error messages
};

/// Type-erased access to one `std::shared_ptr<T>` asset field.
struct AssetRefSlot {
  std::shared_ptr<Asset> (*get)(const void* field);
  bool (*set)(void* field, const std::shared_ptr<Asset>& a);
  void* field;
  const char* typeName;
};

/// Type-erased access to one enumeration field, read and written as its integer value.
struct EnumSlot {
  int (*get)(const void* field);
  void (*set)(void* field, int value);
  void* field;
};

/// Type-erased access to a list; `Element` visits one element as a field named "".
struct ListSlot {
  size_t (*size)(const void* list);
  void (*resize)(void* list, size_t n);
  void (*element)(void* list, size_t i, FieldVisitor& v);
  void* list;
};

/// Type-erased access to a nested record.
struct RecordSlot {
  void (*fields)(void* record, FieldVisitor& v);
  void* record;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(const char* name, int& v) = 0;
  virtual void Field(const char* name, int64_t& v) = 0;
  virtual void Field(const char* name, float& v) = 0;
  virtual void Field(const char* name, double& v) = 0;
  virtual void Field(const char* name, bool& v) = 0;
  virtual void Field(const char* name, std::string& v) = 0;
  virtual void Field(const char* name, Vec2& v) = 0;
  virtual void Field(const char* name, Vec3& v) = 0;
  virtual void Field(const char* name, Quat& v) = 0;
  virtual void Field(const char* name, Color& v) = 0;
  virtual void Field(const char* name, Ref<Object>& v) = 0;
  virtual void ComponentRef(const char* name, const ComponentRefSlot& slot) = 0;
  virtual void AssetRef(const char* name, const AssetRefSlot& slot) = 0;
  virtual void List(const char* name, const ListSlot& slot) = 0;
  virtual void Record(const char* name, const RecordSlot& slot) = 0;
  /// An enumeration. By default it is visited as an int that is written back at once; a
  /// visitor that keeps field addresses past the call (the copier) overrides this, since the
  /// int is a temporary.
  virtual void EnumField(const char* name, const EnumSlot& slot) {
    int i = slot.get(slot.field);
    Field(name, i);
    slot.set(slot.field, i);
  }

  /// Enumerations travel as their integer values.
  template <class E>
  void Enum(const char* name, E& v) {
    static_assert(std::is_enum_v<E>);
    EnumField(name, EnumSlot{[](const void* f) { return static_cast<int>(*static_cast<const E*>(f)); },
                             [](void* f, int i) { *static_cast<E*>(f) = static_cast<E>(i); }, &v});
  }

  template <class T>
    requires std::is_base_of_v<Component, T>
  void Field(const char* name, Ref<T>& v) {
    ComponentRef(name, ComponentRefSlot{
                           [](const void* f) { return Ref<Component>(static_cast<const Ref<T>*>(f)->Get()); },
                           [](void* f, Component* c) {
                             T* t = dynamic_cast<T*>(c);
                             *static_cast<Ref<T>*>(f) = t;
                             return t != nullptr || c == nullptr;
                           },
                           &v, T::kTypeName});
  }

  template <class T>
    requires std::is_base_of_v<Asset, T>
  void Field(const char* name, std::shared_ptr<T>& v) {
    AssetRef(name, AssetRefSlot{[](const void* f) { return std::shared_ptr<Asset>(*static_cast<const std::shared_ptr<T>*>(f)); },
                                [](void* f, const std::shared_ptr<Asset>& a) {
                                  auto t = std::dynamic_pointer_cast<T>(a);
                                  *static_cast<std::shared_ptr<T>*>(f) = t;
                                  return t != nullptr || a == nullptr;
                                },
                                &v, AssetTypeNameOf<T>()});
  }

  template <class T>
    requires requires(T& t, FieldVisitor& fv) { t.Fields(fv); }
  void Field(const char* name, T& v) {
    Record(name, RecordSlot{[](void* r, FieldVisitor& fv) { static_cast<T*>(r)->Fields(fv); }, &v});
  }

  template <class T>
  void Field(const char* name, std::vector<T>& v) {
    List(name, ListSlot{[](const void* l) { return static_cast<const std::vector<T>*>(l)->size(); },
                        [](void* l, size_t n) { static_cast<std::vector<T>*>(l)->resize(n); },
                        [](void* l, size_t i, FieldVisitor& fv) { ElementOf(fv, (*static_cast<std::vector<T>*>(l))[i]); },
                        &v});
  }

 private:
  /// `std::shared_ptr<Asset>` itself is allowed: a reference to an asset of any type.
  template <class T>
  static constexpr const char* AssetTypeNameOf() {
    if constexpr (requires { T::kAssetTypeName; }) {
      return T::kAssetTypeName;
    } else {
      return "Asset";
    }
  }
  template <class T>
  static void ElementOf(FieldVisitor& fv, T& e) {
    if constexpr (std::is_enum_v<T>) {
      fv.Enum("", e);
    } else {
      fv.Field("", e);
    }
  }
};

/// Declares an asset type's name: put it in the class body.
#define ENGINE_ASSET(Name)                                            \
 public:                                                              \
  static constexpr const char* kAssetTypeName = #Name;                \
  const char* AssetTypeName() const override { return #Name; }       \
                                                                      \
 private:

}  // namespace engine
