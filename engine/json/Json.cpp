/*
 * Implements the JSON value: parsing, access, editing and writing. Parsing runs nlohmann's event
 * parser over a builder that fills our own tree in place, then turns any failure into a line, a
 * column and a reason. Writing is one recursive walk that appends to a single string. The
 * accessors test which alternative the variant holds and fall back to a default or a shared empty
 * value, while the writable ones first change the value to the container they need. `GetType` is
 * the variant's index cast to `Type`, so the enum and the variant's alternatives must keep the
 * same order.
 */
#include "engine/json/Json.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Immutable, so one copy per process is shared safely by every engine.
const Json& NullValue() {
  // A function-local static is built on first use, and C++ makes concurrent first calls wait for
  // that one construction, so the reference is valid even during static initialisation elsewhere.
  static const Json kNull;
  return kNull;
}
const std::string& EmptyString() {
  static const std::string kEmpty;
  return kEmpty;
}
const Json::Array& EmptyArray() {
  static const Json::Array kEmpty;
  return kEmpty;
}
const Json::Object& EmptyObject() {
  static const Json::Object kEmpty;
  return kEmpty;
}

// --- Reading ---------------------------------------------------------------------------------

// Builds our value straight from nlohmann's event parser: no intermediate tree, and the
// nesting limit is enforced before any deep structure exists.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json root;
  // Set when a container is refused. A handler that returns false stops the parser without a
  // `parse_error` call, so this case needs its own flag.
  bool tooDeep = false;
  bool failed = false;
  size_t errorPosition = 0;
  std::string errorText;

  bool null() override { return Value(Json()); }
  bool boolean(bool v) override { return Value(Json(v)); }
  // The parser sends only integers with a minus sign here; the others arrive as unsigned.
  bool number_integer(number_integer_t v) override { return Value(Json(static_cast<int64_t>(v))); }
  // Integers past int64 keep their magnitude as a Float rather than wrapping.
  bool number_unsigned(number_unsigned_t v) override { return Value(Json(static_cast<uint64_t>(v))); }
  bool number_float(number_float_t v, const string_t&) override { return Value(Json(static_cast<double>(v))); }
  bool string(string_t& v) override { return Value(Json(std::move(v))); }
  bool binary(binary_t&) override { return false; }  // not produced by text input

  bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
  bool key(string_t& k) override {
    // The null is a placeholder: `Slot` hands out the last member's value, so the value that
    // follows lands there. Repeated keys are simply appended until the object closes.
    stack_.back()->Members().push_back(JsonMember{std::move(k), Json()});
    return true;
  }
  bool end_object() override {
    // Must come before the pop, while the stack's top is still this object. No pointer into its
    // members is left by now, so they may be moved.
    Dedupe(stack_.back()->Members());
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
  bool end_array() override {
    stack_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    failed = true;
    errorPosition = position;
    errorText = ex.what();
    isNumberOverflow = ex.id == kNumberOverflowError;
    return false;
  }
  bool isNumberOverflow = false;
  static constexpr int kNumberOverflowError = 406;  // nlohmann's out_of_range.406

 private:
  // Where the next value goes: the root, the open array's end, or the open object's last key.
  Json* Slot() {
    if (stack_.empty()) return &root;
    Json* top = stack_.back();
    if (top->IsArray()) {
      // Growth may move the earlier elements, but those are all closed and the stack holds no
      // pointer to them.
      top->Items().emplace_back();
      return &top->Items().back();
    }
    return &top->Members().back().value;
  }
  bool Value(Json v) {
    *Slot() = std::move(v);
    return true;
  }
  bool Open(Json container) {
    // The stack holds one entry per open container, so with 512 open the 513th is refused before
    // anything is stored for it.
    if (static_cast<int>(stack_.size()) >= Json::kMaxDepth) {
      tooDeep = true;
      return false;
    }
    // The slot stays put while it is open: its parent only grows after it closes.
    Json* slot = Slot();
    *slot = std::move(container);
    stack_.push_back(slot);
    return true;
  }
  // RFC 8259 leaves duplicate keys open; we keep the first position and the last value.
  static void Dedupe(Json::Object& members) {
    if (members.size() < 2) return;
    bool any = false;
    // Small objects are compared pairwise, at most 120 comparisons for 16 keys, which needs no
    // allocation. Larger ones use a hash set to avoid quadratic time.
    if (members.size() <= 16) {
      for (size_t i = 1; i < members.size() && !any; ++i) {
        for (size_t j = 0; j < i; ++j) {
          if (members[j].key == members[i].key) {
            any = true;
            break;
          }
        }
      }
    } else {
      // The views point into the members' own keys, which stay unchanged while the set lives.
      std::unordered_set<std::string_view> seen;
      for (const auto& m : members) {
        if (!seen.insert(m.key).second) {
          any = true;
          break;
        }
      }
    }
    if (!any) return;
    Json::Object kept;
    // Owns copies of the keys, because the members they come from are moved away during the loop.
    std::unordered_map<std::string, size_t> at;
    for (auto& m : members) {
      // `kept.size()` is the index the member gets if it is new. For {"a":1,"b":2,"a":3}, "a" gets
      // 0 and "b" gets 1; the second "a" finds 0 and overwrites the 1, giving {"a":3,"b":2}.
      auto [it, isNew] = at.try_emplace(m.key, kept.size());
      if (isNew) {
        kept.push_back(std::move(m));
      } else {
        kept[it->second].value = std::move(m.value);
      }
    }
    members = std::move(kept);
  }

  std::vector<Json*> stack_;
};

