#pragma once
// A parsed designer file, as plain data: the JSON tree without the JSON library, so the
// loaders can share it without third-party headers. Object members keep their file order.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentValue {
 public:
  enum class Kind { Null, Bool, Integer, Number, String, Array, Object };
  struct Member;

  ContentValue() = default;
  static ContentValue Bool(bool b);
  static ContentValue Integer(int64_t i);
  static ContentValue Number(double d);
  static ContentValue String(std::string s);
  static ContentValue Array(std::vector<ContentValue> items);
  static ContentValue Object(std::vector<Member> members);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  /// An integer or a floating-point number.
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  /// The value; a neutral value (false, 0, "", empty) when the kind differs.
  bool AsBool() const { return kind_ == Kind::Bool && bool_; }
  int64_t AsInteger() const { return kind_ == Kind::Integer ? integer_ : 0; }
  double AsNumber() const;
  const std::string& AsString() const { return string_; }
  const std::vector<ContentValue>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }
  /// The member `key` of an object; null when absent or not an object.
  const ContentValue* Find(std::string_view key) const;

  /// A short name of the kind for messages ("a number", "an object").
  static const char* KindName(Kind kind);

  /// Parses JSON text; `//` and `/* */` comments are allowed. On failure returns false,
  /// leaves `out` null and describes the fault (with its position) in `error`.
  static bool Parse(std::string_view text, ContentValue& out, std::string& error);
  /// Reads and parses a file; a missing or unreadable file is an error like a malformed one
  /// (null, with `error` set). The document is shared with every other read of the same
  /// bytes at the same path during the run (see DecodedFiles): never changed, only read.
  static std::shared_ptr<const ContentValue> ReadFile(const std::string& path, std::string& error);

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  int64_t integer_ = 0;
  double number_ = 0;
  std::string string_;
  std::vector<ContentValue> items_;
  std::vector<Member> members_;
};

struct ContentValue::Member {
  std::string key;
  ContentValue value;
};

}  // namespace engine
