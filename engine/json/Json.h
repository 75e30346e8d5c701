#pragma once
// A JSON value of our own: null, bool, integer, floating, string, array, and an object that
// keeps its members in insertion order (saved records and preferences are read by people and
// diffed; their key order is part of the format).
//
// Nothing here throws: a malformed text is a returned error, a missing member reads as null,
// a getter of the wrong type returns its default.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct JsonMember;
struct JsonParseResult;

class Json {
 public:
  enum class Type { Null, Bool, Int, Float, String, Array, Object };
  using Array = std::vector<Json>;
  /// Members in insertion order. Lookups are linear: meant for records and preferences,
  /// not for objects of many thousands of keys.
  using Object = std::vector<JsonMember>;

  /// Nesting deeper than this is refused by `Parse` (it protects the stack of every
  /// recursive walk over a value read from a file).
  static constexpr int kMaxDepth = 512;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool b) : value_(b) {}
  /// Any integer type. An unsigned value past the int64 range is stored as a Float.
  template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
  Json(I i) {
    if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(int64_t)) {
      if (i > static_cast<I>(INT64_MAX)) {
        value_ = static_cast<double>(i);
        return;
      }
    }
    value_ = static_cast<int64_t>(i);
  }
  Json(double d) : value_(d) {}
  /// Stored as the double nearest the float's shortest decimal form, so it prints as the
  /// float reads ("0.1", not "0.10000000149011612") and converts back to the same float.
  Json(float f);
  Json(const char* s) : value_(std::string(s ? s : "")) {}
  Json(std::string_view s) : value_(std::string(s)) {}
  Json(std::string s) : value_(std::move(s)) {}
  Json(Array a);
  Json(Object o);

  Json(long double) = delete;
  // A pointer is never silently a bool.
  Json(const void*) = delete;

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json MakeArray();
  static Json MakeObject();

  // --- Type tests ---------------------------------------------------------------------------
  Type GetType() const { return static_cast<Type>(value_.index()); }
  bool IsNull() const { return GetType() == Type::Null; }
  bool IsBool() const { return GetType() == Type::Bool; }
  bool IsInt() const { return GetType() == Type::Int; }
  bool IsFloat() const { return GetType() == Type::Float; }
  /// Int or Float.
  bool IsNumber() const { return IsInt() || IsFloat(); }
  bool IsString() const { return GetType() == Type::String; }
  bool IsArray() const { return GetType() == Type::Array; }
  bool IsObject() const { return GetType() == Type::Object; }

  // --- Typed getters: the default when the value is of another type -------------------------
  bool AsBool(bool defaultValue = false) const;
  /// An Int, or a Float with an integral value inside the int64 range.
  int64_t AsInt(int64_t defaultValue = 0) const;
  /// Any number (an Int converts).
  double AsFloat(double defaultValue = 0) const;
  std::string AsString(std::string_view defaultValue = "") const;
  /// The string itself, or an empty string for any other type (no copy).
  const std::string& StringRef() const;

  // --- Arrays and objects -------------------------------------------------------------------
  /// Elements of an array or members of an object; 0 for any other type.
  size_t Size() const;
  bool Empty() const { return Size() == 0; }

  /// The member named `key`, or null when this is not an object or has no such member.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  /// Read access, never changing the value: a missing member or element (or a value of
  /// another type) reads as null. Write with `Set`, `Push`, `Find` or `Items()`.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;
  // Literal keys and indices would otherwise be ambiguous (0 is also a null pointer).
  const Json& operator[](const char* key) const { return (*this)[std::string_view(key ? key : "")]; }
  const Json& operator[](int index) const { return index < 0 ? (*this)[SIZE_MAX] : (*this)[static_cast<size_t>(index)]; }

  /// Sets a member: replaces the value in place (the key keeps its position) or appends it.
  /// A value that is not an object becomes an empty object first (a null naturally; any
  /// other value is replaced). Returns the stored member value.
  Json& Set(std::string_view key, Json value);
  /// Removes a member; false when there was none.
  bool Erase(std::string_view key);
  /// Appends to an array. A value that is not an array becomes an empty array first.
  /// Returns the stored element.
  Json& Push(Json value);

  /// Members in order (empty for a non-object). `for (const auto& [key, value] : j.Members())`.
  const Object& Members() const&;
  /// Writable members; a value that is not an object becomes an empty object first.
  Object& Members() &;
  /// From a temporary the members are moved out, so `for (... : Parse(t).value.Members())`
  /// does not walk a destroyed value.
  Object Members() &&;
  /// Elements (empty for a non-array).
  const Array& Items() const&;
  /// Writable elements; a value that is not an array becomes an empty array first.
  Array& Items() &;
  Array Items() &&;

  /// Same type and same value; objects compare member by member in order. An Int never
  /// equals a Float.
  bool operator==(const Json& other) const;

  // --- Text ---------------------------------------------------------------------------------
  /// Reads one JSON value (RFC 8259, UTF-8; a leading byte-order mark is skipped). Numbers
  /// with a fraction or exponent are Float, others Int (integers past int64 become Float).
  /// A duplicate key keeps its first position and its last value. Never throws.
  static JsonParseResult Parse(std::string_view text);
  /// As `Parse`, but a number too large for a double reads as the largest double of its sign
  /// instead of failing the whole text: for readers that range-check every value, so that one
  /// such number costs only its own value.
  static JsonParseResult ParseSaturatingNumbers(std::string_view text);

  /// Compact text. Numbers never depend on the process locale; a Float always reads back as
  /// a Float ("1.0"), in the shortest form that reads back to the same double. A non-finite
  /// Float is written as null (JSON has no NaN or infinity). Strings are written as UTF-8;
  /// bytes that are not valid UTF-8 are written as U+FFFD so the text always parses again.
  std::string Dump() const;
  /// Indented text: `indent` spaces per level, one member or element per line.
  std::string Dump(int indent) const;

 private:
  std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value_;
};

/// One member of an object.
struct JsonMember {
  std::string key;
  Json value;
  bool operator==(const JsonMember&) const = default;
};

/// The outcome of `Json::Parse`: the value, or an error with its 1-based position.
struct JsonParseResult {
  Json value;
  /// Empty on success; otherwise "line L, column C: what went wrong".
  std::string error;
  int line = 0;
  int column = 0;
  bool isNumberOverflow = false;  ///< the error is a number too large for a double
  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

}  // namespace engine