void LineColumnOf(std::string_view text, size_t offset, int& line, int& column) {
  if (offset > text.size()) offset = text.size();
  line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  column = static_cast<int>(offset - lineStart) + 1;
}

// The byte where nesting first passes the limit (strings skipped).
size_t DepthErrorOffset(std::string_view text) {
  // The builder's container events carry no position, so the text is scanned again. The parser
  // accepted everything before the refused bracket, so counting brackets outside strings is
  // enough: for 513 opening brackets in a row the result is offset 512.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so that \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > Json::kMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 2, column 5:
// syntax error ..."; we keep the reason and place it ourselves from the byte offset (its own
// line count is off by one when the bad token ends a line).
void DescribeParseError(std::string_view text, const Builder& b, JsonParseResult& out) {
  std::string_view reason = b.errorText;
  if (const size_t bracket = reason.find("] "); reason.starts_with("[") && bracket != std::string_view::npos) {
    reason.remove_prefix(bracket + 2);
  }
  // Only syntax errors carry this position prefix. A number overflow message has none and is kept
  // from its first word.
  if (reason.starts_with("parse error")) {
    if (const size_t colon = reason.find(": "); colon != std::string_view::npos) reason.remove_prefix(colon + 2);
  }
  // The offset counts the offending byte itself.
  LineColumnOf(text, b.errorPosition > 0 ? b.errorPosition - 1 : 0, out.line, out.column);
  out.error = "line " + std::to_string(out.line) + ", column " + std::to_string(out.column) + ": " + std::string(reason);
}

// --- Writing ---------------------------------------------------------------------------------

void WriteString(std::string& out, const std::string& s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (c < 0x20) {
            out += "\\u00";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
          } else {
            out.push_back(static_cast<char>(c));
          }
      }
      ++i;
      continue;
    }
    // A well-formed UTF-8 sequence is copied; anything else becomes U+FFFD, byte by byte,
    // so that a bad string can never make a saved file unreadable.
    size_t len = 0;
    // Bounds for the second byte only; later ones may span 0x80 to 0xBF. The narrower bounds below
    // reject overlong forms (E0, F0), surrogates (ED) and code points above U+10FFFF (F4).
    unsigned char lo = 0x80, hi = 0xBF;
    // Lead bytes outside these ranges leave `len` at 0 and so count as invalid. The bytes C0 80,
    // for example, come out as two replacement characters.
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    }
    // The length is checked first, so a sequence cut off by the end of the string is not read past
    // it.
    bool valid = len > 0 && i + len <= n;
    for (size_t k = 1; valid && k < len; ++k) {
      const unsigned char cc = p[i + k];
      const unsigned char kLo = k == 1 ? lo : 0x80, kHi = k == 1 ? hi : 0xBF;
      valid = cc >= kLo && cc <= kHi;
    }
    if (valid) {
      out.append(reinterpret_cast<const char*>(p + i), len);
      i += len;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  out.push_back('"');
}

