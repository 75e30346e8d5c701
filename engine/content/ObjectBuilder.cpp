/*
 * Turns parsed object entries into live objects in two passes. Create walks an entry and its
 * children recursively, making or cloning objects, setting transforms, layers and tags at once,
 * and queuing a component with its field values for each added component or override. ApplyFields
 * then drains that queue through FieldReader, with this builder as the resolver, so a field can
 * name an object that comes later in the file. The passes share the root list and the queue, while
 * a running object count caps what one builder makes. Bad input goes to the error list and the
 * walk carries on.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/FieldReader.h"
#include "engine/content/ObjectCloner.h"
#include "engine/content/Resources.h"

namespace engine {

namespace {

// Stands in for a component entry without "fields". It lives at namespace scope because the queue
// keeps a pointer to it until ApplyFields runs.
const ContentValue kNoFields = ContentValue::Object({});

// Leaves `layer` alone on failure and fills `error` instead. The range is checked before the
// narrowing cast, so 31 is accepted while 32 falls through to the general message at the end.
// Names must match exactly.
bool ParseLayer(const ContentValue& v, int& layer, std::string& error) {
  if (v.IsInteger() && v.AsInteger() >= 0 && v.AsInteger() <= 31) {
    layer = static_cast<int>(v.AsInteger());
    return true;
  }
  if (v.IsString()) {
    if (v.AsString() == "Default") {
      layer = kLayerDefault;
      return true;
    }
    if (v.AsString() == "Ignore Raycast") {
      layer = kLayerIgnoreRaycast;
      return true;
    }
    error = "unknown layer name \"" + v.AsString() + "\"";
    return false;
  }
  error = "a layer is a number 0..31 or a layer name";
  return false;
}

}  // namespace

ObjectBuilder::ObjectBuilder(Engine& owner, Engine& world, ContentErrors& errors, int scene)
    : owner_(owner), world_(world), errors_(errors), scene_(scene) {}

Object* ObjectBuilder::Create(const ContentValue& entry, Transform* parent, std::string_view defaultName) {
  Object* o = CreateEntry(entry, parent, "", defaultName);
  // Roots are recorded only once their whole subtree is made, so FindInFile can find them from the
  // second pass on but not while they are being built.
  if (o) roots_.push_back(o);
  return o;
}

Object* ObjectBuilder::CreateEntry(const ContentValue& entry, Transform* parent, const std::string& parentPath,
                                   std::string_view defaultName) {
  if (!entry.IsObject()) {
    errors_.Add((parentPath.empty() ? std::string("an object entry") : "a child of '" + parentPath + "'") + " must be an object, found " +
                ContentValue::KindName(entry.GetKind()));
    return nullptr;
  }
  // The name is settled before anything is reported, since each message carries the path: a child
  // "Arm" under "Root" gives "Root/Arm". Children are passed no default name, so an unnamed child
  // becomes "Object".
  std::string name = defaultName.empty() ? std::string("Object") : std::string(defaultName);
  const ContentValue* nameValue = entry.Find("name");
  if (nameValue && nameValue->IsString()) name = nameValue->AsString();
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  const std::string where = "object '" + path + "'";
  if (nameValue && !nameValue->IsString()) errors_.Add(where + ": \"name\" must be a string");

  Object* o = nullptr;
  bool isLeftOut = false;
  if (const ContentValue* prefab = entry.Find("prefab")) {
    std::string error;
    Object* source = prefab->IsString() ? LoadPrefab(prefab->AsString(), error) : nullptr;
    if (!prefab->IsString()) error = "\"prefab\" must be a resource path";
    if (source) {
      ObjectCloner cloner(world_, owner_.Service<ComponentRegistry>(), owner_.Log());
      // Cannot wrap below zero: made_ grows by one only while it is under the limit, and by a
      // clone only when that clone fits in the room left.
      const size_t room = Resources::kMaxObjectsPerInstantiation - made_;
      // With worldPositionStays false, a copy under a parent keeps the prefab root's local pose
      // relative to that parent.
      o = cloner.Clone(*source, parent, /*worldPositionStays=*/false, scene_, room);
      if (o) {
        made_ += cloner.LastCount();
        // Without a "name" in the entry, the copy keeps the name of the prefab's root.
        if (nameValue && nameValue->IsString()) o->SetName(name);
      } else if (cloner.LastCount() > room) {
        errors_.Add(where + ": prefab '" + prefab->AsString() + "' would take this file past " +
                    std::to_string(Resources::kMaxObjectsPerInstantiation) + " objects; left out");
        isLeftOut = true;
      }
    } else {
      errors_.Add(where + ": " + error);
    }
  }
  if (!o) {
    // Returning here also skips the entry's components and children. An entry whose prefab was
    // just reported as too big gets no second error, and the general error is given once per
    // builder.
    if (made_ >= Resources::kMaxObjectsPerInstantiation) {
      if (!isLeftOut && !isFullReported_) {
        errors_.Add(where + ": this file makes more than " + std::to_string(Resources::kMaxObjectsPerInstantiation) +
                    " objects; it and the rest of the file are left out");
        isFullReported_ = true;
      }
      return nullptr;
    }
    // Also the stand-in for a prefab that failed to load, so the rest of the file still
    // finds its paths.
    o = world_.CreateObject(name, parent);
    o->SetScene(scene_);
    ++made_;
  }

  // Keys are handled one by one as they are met. An override looks up its target at once, so it
  // finds only the objects and components that exist at that moment.
  for (const auto& m : entry.Members()) {
    const ContentValue& v = m.value;
    std::string error;
    if (m.key == "name" || m.key == "prefab") {
      continue;
    } else if (m.key == "active") {
      if (v.IsBool()) {
        o->SetActive(v.AsBool());
      } else {
        errors_.Add(where + ": \"active\" must be true or false");
      }
    } else if (m.key == "layer") {
      // Starts from the current layer, which for a prefab copy is the one copied from the prefab.
      int layer = o->Layer();
      if (ParseLayer(v, layer, error)) {
        o->SetLayer(layer);
      } else {
        errors_.Add(where + ": " + error);
      }
    } else if (m.key == "tag") {
      if (v.IsString()) {
        o->SetTag(v.AsString());
      } else {
        errors_.Add(where + ": \"tag\" must be a string");
      }
    } else if (m.key == "transform") {
      ApplyTransform(v, *o, path);
    } else if (m.key == "components") {
      AddComponents(v, *o, path);
    } else if (m.key == "overrides") {
      if (!entry.Find("prefab")) {
        errors_.Add(where + ": \"overrides\" needs a \"prefab\"");
        continue;
      }
      ApplyOverrides(v, *o, path);
    } else if (m.key == "children") {
      if (!v.IsArray()) {
        errors_.Add(where + ": \"children\" must be an array");
        continue;
      }
      for (const ContentValue& child : v.Items()) CreateEntry(child, &o->GetTransform(), path, {});
    } else {
      errors_.Add(where + ": unknown key \"" + m.key + "\"");
    }
  }
  return o;
}

