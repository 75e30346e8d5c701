#pragma once
// Applies the designer values of a file to an object's fields (engine/Fields.h), one field at a
// time by designer name. A value of the wrong shape, a reference that does not resolve and a
// key no field claims are errors naming the file, the object, the component and the field;
// the field keeps its current value (an unresolved reference is left empty) and reading goes on.
//
//   FieldReader reader(fieldsValue, resolver, errors, "object 'Root/Arm': component 'Hand'");
//   component.Fields(reader);
//   reader.ReportUnknownFields();

#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/ContentValue.h"
#include "engine/content/ReferenceResolver.h"

namespace engine {

class FieldReader final : public FieldVisitor {
 public:
  /// Reads from the members of `fields` (an object; any other kind is reported and read as empty).
  FieldReader(const ContentValue& fields, ReferenceResolver& resolver, ContentErrors& errors, std::string where,
              std::string fieldPrefix = "");
  /// Reports every member of the object that no field claimed ("unknown field").
  void ReportUnknownFields();

  void Field(const char* name, int& v) override;
  void Field(const char* name, int64_t& v) override;
  void Field(const char* name, float& v) override;
  void Field(const char* name, double& v) override;
  void Field(const char* name, bool& v) override;
  void Field(const char* name, std::string& v) override;
  void Field(const char* name, Vec2& v) override;
  void Field(const char* name, Vec3& v) override;
  void Field(const char* name, Quat& v) override;
  void Field(const char* name, Color& v) override;
  void Field(const char* name, Ref<Object>& v) override;
  void ComponentRef(const char* name, const ComponentRefSlot& slot) override;
  void AssetRef(const char* name, const AssetRefSlot& slot) override;
  void List(const char* name, const ListSlot& slot) override;
  void Record(const char* name, const RecordSlot& slot) override;
  using FieldVisitor::Field;

  // Value parsers shared with the object loader (transforms). False, with `error`, on a bad shape.
  /// A number within the float range (a larger one would be infinity).
  static bool ParseFloat(const ContentValue& v, float& out, std::string& error);
  static bool ParseVec3(const ContentValue& v, Vec3& out, std::string& error);
  /// `[x, y, z]` Euler degrees or `[x, y, z, w]` (also `{"x","y","z","w"}`) quaternion.
  static bool ParseQuat(const ContentValue& v, Quat& out, std::string& error);
  /// `[r, g, b]`, `[r, g, b, a]` floats, `{"r","g","b","a"}` or "#RRGGBB" / "#RRGGBBAA".
  static bool ParseColor(const ContentValue& v, Color& out, std::string& error);

 private:
  struct SingleValue {};
  // Reads one list element (every visit gets the element's value).
  FieldReader(SingleValue, const ContentValue& value, ReferenceResolver& resolver, ContentErrors& errors,
              const std::string& where, std::string label);

  // The value for `name` (claimed), or null when the file leaves the field alone.
  const ContentValue* Take(const char* name, std::string& label);
  void Fail(const std::string& label, const std::string& text);
  template <class T>
  void ReadInteger(const char* name, T& v);
  template <class T>
  void ReadFloat(const char* name, T& v);

  const ContentValue* value_;
  ReferenceResolver& resolver_;
  ContentErrors& errors_;
  std::string where_;
  std::string prefix_;  // field path so far ("data." or "points[2]")
  bool single_ = false;
  std::vector<bool> claimed_;
};

}  // namespace engine