void WriteFloat(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buf[64];
  // Without a format argument this gives the shortest digits that read back to the same double,
  // whatever the locale. 3.0 comes out as "3" and needs the suffix below; 1e20 comes out as
  // "1e+20" and does not.
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
  out += text;
  // "1" would read back as an integer.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// An indent of 0 still breaks the line, just without spaces.
void Newline(std::string& out, int indent, int depth) {
  out.push_back('\n');
  out.append(static_cast<size_t>(indent) * static_cast<size_t>(depth), ' ');
}

// `indent` below 0 means compact text. `depth` is the level of the value being written: its
// children go one level deeper, and its closing bracket lines up with `depth` itself. The
// recursion follows the nesting, which is at most `kMaxDepth` for a parsed value.
void Write(std::string& out, const Json& j, int indent, int depth) {
  switch (j.GetType()) {
    case Json::Type::Null: out += "null"; return;
    case Json::Type::Bool: out += j.AsBool() ? "true" : "false"; return;
    case Json::Type::Int: {
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, j.AsInt());
      out.append(buf, r.ptr);
      return;
    }
    case Json::Type::Float: WriteFloat(out, j.AsFloat()); return;
    case Json::Type::String: WriteString(out, j.StringRef()); return;
    case Json::Type::Array: {
      const auto& items = j.Items();
      if (items.empty()) {
        out += "[]";
        return;
      }
      out.push_back('[');
      for (size_t i = 0; i < items.size(); ++i) {
        if (i) out.push_back(',');
        if (indent >= 0) Newline(out, indent, depth + 1);
        Write(out, items[i], indent, depth + 1);
      }
      if (indent >= 0) Newline(out, indent, depth);
      out.push_back(']');
      return;
    }
    case Json::Type::Object: {
      const auto& members = j.Members();
      if (members.empty()) {
        out += "{}";
        return;
      }
      out.push_back('{');
      for (size_t i = 0; i < members.size(); ++i) {
        if (i) out.push_back(',');
        if (indent >= 0) Newline(out, indent, depth + 1);
        WriteString(out, members[i].key);
        out += indent >= 0 ? ": " : ":";
        Write(out, members[i].value, indent, depth + 1);
      }
      if (indent >= 0) Newline(out, indent, depth);
      out.push_back('}');
      return;
    }
  }
}

}  // namespace

// --- Construction ----------------------------------------------------------------------------