void ObjectBuilder::ApplyTransform(const ContentValue& transform, Object& o, const std::string& path) {
  const std::string where = "object '" + path + "': transform";
  if (!transform.IsObject()) {
    errors_.Add(where + " must be an object");
    return;
  }
  Transform& t = o.GetTransform();
  // Each part starts from the object's current local value and is written back only if it parses,
  // so a prefab copy keeps whatever the entry doesn't mention. `error` is fresh for each key, so
  // one bad key doesn't block the others.
  for (const auto& m : transform.Members()) {
    std::string error;
    if (m.key == "position") {
      Vec3 p = t.LocalPosition();
      if (FieldReader::ParseVec3(m.value, p, error)) t.SetLocalPosition(p);
    } else if (m.key == "rotation") {
      Quat q = t.LocalRotation();
      if (FieldReader::ParseQuat(m.value, q, error)) t.SetLocalRotation(q);
    } else if (m.key == "scale") {
      Vec3 s = t.LocalScale();
      if (m.value.IsNumber()) {
        // One number for all three axes, checked like each number of the vector form.
        float k = 0;
        if (FieldReader::ParseFloat(m.value, k, error)) s = {k, k, k};
      } else {
        FieldReader::ParseVec3(m.value, s, error);
      }
      // Both forms of scale report through `error`, so an empty one means `s` is complete. A scale
      // of 2 becomes {2, 2, 2}.
      if (error.empty()) t.SetLocalScale(s);
    } else {
      error = "unknown key";
    }
    if (!error.empty()) errors_.Add(where + " \"" + m.key + "\": " + error);
  }
}

