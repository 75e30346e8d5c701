/*
 * Fills an object's fields from a parsed JSON object by acting as the visitor of its field list.
 * Each visit looks up the member of that name, marks it as claimed, checks its kind and writes the
 * value; an absent member leaves the field as it was. Lists and records create further readers
 * that share the same resolver and error sink, with longer labels. Problems are reported and
 * reading goes on, so one pass can report several. ReportUnknownFields has to come after the
 * visit, because it reports whatever was not claimed.
 */
#include "engine/content/FieldReader.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

namespace {

/// A reference as written in a file: `{"object": path}` or `{"resource": path}`, optionally
/// with `"component": TypeName` and `"index": n` (the n-th matching component, from 0).
struct WrittenRef {
  bool isNull = false;
  // Chooses the lookup: true searches the file being loaded through FindInFile, false goes to the
  // resource loaders.
  bool inFile = false;
  std::string path;
  std::string component;
  // Without a name, whichever component the field accepts will do.
  bool hasComponent = false;
  int index = 0;
};

// Checks the shape of a reference without resolving it. The two flags narrow the keys to what the
// field can use, so "component" on an asset field is reported as an unknown key. On failure
// `written` may be partly filled and must not be used.
bool ParseRef(const ContentValue& v, bool allowComponent, bool allowObject, WrittenRef& written, std::string& error) {
  if (v.IsNull()) {
    written.isNull = true;
    return true;
  }
  if (!v.IsObject()) {
    error = std::string("expected a reference object or null, found ") + ContentValue::KindName(v.GetKind());
    return false;
  }
  bool hasPath = false;
  for (const auto& m : v.Members()) {
    if ((m.key == "object" && allowObject) || m.key == "resource") {
      if (hasPath) {
        error = "a reference names either \"object\" or \"resource\", not both";
        return false;
      }
      if (!m.value.IsString() || m.value.AsString().empty()) {
        error = "\"" + m.key + "\" must be a non-empty path";
        return false;
      }
      hasPath = true;
      written.inFile = m.key == "object";
      written.path = m.value.AsString();
    } else if (m.key == "component" && allowComponent) {
      if (!m.value.IsString() || m.value.AsString().empty()) {
        error = "\"component\" must be a type name";
        return false;
      }
      written.component = m.value.AsString();
      written.hasComponent = true;
    } else if (m.key == "index" && allowComponent) {
      // The upper bound also keeps the cast to int below from overflowing.
      if (!m.value.IsInteger() || m.value.AsInteger() < 0 || m.value.AsInteger() > 1000000) {
        error = "\"index\" must be a small non-negative integer";
        return false;
      }
      written.index = static_cast<int>(m.value.AsInteger());
    } else {
      error = "unknown key \"" + m.key + "\" in a reference";
      return false;
    }
  }
  if (!hasPath) {
    error = allowObject ? "a reference needs \"object\" (a path in this file) or \"resource\" (a resource path)"
                        : "an asset reference needs \"resource\" (a resource path)";
    return false;
  }
  return true;
}

// Picks the component a reference means on `o`: the `index`-th component of the named type
// (by designer name, or any component the field accepts when the name is the field's own
// type, e.g. a base class) that the field can hold. Leaves the field set to it, or empty.
bool PickComponent(Object& o, const WrittenRef& written, const ComponentRefSlot& slot, std::string& error) {
  // Candidates are first matched by exact type name. Destroyed components are skipped.
  std::vector<Component*> candidates;
  for (auto& c : o.Components()) {
    if (!c->IsAlive()) continue;
    if (!written.hasComponent || written.component == c->TypeName()) candidates.push_back(c.get());
  }
  // Nothing has the field's own type name, as when it names a base class. All live components then
  // become candidates, and the field itself decides which of them fit.
  if (written.hasComponent && candidates.empty() && written.component == slot.typeName) {
    for (auto& c : o.Components()) {
      if (c->IsAlive()) candidates.push_back(c.get());
    }
  }
  int seen = 0;
  bool anyNamed = !candidates.empty();
  for (Component* c : candidates) {
    // Setting the field doubles as the type test: it returns false for a component the field
    // cannot hold.
    if (!slot.set(slot.field, c)) continue;
    // Counts accepted components only. With index 1, the first fit is set and counted as 0, then
    // the second replaces it, matches 1 and is kept.
    if (seen++ == written.index) return true;
  }
  // The loop may have left an earlier fit in the field, so it is emptied before the failure is
  // reported.
  slot.set(slot.field, nullptr);
  const std::string want = written.hasComponent ? written.component : std::string(slot.typeName);
  // Three separate faults: the named component exists but has the wrong type, the index is too
  // high (index 2 with two fits gives "has only 2"), or nothing matches.
  if (written.hasComponent && anyNamed && seen == 0) {
    error = "component '" + written.component + "' on '" + o.Name() + "' is not a '" + slot.typeName + "'";
  } else if (seen > 0) {
    error = "object '" + o.Name() + "' has only " + std::to_string(seen) + " component(s) '" + want + "'";
  } else {
    error = "object '" + o.Name() + "' has no component '" + want + "'";
  }
  return false;
}

// A number that is a finite float; a double past the float range would become infinity.
bool ToFiniteFloat(const ContentValue& x, float& f) {
  if (!x.IsNumber()) return false;
  const double d = x.AsNumber();
  // The finite test is needed beside the range test, because a comparison with NaN is false and
  // would let it through.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
  f = static_cast<float>(d);
  return true;
}

// Reads `count` numbers from an array of exactly that length, or from an object keyed by `names`.
// The object may be partial, so callers fill `out` with the current values first: {"y": 5} over
// (1, 2, 3) gives (1, 5, 3). A failure can leave `out` half written, which is why callers pass a
// scratch array.
bool ParseFloats(const ContentValue& v, float* out, int count, const char* const* names, std::string& error) {
  if (v.IsArray()) {
    if (static_cast<int>(v.Items().size()) != count) {
      error = "expected an array of " + std::to_string(count) + " numbers, found " + std::to_string(v.Items().size());
      return false;
    }
    for (int i = 0; i < count; ++i) {
      if (!ToFiniteFloat(v.Items()[static_cast<size_t>(i)], out[i])) {
        error = "element " + std::to_string(i) + " is not a number";
        return false;
      }
    }
    return true;
  }
  if (v.IsObject()) {
    for (const auto& m : v.Members()) {
      int k = -1;
      for (int i = 0; i < count; ++i) {
        if (m.key == names[i]) k = i;
      }
      if (k < 0) {
        error = "unknown key \"" + m.key + "\"";
        return false;
      }
      if (!ToFiniteFloat(m.value, out[k])) {
        error = "\"" + m.key + "\" is not a number";
        return false;
      }
    }
    return true;
  }
  error = "expected an array of " + std::to_string(count) + " numbers, found " + ContentValue::KindName(v.GetKind());
  return false;
}

// Returns -1 for anything but a hexadecimal digit; 'b' and 'B' both give 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Keeps a pointer to `fields`, which must outlive the reader. Null counts as an object without
// members, so all fields keep their values. Another kind is reported once here and then also reads
// as having no members.
FieldReader::FieldReader(const ContentValue& fields, ReferenceResolver& resolver, ContentErrors& errors, std::string where,
                         std::string fieldPrefix)
    : value_(&fields), resolver_(resolver), errors_(errors), where_(std::move(where)), prefix_(std::move(fieldPrefix)) {
  if (!fields.IsObject() && !fields.IsNull()) {
    Fail(prefix_.empty() ? std::string("fields") : prefix_, std::string("expected an object, found ") + ContentValue::KindName(fields.GetKind()));
  }
  // One flag per member, by position, set by Take and read by ReportUnknownFields.
  claimed_.assign(fields.Members().size(), false);
}

// Reader for one list element: the value has no name of its own, so whichever name is asked for
// gets this value, under the label given here.
FieldReader::FieldReader(SingleValue, const ContentValue& value, ReferenceResolver& resolver, ContentErrors& errors,
                         const std::string& where, std::string label)
    : value_(&value), resolver_(resolver), errors_(errors), where_(where), prefix_(std::move(label)), single_(true) {}

void FieldReader::ReportUnknownFields() {
  // A single value may itself be an object, such as a reference, while `claimed_` is empty in this
  // mode; going on would index past its end.
  if (single_) return;
  const auto& members = value_->Members();
  for (size_t i = 0; i < members.size(); ++i) {
    if (!claimed_[i]) Fail(prefix_ + members[i].key, "unknown field");
  }
}

// Finds the member for a field and builds its label for messages. A null pointer means the member
// is absent; a written JSON null comes back as a value, so a number field reports it as the wrong
// kind.
const ContentValue* FieldReader::Take(const char* name, std::string& label) {
  if (single_) {
    // The label already names the element. A record in a list therefore reads under "items[1]",
    // and its fields show up as "items[1].count".
    label = prefix_;
    return value_;
  }
  label = prefix_ + name;
  const auto& members = value_->Members();
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].key == name) {
      claimed_[i] = true;
      return &members[i].value;
    }
  }
  return nullptr;
}

