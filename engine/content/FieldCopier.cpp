/*
 * Copies fields by visiting both components with a Collector, which writes down the kind, name and
 * location of each field, and then walking the two lists in step. CopyEntries checks that a pair
 * agrees in kind and name, CopyOne moves the value, and lists and records go back through
 * CopyEntries with fresh collectors. The collected entries point into the live components, so they
 * are used at once and not stored.
 */
#include "engine/content/FieldCopier.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

namespace {

enum class Kind { Int, Int64, Float, Double, Bool, String, Vec2, Vec3, Quat, Color, ObjectRef, ComponentRef, AssetRef, List, Record, Enum };

// One visited field. Plain values and object references use `ptr`; the other kinds leave it null
// and fill the slot that belongs to their kind.
struct Entry {
  Kind kind;
  const char* name;
  void* ptr = nullptr;
  ComponentRefSlot componentRef{};
  AssetRefSlot assetRef{};
  ListSlot list{};
  RecordSlot record{};
  EnumSlot enumSlot{};
};

// Notes where each field lives, so two objects' fields can be walked side by side.
class Collector final : public FieldVisitor {
 public:
  std::vector<Entry> entries;

  void Field(const char* n, int& v) override { Add(Kind::Int, n, &v); }
  void Field(const char* n, int64_t& v) override { Add(Kind::Int64, n, &v); }
  void Field(const char* n, float& v) override { Add(Kind::Float, n, &v); }
  void Field(const char* n, double& v) override { Add(Kind::Double, n, &v); }
  void Field(const char* n, bool& v) override { Add(Kind::Bool, n, &v); }
  void Field(const char* n, std::string& v) override { Add(Kind::String, n, &v); }
  void Field(const char* n, Vec2& v) override { Add(Kind::Vec2, n, &v); }
  void Field(const char* n, Vec3& v) override { Add(Kind::Vec3, n, &v); }
  void Field(const char* n, Quat& v) override { Add(Kind::Quat, n, &v); }
  void Field(const char* n, Color& v) override { Add(Kind::Color, n, &v); }
  void Field(const char* n, Ref<Object>& v) override { Add(Kind::ObjectRef, n, &v); }
  void ComponentRef(const char* n, const ComponentRefSlot& s) override { Add(Kind::ComponentRef, n, nullptr).componentRef = s; }
  void AssetRef(const char* n, const AssetRefSlot& s) override { Add(Kind::AssetRef, n, nullptr).assetRef = s; }
  void List(const char* n, const ListSlot& s) override { Add(Kind::List, n, nullptr).list = s; }
  void Record(const char* n, const RecordSlot& s) override { Add(Kind::Record, n, nullptr).record = s; }
  void EnumField(const char* n, const EnumSlot& s) override { Add(Kind::Enum, n, nullptr).enumSlot = s; }
  using FieldVisitor::Field;

 private:
  // The returned reference is good until the next push_back, so callers fill in their slot in the
  // same statement.
  Entry& Add(Kind k, const char* n, void* p) {
    entries.push_back(Entry{k, n, p});
    return entries.back();
  }
};

// `T` must be the type that the entry's kind stands for, as the pointers carry no type of their
// own. CopyEntries has compared the kinds before this runs.
template <class T>
void Assign(const Entry& from, const Entry& to) {
  *static_cast<T*>(to.ptr) = *static_cast<const T*>(from.ptr);
}

// Declared ahead because CopyOne and CopyEntries call each other for nested fields.
bool CopyEntries(const std::vector<Entry>& from, const std::vector<Entry>& to, const CloneMap& map, std::string& error);

bool CopyOne(const Entry& f, const Entry& t, const CloneMap& map, std::string& error) {
  switch (f.kind) {
    case Kind::Int: Assign<int>(f, t); return true;
    case Kind::Int64: Assign<int64_t>(f, t); return true;
    case Kind::Float: Assign<float>(f, t); return true;
    case Kind::Double: Assign<double>(f, t); return true;
    case Kind::Bool: Assign<bool>(f, t); return true;
    case Kind::String: Assign<std::string>(f, t); return true;
    case Kind::Vec2: Assign<Vec2>(f, t); return true;
    case Kind::Vec3: Assign<Vec3>(f, t); return true;
    case Kind::Quat: Assign<Quat>(f, t); return true;
    case Kind::Color: Assign<Color>(f, t); return true;
    case Kind::ObjectRef:
      *static_cast<Ref<Object>*>(t.ptr) = map.Map(static_cast<const Ref<Object>*>(f.ptr)->Get());
      return true;
    case Kind::ComponentRef: {
      // The reference is read from the source, passed through the clone map and then written, so
      // the target's field gets what the map gives for that component rather than the source's
      // pointer as it stands.
      Component* c = f.componentRef.get(f.componentRef.field).Get();
      t.componentRef.set(t.componentRef.field, map.Map(c));
      return true;
    }
    case Kind::AssetRef:
      t.assetRef.set(t.assetRef.field, f.assetRef.get(f.assetRef.field));
      return true;
    case Kind::List: {
      const size_t n = f.list.size(f.list.list);
      // Resized before the elements are visited: the collectors below note addresses inside the
      // list, which a later resize could move.
      t.list.resize(t.list.list, n);
      bool ok = true;
      for (size_t i = 0; i < n; ++i) {
        Collector a, b;
        f.list.element(f.list.list, i, a);
        t.list.element(t.list.list, i, b);
        // The copy stands before `&& ok` so that it runs even after an earlier failure: if element
        // 0 of 3 fails, elements 1 and 2 are still copied.
        ok = CopyEntries(a.entries, b.entries, map, error) && ok;
      }
      return ok;
    }
    case Kind::Enum:
      t.enumSlot.set(t.enumSlot.field, f.enumSlot.get(f.enumSlot.field));
      return true;
    case Kind::Record: {
      Collector a, b;
      f.record.fields(f.record.record, a);
      t.record.fields(t.record.record, b);
      return CopyEntries(a.entries, b.entries, map, error);
    }
  }
  return false;
}

// Pairs fields by position. With lists of 5 and 3 entries the first 3 are copied, then the result
// is false. A mismatch of kind or name stops this level at once, and the fields before it stay
// copied.
bool CopyEntries(const std::vector<Entry>& from, const std::vector<Entry>& to, const CloneMap& map, std::string& error) {
  bool ok = from.size() == to.size();
  const size_t n = std::min(from.size(), to.size());
  for (size_t i = 0; i < n; ++i) {
    const Entry& f = from[i];
    const Entry& t = to[i];
    if (f.kind != t.kind || std::string_view(f.name) != t.name) {
      // Same type, different field list: a Fields() that depends on state. Stop here rather
      // than write values into fields of another kind.
      error = std::string("field lists differ at '") + f.name + "'";
      return false;
    }
    ok = CopyOne(f, t, map, error) && ok;
  }
  // A more exact message from a nested level or an earlier field is kept; the length is blamed
  // only when `error` is still empty.
  if (!ok && error.empty()) error = "field lists differ in length";
  return ok;
}

}  // namespace

// Pass an empty `error`, since a difference in length is described only when nothing is there yet.
// Both components are taken as non-const because visiting hands out writable references to their
// fields.
bool FieldCopier::Copy(Component& from, Component& to, const CloneMap& map, std::string& error) {
  Collector a, b;
  from.Fields(a);
  to.Fields(b);
  return CopyEntries(a.entries, b.entries, map, error);
}

}  // namespace engine