void ObjectBuilder::ApplyOverrides(const ContentValue& list, Object& o, const std::string& path) {
  // A variant of a prefab changes fields of components the copy already has, anywhere in its
  // tree, instead of repeating the prefab with one number changed.
  const std::string where = "object '" + path + "': overrides";
  if (!list.IsArray()) {
    errors_.Add(where + " must be an array");
    return;
  }
  for (size_t i = 0; i < list.Items().size(); ++i) {
    const ContentValue& entry = list.Items()[i];
    const std::string owhere = where + " " + std::to_string(i);
    const ContentValue* object = entry.Find("object");
    const ContentValue* type = entry.Find("component");
    const ContentValue* fields = entry.Find("fields");
    const ContentValue* index = entry.Find("index");
    if ((object && !object->IsString()) || !type || !type->IsString() || !fields) {
      errors_.Add(owhere + ": needs \"component\" (a type name), \"fields\" and optionally \"object\" (a path inside the copy) and \"index\"");
      continue;
    }
    // An unknown key is reported, but the override is still applied.
    for (const auto& m : entry.Members()) {
      if (m.key != "object" && m.key != "component" && m.key != "fields" && m.key != "index") {
        errors_.Add(owhere + ": unknown key \"" + m.key + "\"");
      }
    }
    // A missing or empty "object" means the root of the copy. Otherwise the path starts below that
    // root and leaves out its name.
    Object* target = &o;
    if (object && !object->AsString().empty()) {
      Transform* t = o.GetTransform().Find(object->AsString());
      target = t ? &t->GetObject() : nullptr;
    }
    if (!target) {
      errors_.Add(owhere + ": no object '" + object->AsString() + "' in the copy");
      continue;
    }
    int wanted = 0;
    if (index && (!index->IsNumber() || index->AsNumber() < 0)) {
      errors_.Add(owhere + ": \"index\" must be a whole number of at least 0");
      continue;
    }
    if (index) wanted = static_cast<int>(index->AsNumber());
    Component* found = nullptr;
    for (const auto& c : target->Components()) {
      // The countdown moves only on components of the wanted type, because && skips it for the
      // rest. With index 1, the first match lowers wanted from 1 to 0 and the second is taken.
      if (type->AsString() == c->TypeName() && wanted-- == 0) {
        found = c.get();
        break;
      }
    }
    if (!found) {
      errors_.Add(owhere + ": the copy has no component '" + type->AsString() + "' there");
      continue;
    }
    // Queued rather than applied now, so its references can name objects made later. The copy
    // already holds the prefab's values, and fields the override leaves out keep them.
    pending_.push_back({found, fields, owhere + ": component '" + type->AsString() + "'"});
  }
}

void ObjectBuilder::AddComponents(const ContentValue& list, Object& o, const std::string& path) {
  const std::string where = "object '" + path + "'";
  if (!list.IsArray()) {
    errors_.Add(where + ": \"components\" must be an array");
    return;
  }
  // Types come from the owner's registry even when the objects go into a different world.
  auto& registry = owner_.Service<ComponentRegistry>();
  for (size_t i = 0; i < list.Items().size(); ++i) {
    const ContentValue& c = list.Items()[i];
    const ContentValue* type = c.Find("type");
    if (!type || !type->IsString()) {
      errors_.Add(where + ": component " + std::to_string(i) + " needs a \"type\" name");
      continue;
    }
    const std::string cwhere = where + ": component '" + type->AsString() + "'";
    std::unique_ptr<Component> made = registry.CreateComponent(type->AsString());
    if (!made) {
      errors_.Add(cwhere + ": unknown component type");
      continue;
    }
    const ContentValue* fields = &kNoFields;
    for (const auto& m : c.Members()) {
      if (m.key == "type") continue;
      if (m.key == "enabled") {
        if (m.value.IsBool()) {
          made->SetEnabled(m.value.AsBool());
        } else {
          errors_.Add(cwhere + ": \"enabled\" must be true or false");
        }
      } else if (m.key == "fields") {
        // The kind isn't checked here: FieldReader reports a value that isn't an object and reads
        // it as empty.
        fields = &m.value;
      } else {
        errors_.Add(cwhere + ": unknown key \"" + m.key + "\"");
      }
    }
    // Attach takes over ownership, so the queue holds a plain pointer that ApplyFields must test
    // for being alive.
    Component* attached = o.Attach(std::move(made));
    pending_.push_back({attached, fields, cwhere});
  }
}

void ObjectBuilder::ApplyFields() {
  // Reading a field may load another resource, which builds its own file with its own
  // builder; this list is only ours.
  std::vector<Pending> batch;
  // The swap also leaves the queue empty, so calling this again doesn't apply the same fields
  // twice.
  batch.swap(pending_);
  for (Pending& p : batch) {
    if (!p.component->IsAlive()) continue;
    FieldReader reader(*p.fields, *this, errors_, p.where);
    p.component->Fields(reader);
    reader.ReportUnknownFields();
  }
}

Object* ObjectBuilder::FindInFile(std::string_view path, std::string& error) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // Several roots may share a name. For "Root/Arm", each live "Root" is tried until one has an
  // "Arm" below it, so a root lacking the rest of the path doesn't end the search. A path without
  // a slash gives the first live root of that name.
  for (Object* root : roots_) {
    if (!root->IsAlive() || root->Name() != first) continue;
    if (slash == std::string_view::npos) return root;
    if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetObject();
  }
  error = "no object '" + std::string(path) + "' in this file";
  return nullptr;
}

Object* ObjectBuilder::LoadPrefab(std::string_view path, std::string& error) {
  std::string reason;
  Object* o = owner_.Service<Resources>().FindPrefab(path, reason);
  // The reason is appended straight after the quoted path, so it has to read as the rest of that
  // sentence.
  if (!o) error = "prefab '" + std::string(path) + "' " + reason;
  return o;
}

std::shared_ptr<Asset> ObjectBuilder::LoadAsset(std::string_view path, std::string& error) {
  std::string reason;
  std::shared_ptr<Asset> a = owner_.Service<Resources>().FindAsset(path, reason);
  if (!a) error = "asset '" + std::string(path) + "' " + reason;
  return a;
}

}  // namespace engine