Json::Json(float f) {
  // NaN and infinity have no decimal digits to go through, so they are widened directly.
  if (!std::isfinite(f)) {
    value_ = static_cast<double>(f);
    return;
  }
  char buf[32];
  // The digits are the shortest that identify the float, and are then read as a double. Casting
  // directly would keep the float's rounding error as extra digits.
  auto w = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  auto r = std::from_chars(buf, w.ptr, d);
  value_ = r.ec == std::errc() ? d : static_cast<double>(f);
}
// These members are defined here because `JsonMember` is only declared when the header defines
// `Json`, and copying, moving or destroying the variant needs the complete type.
Json::Json(Array a) : value_(std::move(a)) {}
Json::Json(Object o) : value_(std::move(o)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::MakeArray() { return Json(Array{}); }
Json Json::MakeObject() { return Json(Object{}); }

// --- Getters ---------------------------------------------------------------------------------

bool Json::AsBool(bool defaultValue) const {
  // There is no truthiness: a 1 or a "true" string gives the default.
  const bool* b = std::get_if<bool>(&value_);
  return b ? *b : defaultValue;
}

int64_t Json::AsInt(int64_t defaultValue) const {
  if (const int64_t* i = std::get_if<int64_t>(&value_)) return *i;
  // The range is tested before the cast, since casting a double outside int64 is undefined. 3.0
  // gives 3, while 3.5, 2^63 and NaN give the default; NaN fails every comparison.
  if (const double* d = std::get_if<double>(&value_)) {
    // 2^63 is exact as a double; the range is half open.
    if (*d >= -9223372036854775808.0 && *d < 9223372036854775808.0 && std::trunc(*d) == *d) {
      return static_cast<int64_t>(*d);
    }
  }
  return defaultValue;
}

double Json::AsFloat(double defaultValue) const {
  if (const double* d = std::get_if<double>(&value_)) return *d;
  // Integers beyond 2^53 in magnitude may be rounded here.
  if (const int64_t* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
  return defaultValue;
}

std::string Json::AsString(std::string_view defaultValue) const {
  const std::string* s = std::get_if<std::string>(&value_);
  return s ? *s : std::string(defaultValue);
}

// The reference is good only while this value lives and keeps its string; for other types it is
// the shared empty one.
const std::string& Json::StringRef() const {
  const std::string* s = std::get_if<std::string>(&value_);
  return s ? *s : EmptyString();
}

// --- Containers ------------------------------------------------------------------------------

size_t Json::Size() const {
  if (const Array* a = std::get_if<Array>(&value_)) return a->size();
  if (const Object* o = std::get_if<Object>(&value_)) return o->size();
  return 0;
}

const Json* Json::Find(std::string_view key) const {
  const Object* o = std::get_if<Object>(&value_);
  if (!o) return nullptr;
  // The first match wins. Parsed objects have unique keys, but code that appends through
  // `Members()` can add a second one, which stays hidden from lookups.
  for (const auto& m : *o) {
    if (m.key == key) return &m.value;
  }
  return nullptr;
}

// `as_const` selects the const overload; without it this function would call itself. Casting const
// away is valid because this object is not const.
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  const Json* j = Find(key);
  return j ? *j : NullValue();
}

const Json& Json::operator[](size_t index) const {
  const Array* a = std::get_if<Array>(&value_);
  // The bounds check also covers negative int indices, which the header turns into SIZE_MAX.
  return (a && index < a->size()) ? (*a)[index] : NullValue();
}

// `value` is a separate object, so `j.Set("a", j["b"])` works even if the append reallocates the
// members. The returned reference lasts until the members are next added to, removed or replaced.
Json& Json::Set(std::string_view key, Json value) {
  Object& members = Members();
  for (auto& m : members) {
    if (m.key == key) {
      m.value = std::move(value);
      return m.value;
    }
  }
  members.push_back(JsonMember{std::string(key), std::move(value)});
  return members.back().value;
}

bool Json::Erase(std::string_view key) {
  Object* o = std::get_if<Object>(&value_);
  if (!o) return false;
  for (auto it = o->begin(); it != o->end(); ++it) {
    if (it->key == key) {
      // Erasing closes the gap and keeps the order of the rest, but invalidates the iterator, so
      // the loop ends here.
      o->erase(it);
      return true;
    }
  }
  return false;
}

// As with `Set`, the returned reference is invalidated when a later push reallocates the array.
Json& Json::Push(Json value) {
  Array& items = Items();
  items.push_back(std::move(value));
  return items.back();
}

const Json::Object& Json::Members() const& {
  const Object* o = std::get_if<Object>(&value_);
  return o ? *o : EmptyObject();
}

Json::Object& Json::Members() & {
  // Drops whatever the value held, so even a plain loop over `Members()` on a non-const string or
  // number turns it into an empty object. Read through a const reference to avoid that.
  if (!IsObject()) value_ = Object{};
  return std::get<Object>(value_);
}

Json::Object Json::Members() && {
  // The variant still holds an object afterwards, with its members moved out.
  Object* o = std::get_if<Object>(&value_);
  return o ? std::move(*o) : Object{};
}

const Json::Array& Json::Items() const& {
  const Array* a = std::get_if<Array>(&value_);
  return a ? *a : EmptyArray();
}

Json::Array& Json::Items() & {
  if (!IsArray()) value_ = Array{};
  return std::get<Array>(value_);
}

Json::Array Json::Items() && {
  Array* a = std::get_if<Array>(&value_);
  return a ? std::move(*a) : Array{};
}

// The variant compares the held alternative first, then the contents, so 1 and 1.0 differ. A Float
// holding NaN is not equal even to itself.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

// --- Text ------------------------------------------------------------------------------------

namespace {

// The text with every number literal that overflows a double (outside strings) replaced by
// the largest double of its sign; empty when there is none.
std::string SaturateOverflowingNumbers(std::string_view text) {
  std::string out;
  // End of the last replaced literal in `text`; everything before it is already in `out`. A
  // replacement ends past offset 0, so 0 can stand for "nothing replaced".
  size_t copied = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) continue;
    // Takes every character a number may contain, without checking their order; a malformed token
    // is sorted out below. In [1e999,2] the first token ends at the comma.
    size_t end = i + 1;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == 'e' ||
                                 text[end] == 'E' || text[end] == '+' || text[end] == '-')) {
      ++end;
    }
    const std::string_view token = text.substr(i, end - i);
    bool overflows = false;
    try {
      // The same library decides what overflows, so this agrees with the parse that failed. It
      // throws `out_of_range` for an overflow and another exception type for a malformed token.
      const nlohmann::json number = nlohmann::json::parse(token);
      (void)number;
    } catch (const nlohmann::json::out_of_range&) {
      overflows = true;
    } catch (const std::exception&) {
      // Not a number at all: the real parse reports it.
    }
    if (overflows) {
      // For [1e999,-1e999] the first pass copies "[" and sets `copied` to 6, the second copies ","
      // and sets it to 13, and the tail after the loop adds "]".
      out.append(text.substr(copied, i - copied));
      out += c == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308";
      copied = end;
    }
    // The loop's increment then lands on `end`. Without this jump the scan would go on inside the
    // literal and test its digits again as separate numbers.
    i = end - 1;
  }
  if (copied == 0) return {};
  out.append(text.substr(copied));
  return out;
}

}  // namespace