// Gives, for example, "Door: field 'speed': number out of range"; the sink puts the file in front.
void FieldReader::Fail(const std::string& label, const std::string& text) {
  errors_.Add(where_ + (where_.empty() ? "" : ": ") + "field '" + label + "': " + text);
}

// Accepts whole numbers written as floating point: 3.0 reads as 3, while 3.5 is refused. On
// failure `v` keeps its value.
template <class T>
void FieldReader::ReadInteger(const char* name, T& v) {
  std::string label;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  int64_t i = 0;
  if (x->IsInteger()) {
    i = x->AsInteger();
  } else if (x->IsNumber() && std::trunc(x->AsNumber()) == x->AsNumber() && std::fabs(x->AsNumber()) < 9.0e18) {
    // The limit of 9.0e18 in the condition lies below 2^63 (about 9.22e18), so this cast cannot
    // overflow.
    i = static_cast<int64_t>(x->AsNumber());
  } else {
    Fail(label, std::string("expected an integer, found ") + ContentValue::KindName(x->GetKind()));
    return;
  }
  // Compared as int64_t before narrowing: 3000000000 is reported for an int field instead of
  // wrapping.
  if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) || i > static_cast<int64_t>(std::numeric_limits<T>::max())) {
    Fail(label, "integer " + std::to_string(i) + " out of range");
    return;
  }
  v = static_cast<T>(i);
}

