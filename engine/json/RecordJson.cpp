#include "engine/json/RecordJson.h"

#include "engine/Component.h"
#include "engine/Object.h"

#include <climits>
#include <cmath>
#include <vector>

namespace engine::detail {

namespace {

Json InstanceIdObject(int64_t id) {
  Json j = Json::MakeObject();
  j.Set("instanceID", id);
  return j;
}

// --- Writing ---------------------------------------------------------------------------------

// Writes each field into `target`: by name into an object, or appended to an array (list
// elements arrive as fields named "").
class Writer final : public FieldVisitor {
 public:
  explicit Writer(Json& target) : target_(target) {}

  void Field(const char* name, int& v) override { Put(name, Json(v)); }
  void Field(const char* name, int64_t& v) override { Put(name, Json(v)); }
  void Field(const char* name, float& v) override { Put(name, Json(v)); }
  void Field(const char* name, double& v) override { Put(name, Json(v)); }
  void Field(const char* name, bool& v) override { Put(name, Json(v)); }
  void Field(const char* name, std::string& v) override { Put(name, Json(v)); }
  void Field(const char* name, Vec2& v) override { Put(name, Components({{"x", v.x}, {"y", v.y}})); }
  void Field(const char* name, Vec3& v) override { Put(name, Components({{"x", v.x}, {"y", v.y}, {"z", v.z}})); }
  void Field(const char* name, Quat& v) override {
    Put(name, Components({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}));
  }
  void Field(const char* name, Color& v) override {
    Put(name, Components({{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}}));
  }
  void Field(const char* name, Ref<Object>& v) override { Put(name, InstanceIdObject(v ? v->InstanceId() : 0)); }
  void ComponentRef(const char* name, const ComponentRefSlot& slot) override {
    Component* c = slot.get(slot.field).Get();
    Put(name, InstanceIdObject(c ? c->InstanceId() : 0));
  }
  void AssetRef(const char* name, const AssetRefSlot& slot) override {
    const std::shared_ptr<Asset> asset = slot.get(slot.field);
    Put(name, InstanceIdObject(asset ? asset->InstanceId() : 0));
  }
  void List(const char* name, const ListSlot& slot) override {
    Json items = Json::MakeArray();
    Writer w(items);
    const size_t n = slot.size(slot.list);
    for (size_t i = 0; i < n; ++i) slot.element(slot.list, i, w);
    Put(name, std::move(items));
  }
  void Record(const char* name, const RecordSlot& slot) override {
    Json fields = Json::MakeObject();
    Writer w(fields);
    slot.fields(slot.record, w);
    Put(name, std::move(fields));
  }

 private:
  struct Part {
    const char* key;
    float value;
  };
  static Json Components(std::initializer_list<Part> parts) {
    Json j = Json::MakeObject();
    for (const Part& p : parts) j.Set(p.key, Json(p.value));
    return j;
  }
  void Put(const char* name, Json v) {
    if (target_.IsArray()) {
      target_.Push(std::move(v));
    } else {
      target_.Set(name, std::move(v));
    }
  }

  Json& target_;
};

// --- Reading ---------------------------------------------------------------------------------

const char* TypeWord(const Json& j) {
  switch (j.GetType()) {
    case Json::Type::Null: return "null";
    case Json::Type::Bool: return "a boolean";
    case Json::Type::Int: return "an integer";
    case Json::Type::Float: return "a floating number";
    case Json::Type::String: return "a string";
    case Json::Type::Array: return "an array";
    case Json::Type::Object: return "an object";
  }
  return "a value";
}

// Numbers are shown as written (a fraction or a value out of range); others by their type.
std::string Describe(const Json& j) { return j.IsNumber() ? j.Dump() : TypeWord(j); }

// Doubles below this round to a finite float (it is the midpoint between FLT_MAX and 2^128).
const double kFloatLimit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);

bool ToFloat(const Json& j, float& out) {
  if (!j.IsNumber()) return false;
  const double d = j.AsFloat();
  if (!(std::fabs(d) < kFloatLimit)) return false;
  out = static_cast<float>(d);
  return true;
}

bool ToInt64(const Json& j, int64_t& out) {
  if (!j.IsNumber()) return false;
  if (j.IsFloat()) {
    const double d = j.AsFloat();
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || std::trunc(d) != d) return false;
  }
  out = j.AsInt();
  return true;
}

// What did not fit. A damaged text can hold millions of bad values; describing each one costs
// memory and time and gives a log line nobody reads, so only the first few are described and
// the rest only counted.
class Problems {
 public:
  /// Whether the next problem would still be described (build its text only then).
  bool Wants() const { return texts_.size() < kMaxRecordProblemsDescribed; }
  void Add(std::string text) {
    ++count_;
    if (Wants()) texts_.push_back(std::move(text));
  }
  void Count() { ++count_; }
  size_t Total() const { return count_; }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
  size_t count_ = 0;
};

// Reads fields from `source`: by name from an object, or (for a list element) the element
// itself. Fields that do not fit are kept and noted in `problems`.
class Overlay final : public FieldVisitor {
 public:
  Overlay(const Json& source, std::string path, bool isElement, Problems& problems)
      : source_(source), path_(std::move(path)), isElement_(isElement), problems_(problems) {}