JsonParseResult Json::ParseSaturatingNumbers(std::string_view text) {
  // The plain parse comes first, so the text is scanned and rewritten only after a number
  // overflow; any other error is returned as it is.
  JsonParseResult first = Parse(text);
  if (first || !first.isNumberOverflow) return first;
  const std::string saturated = SaturateOverflowingNumbers(text);
  if (saturated.empty()) return first;
  JsonParseResult second = Parse(saturated);
  // Positions of a later error would point into the rewritten text: the first error stands.
  return second ? std::move(second) : first;
}

JsonParseResult Json::Parse(std::string_view text) {
  JsonParseResult out;
  try {
    Builder b;
    // Strict mode makes leftover text an error, so "1 2" fails instead of reading as 1. Comments
    // are syntax errors too.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b, nlohmann::json::input_format_t::json,
                                              /*strict=*/true, /*ignore_comments=*/false);
    if (ok) {
      out.value = std::move(b.root);
      return out;
    }
    if (b.tooDeep) {
      LineColumnOf(text, DepthErrorOffset(text), out.line, out.column);
      out.error = "line " + std::to_string(out.line) + ", column " + std::to_string(out.column) +
                  ": nesting deeper than " + std::to_string(kMaxDepth) + " levels";
    } else if (b.failed) {
      DescribeParseError(text, b, out);
      out.isNumberOverflow = b.isNumberOverflow;
    } else {
      // Reached when a handler stopped the parse without setting either flag; the end of the text
      // serves as the position.
      LineColumnOf(text, text.size(), out.line, out.column);
      out.error = "line " + std::to_string(out.line) + ", column " + std::to_string(out.column) + ": unreadable JSON";
    }
  } catch (const std::bad_alloc&) {
    // Starts from a fresh result, so nothing half filled is returned. The position is nominal, but
    // keeps the rule that a failure has a line and column of at least 1.
    out = JsonParseResult{};
    out.line = 1;
    out.column = 1;
    out.error = "line 1, column 1: out of memory while reading JSON";
  } catch (const std::exception& e) {
    out = JsonParseResult{};
    out.line = 1;
    out.column = 1;
    out.error = std::string("line 1, column 1: ") + e.what();
  }
  return out;
}

std::string Json::Dump() const {
  std::string out;
  Write(out, *this, -1, 0);
  return out;
}

std::string Json::Dump(int indent) const {
  std::string out;
  // Negative indents are clamped to 0, because below 0 `Write` switches to compact text:
  // `Dump(-1)` still puts each element on its own line.
  Write(out, *this, indent < 0 ? 0 : indent, 0);
  return out;
}

}  // namespace engine