// The FLT_MAX limit applies to float fields alone, so 1e39 is an error for a float and is read
// into a double.
template <class T>
void FieldReader::ReadFloat(const char* name, T& v) {
  std::string label;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  if (!x->IsNumber()) {
    Fail(label, std::string("expected a number, found ") + ContentValue::KindName(x->GetKind()));
    return;
  }
  const double d = x->AsNumber();
  if (!std::isfinite(d) || (std::is_same_v<T, float> && std::fabs(d) > FLT_MAX)) {
    Fail(label, "number out of range");
    return;
  }
  v = static_cast<T>(d);
}

void FieldReader::Field(const char* name, int& v) { ReadInteger(name, v); }
void FieldReader::Field(const char* name, int64_t& v) { ReadInteger(name, v); }
void FieldReader::Field(const char* name, float& v) { ReadFloat(name, v); }
void FieldReader::Field(const char* name, double& v) { ReadFloat(name, v); }

void FieldReader::Field(const char* name, bool& v) {
  std::string label;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  // Strict: 0 and 1 are not taken as booleans.
  if (!x->IsBool()) {
    Fail(label, std::string("expected true or false, found ") + ContentValue::KindName(x->GetKind()));
    return;
  }
  v = x->AsBool();
}

void FieldReader::Field(const char* name, std::string& v) {
  std::string label;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  if (!x->IsString()) {
    Fail(label, std::string("expected a string, found ") + ContentValue::KindName(x->GetKind()));
    return;
  }
  v = x->AsString();
}

void FieldReader::Field(const char* name, Vec2& v) {
  std::string label, error;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  static const char* const kNames[] = {"x", "y"};
  // Starts from the current value, so {"x": 4} changes x and keeps y.
  float f[2] = {v.x, v.y};
  if (!ParseFloats(*x, f, 2, kNames, error)) return Fail(label, error);
  v = {f[0], f[1]};
}

