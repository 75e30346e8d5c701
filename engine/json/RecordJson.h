#pragma once
// Plain records (any type with `void Fields(engine::FieldVisitor&)`) to JSON and back.
//
// Written form: one object whose keys are the field names in declaration order.
//   int, int64, float, double, bool, string   JSON numbers, booleans and strings
//   enumerations                              integers
//   Vec2 / Vec3 / Quat / Color                {"x","y"} / {"x","y","z"} / {"x","y","z","w"} / {"r","g","b","a"}
//   lists                                     arrays
//   nested records                            objects
//   asset fields                              {"instanceID": Asset::InstanceId()}, 0 for none
//   object and component references           {"instanceID": 0} (meaningless outside the run)
//
// Reading overlays the text on a record that already holds values (authored or current):
//   - a key missing from the text leaves the field as it is; a key the record lacks is ignored;
//   - an array replaces the whole list: the list gets the array's length and its elements are
//     built afresh (default values) and then read from the array's elements;
//   - a nested object is overlaid on the nested record by the same rules;
//   - asset and reference fields keep their current value (identity numbers from another run
//     name nothing);
//   - integer fields take integers and integral floating values in range; float fields take
//     any number in range;
//   - a value of the wrong type (or out of range) leaves that field as it is and is reported
//     by its path ("machineHandData[2].buyPrice") in `error`, and the rest is still read;
//   - an array of more than kMaxRecordListElements elements is such a value: the list keeps
//     its value;
//   - `error` describes the first kMaxRecordProblemsDescribed such fields and counts the rest
//     ("...; and 199992 more (200000 in all)"), so a damaged text gives a short error.
// A text that is not valid JSON, or not an object, changes nothing at all.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Fields.h"
#include "engine/json/Json.h"

namespace engine {

/// Saved records are small (a few dozen lists of tens or hundreds of entries). A far longer
/// array is damage, and reading it would make its elements: many times the memory the text
/// held. A hundred thousand leaves room for any list a player could grow.
inline constexpr size_t kMaxRecordListElements = 100'000;
/// How many unfitting fields `error` describes; enough to see the pattern of a damage.
inline constexpr size_t kMaxRecordProblemsDescribed = 8;

/// Anything with designer fields: records, components, assets.
template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) { t.Fields(v); };

namespace detail {
using RecordFieldsFunction = void (*)(void* record, FieldVisitor& v);
Json RecordToJson(void* record, RecordFieldsFunction fields);
bool RecordOverlay(void* record, RecordFieldsFunction fields, const Json& json, std::string* error);
bool RecordOverlayText(void* record, RecordFieldsFunction fields, std::string_view text, std::string* error);

template <FieldRecord T>
void VisitFields(void* record, FieldVisitor& v) {
  static_cast<T*>(record)->Fields(v);
}
}  // namespace detail

/// The record as a JSON object (the record is only read; `Fields` takes it by reference).
template <FieldRecord T>
Json ToJson(T& record) {
  return detail::RecordToJson(&record, &detail::VisitFields<T>);
}

/// The record as compact JSON text.
template <FieldRecord T>
std::string ToJsonText(T& record) {
  return ToJson(record).Dump();
}

/// Overlays `json` on the record (rules above). Returns false, changing nothing, when `json` is
/// not an object. Returns true when it was applied; `error` (when given) is then empty, or
/// lists the fields left unchanged because their values did not fit.
template <FieldRecord T>
bool OverlayFromJson(T& record, const Json& json, std::string* error = nullptr) {
  return detail::RecordOverlay(&record, &detail::VisitFields<T>, json, error);
}

/// Parses `text` and overlays it. Returns false, changing nothing, when the text is not valid
/// JSON (`error` gives the line and column) or not an object.
template <FieldRecord T>
bool OverlayFromJson(T& record, std::string_view text, std::string* error = nullptr) {
  return detail::RecordOverlayText(&record, &detail::VisitFields<T>, text, error);
}
template <FieldRecord T>
bool OverlayFromJson(T& record, const std::string& text, std::string* error = nullptr) {
  return OverlayFromJson(record, std::string_view(text), error);
}
template <FieldRecord T>
bool OverlayFromJson(T& record, const char* text, std::string* error = nullptr) {
  return OverlayFromJson(record, std::string_view(text ? text : ""), error);
}

}  // namespace engine