  void Field(const char* name, int& v) override {
    const Json* j = Value(name);
    int64_t i = 0;
    if (!j) return;
    if (!ToInt64(*j, i) || i < INT_MIN || i > INT_MAX) return Problem(name, "an integer", *j);
    v = static_cast<int>(i);
  }
  void Field(const char* name, int64_t& v) override {
    const Json* j = Value(name);
    if (!j) return;
    if (!ToInt64(*j, v)) return Problem(name, "an integer", *j);
  }
  void Field(const char* name, float& v) override {
    const Json* j = Value(name);
    if (!j) return;
    if (!ToFloat(*j, v)) return Problem(name, "a number", *j);
  }
  void Field(const char* name, double& v) override {
    const Json* j = Value(name);
    if (!j) return;
    if (!j->IsNumber()) return Problem(name, "a number", *j);
    v = j->AsFloat();
  }
  void Field(const char* name, bool& v) override {
    const Json* j = Value(name);
    if (!j) return;
    if (!j->IsBool()) return Problem(name, "a boolean", *j);
    v = j->AsBool();
  }
  void Field(const char* name, std::string& v) override {
    const Json* j = Value(name);
    if (!j) return;
    if (!j->IsString()) return Problem(name, "a string", *j);
    v = j->StringRef();
  }
  void Field(const char* name, Vec2& v) override { Components(name, {{"x", &v.x}, {"y", &v.y}}); }
  void Field(const char* name, Vec3& v) override { Components(name, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}); }
  void Field(const char* name, Quat& v) override {
    Components(name, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}});
  }
  void Field(const char* name, Color& v) override {
    Components(name, {{"r", &v.r}, {"g", &v.g}, {"b", &v.b}, {"a", &v.a}});
  }
  // References and assets are never taken from a text: keep what the record holds.
  void Field(const char*, Ref<Object>&) override {}
  void ComponentRef(const char*, const ComponentRefSlot&) override {}
  void AssetRef(const char*, const AssetRefSlot&) override {}

  void List(const char* name, const ListSlot& slot) override {
    const Json* j = Value(name);
    if (!j) return;
    if (!j->IsArray()) return Problem(name, "an array", *j);
    if (j->Size() > kMaxRecordListElements) {
      // Refused whole, before any element is made: the elements of such a list could take
      // far more memory than the text they came from.
      problems_.Add(PathOf(name) + " (expected at most " + std::to_string(kMaxRecordListElements) + " elements, got " +
                    std::to_string(j->Size()) + ")");
      return;
    }
    const std::string base = PathOf(name);
    // The array replaces the list: fresh elements, then each read from its counterpart.
    slot.resize(slot.list, 0);
    slot.resize(slot.list, j->Size());
    for (size_t i = 0; i < j->Size(); ++i) {
      Overlay element((*j)[i], base + "[" + std::to_string(i) + "]", true, problems_);
      slot.element(slot.list, i, element);
    }
  }
  void Record(const char* name, const RecordSlot& slot) override {
    const Json* j = Value(name);
    if (!j) return;
    if (!j->IsObject()) return Problem(name, "an object", *j);
    Overlay nested(*j, PathOf(name), false, problems_);
    slot.fields(slot.record, nested);
  }

 private:
  struct Part {
    const char* key;
    float* value;
  };
  void Components(const char* name, std::initializer_list<Part> parts) {
    const Json* j = Value(name);
    if (!j) return;
    if (!j->IsObject()) return Problem(name, "an object", *j);
    const std::string base = PathOf(name);
    for (const Part& p : parts) {
      const Json* c = j->Find(p.key);
      if (c && !ToFloat(*c, *p.value)) {
        if (!problems_.Wants()) {
          problems_.Count();
          continue;
        }
        problems_.Add(base + "." + p.key + " (expected a number, got " + Describe(*c) + ")");
      }
    }
  }
  const Json* Value(const char* name) const { return isElement_ ? &source_ : source_.Find(name); }
  std::string PathOf(const char* name) const {
    if (isElement_) return path_;
    return path_.empty() ? std::string(name) : path_ + "." + name;
  }
  void Problem(const char* name, const char* expected, const Json& got) {
    if (!problems_.Wants()) return problems_.Count();
    problems_.Add(PathOf(name) + " (expected " + expected + ", got " + Describe(got) + ")");
  }

  const Json& source_;
  std::string path_;
  bool isElement_;
  Problems& problems_;
};

}  // namespace

Json RecordToJson(void* record, RecordFieldsFunction fields) {
  Json out = Json::MakeObject();
  Writer w(out);
  fields(record, w);
  return out;
}

bool RecordOverlay(void* record, RecordFieldsFunction fields, const Json& json, std::string* error) {
  if (!json.IsObject()) {
    if (error) *error = std::string("expected a JSON object, got ") + TypeWord(json);
    return false;
  }
  Problems problems;
  Overlay o(json, "", false, problems);
  fields(record, o);
  if (error) {
    error->clear();
    if (problems.Total() > 0) {
      *error = "fields left unchanged: ";
      const std::vector<std::string>& texts = problems.Texts();
      for (size_t i = 0; i < texts.size(); ++i) {
        if (i) *error += "; ";
        *error += texts[i];
      }
      if (problems.Total() > texts.size()) {
        *error += "; and " + std::to_string(problems.Total() - texts.size()) + " more (" + std::to_string(problems.Total()) +
                  " in all)";
      }
    }
  }
  return true;
}

bool RecordOverlayText(void* record, RecordFieldsFunction fields, std::string_view text, std::string* error) {
  // Every field is range-checked: a number too large costs only its own field.
  JsonParseResult parsed = Json::ParseSaturatingNumbers(text);
  if (!parsed) {
    if (error) *error = parsed.error;
    return false;
  }
  return RecordOverlay(record, fields, parsed.value, error);
}

}  // namespace engine::detail