void FieldReader::Field(const char* name, Vec3& v) {
  std::string label, error;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  // Parsed into a copy, so a bad value leaves the field untouched.
  Vec3 out = v;
  if (!ParseVec3(*x, out, error)) return Fail(label, error);
  v = out;
}

void FieldReader::Field(const char* name, Quat& v) {
  std::string label, error;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  Quat out = v;
  if (!ParseQuat(*x, out, error)) return Fail(label, error);
  v = out;
}

void FieldReader::Field(const char* name, Color& v) {
  std::string label, error;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  Color out = v;
  if (!ParseColor(*x, out, error)) return Fail(label, error);
  v = out;
}

void FieldReader::Field(const char* name, Ref<Object>& v) {
  std::string label, error;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  WrittenRef written;
  if (!ParseRef(*x, /*allowComponent=*/false, /*allowObject=*/true, written, error)) {
    // Unlike plain values, a reference that is written but malformed empties the field instead of
    // keeping its earlier target.
    v.Reset();
    return Fail(label, error);
  }
  if (written.isNull) {
    v.Reset();
    return;
  }
  Object* o = written.inFile ? resolver_.FindInFile(written.path, error) : resolver_.LoadPrefab(written.path, error);
  // Assigned before the check, so a target that was not found also clears the field.
  v = o;
  if (!o) Fail(label, error);
}

// Resolves in two steps: first the object, from this file or as a prefab, then the component on it
// through PickComponent. Failure at either step leaves the field empty.
void FieldReader::ComponentRef(const char* name, const ComponentRefSlot& slot) {
  std::string label, error;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  WrittenRef written;
  if (!ParseRef(*x, /*allowComponent=*/true, /*allowObject=*/true, written, error)) {
    slot.set(slot.field, nullptr);
    return Fail(label, error);
  }
  if (written.isNull) {
    slot.set(slot.field, nullptr);
    return;
  }
  Object* o = written.inFile ? resolver_.FindInFile(written.path, error) : resolver_.LoadPrefab(written.path, error);
  if (!o) {
    slot.set(slot.field, nullptr);
    return Fail(label, error);
  }
  // PickComponent has already emptied the field when it fails, so reporting is all that is left;
  // the path is added because its own message gives just the object's name.
  if (!PickComponent(*o, written, slot, error)) Fail(label, error + " (at '" + written.path + "')");
}

void FieldReader::AssetRef(const char* name, const AssetRefSlot& slot) {
  std::string label, error;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  WrittenRef written;
  // With objects disallowed, "resource" is the one key accepted.
  if (!ParseRef(*x, /*allowComponent=*/false, /*allowObject=*/false, written, error)) {
    slot.set(slot.field, nullptr);
    return Fail(label, error);
  }
  if (written.isNull) {
    slot.set(slot.field, nullptr);
    return;
  }
  std::shared_ptr<Asset> asset = resolver_.LoadAsset(written.path, error);
  if (!asset) {
    slot.set(slot.field, nullptr);
    return Fail(label, error);
  }
  // Loading succeeded but the field may still refuse the asset's type; the message then gives both
  // type names.
  if (!slot.set(slot.field, asset)) {
    Fail(label, "resource '" + written.path + "' is a '" + asset->AssetTypeName() + "', not a '" + slot.typeName + "'");
  }
}

void FieldReader::List(const char* name, const ListSlot& slot) {
  std::string label;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  if (!x->IsArray()) return Fail(label, std::string("expected an array, found ") + ContentValue::KindName(x->GetKind()));
  const auto& items = x->Items();
  // The written array decides the length, so an empty array empties the list. This comes before
  // the loop because each element is read into a place that must exist.
  slot.resize(slot.list, items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    // Elements are read independently: a bad one is reported under its own index, such as
    // "points[2]", and the rest are still read.
    FieldReader element(SingleValue{}, items[i], resolver_, errors_, where_, label + "[" + std::to_string(i) + "]");
    slot.element(slot.list, i, element);
  }
}

void FieldReader::Record(const char* name, const RecordSlot& slot) {
  std::string label;
  const ContentValue* x = Take(name, label);
  if (!x) return;
  // A written null is refused here, although the constructor alone would take it as an empty
  // object.
  if (!x->IsObject()) return Fail(label, std::string("expected an object, found ") + ContentValue::KindName(x->GetKind()));
  FieldReader nested(*x, resolver_, errors_, where_, label + ".");
  slot.fields(slot.record, nested);
  // Each nesting level reports its own leftovers once its fields have been visited.
  nested.ReportUnknownFields();
}

bool FieldReader::ParseFloat(const ContentValue& v, float& out, std::string& error) {
  // Tested apart from the range so that the two faults get different messages; past this point a
  // failure means the number does not fit a float.
  if (!v.IsNumber()) {
    error = std::string("expected a number, found ") + ContentValue::KindName(v.GetKind());
    return false;
  }
  if (!ToFiniteFloat(v, out)) {
    error = "number out of range";
    return false;
  }
  return true;
}

// `out` is also input: it supplies the components that an object leaves out, and it changes only
// on success.
bool FieldReader::ParseVec3(const ContentValue& v, Vec3& out, std::string& error) {
  static const char* const kNames[] = {"x", "y", "z"};
  float f[3] = {out.x, out.y, out.z};
  if (!ParseFloats(v, f, 3, kNames, error)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

bool FieldReader::ParseQuat(const ContentValue& v, Quat& out, std::string& error) {
  // Three numbers are Euler angles in degrees. This must come before the general case, which would
  // refuse an array that is not four long.
  if (v.IsArray() && v.Items().size() == 3) {
    Vec3 e;
    if (!ParseVec3(v, e, error)) return false;
    out = Quat::Euler(e);
    return true;
  }
  static const char* const kNames[] = {"x", "y", "z", "w"};
  float f[4] = {out.x, out.y, out.z, out.w};
  if (!ParseFloats(v, f, 4, kNames, error)) {
    // Replaces the general message, which would speak of four numbers and hide the Euler form.
    if (v.IsArray()) error = "expected [x, y, z] Euler degrees or an [x, y, z, w] quaternion";
    return false;
  }
  // Summed in double, since the square of a large float such as 1e20 would overflow a float.
  const double len = std::sqrt(static_cast<double>(f[0]) * f[0] + static_cast<double>(f[1]) * f[1] +
                               static_cast<double>(f[2]) * f[2] + static_cast<double>(f[3]) * f[3]);
  // A length this close to zero gives no direction to normalise. Others are scaled, so [0, 0, 0,
  // 2] becomes (0, 0, 0, 1).
  if (!(len > 1e-6)) {
    error = "a quaternion of zero length";
    return false;
  }
  // Hand-typed quaternions are rarely exactly unit length; normalise rather than skew.
  out = Quat(f[0], f[1], f[2], f[3]).Normalized();
  return true;
}

// Takes a hexadecimal string, an array of three or four numbers, or an object with some of r, g, b
// and a. In the object form, missing channels keep what `out` held.
bool FieldReader::ParseColor(const ContentValue& v, Color& out, std::string& error) {
  if (v.IsString()) {
    const std::string& s = v.AsString();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
      error = "expected \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"";
      return false;
    }
    // Alpha starts at 255, so the six-digit form is opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    // Steps through digit pairs after the '#': i = 0, 2, 4 reads characters 1 to 6, and nine
    // characters add i = 6 for alpha. "#FF8000" gives 255, 128, 0 and the preset 255.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
      if (hi < 0 || lo < 0) {
        error = "bad hexadecimal digit in \"" + s + "\"";
        return false;
      }
      bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
  }
  static const char* const kNames[] = {"r", "g", "b", "a"};
  float f[4] = {out.r, out.g, out.b, out.a};
  if (v.IsArray() && v.Items().size() == 3) {
    if (!ParseFloats(v, f, 3, kNames, error)) return false;
    f[3] = 1.0f;  // an opaque colour, whatever the field held before
  } else if (!ParseFloats(v, f, 4, kNames, error)) {
    if (v.IsArray()) error = "expected [r, g, b] or [r, g, b, a]";
    return false;
  }
  out = Color(f[0], f[1], f[2], f[3]);
  return true;
}

}  // namespace engine
