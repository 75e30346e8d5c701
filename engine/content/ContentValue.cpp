/*
 * Turns JSON text into ContentValue trees and reads whole files through a cache shared by the
 * process. A file's bytes are read on each call; when the same bytes were parsed before for that
 * path, the kept document is returned, otherwise Parse runs the JSON library and Convert copies
 * its tree into plain values. Failures come back as text in `error`, with no exception from the
 * JSON library passed on and nothing kept in the cache.
 */
#include "engine/content/ContentValue.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/DecodedFiles.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Designer files are shallow; a cap keeps a corrupt or hostile file from exhausting the stack
// in the recursive conversion below.
constexpr int kMaxDepth = 256;

// Copies one JSON node into `out`, calling itself for children with `depth` one higher. The root
// is depth 0, so a scalar inside 256 nested arrays still converts and one inside 257 is refused.
// The first failure ends the whole conversion.
bool Convert(const Json& j, ContentValue& out, int depth, std::string& error) {
  if (depth > kMaxDepth) {
    error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  switch (j.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      out = ContentValue();
      return true;
    case Json::value_t::boolean:
      out = ContentValue::Bool(j.get<bool>());
      return true;
    case Json::value_t::number_integer:
      out = ContentValue::Integer(j.get<int64_t>());
      return true;
    case Json::value_t::number_unsigned: {
      // The JSON library stores non-negative integers as unsigned, so a plain 5 arrives here and
      // must become an Integer. Past the int64_t maximum the value turns into a Number:
      // 9223372036854775808 is kept as a double rather than wrapping to a negative.
      const uint64_t u = j.get<uint64_t>();
      out = u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? ContentValue::Integer(static_cast<int64_t>(u))
                                                                            : ContentValue::Number(static_cast<double>(u));
      return true;
    }
    case Json::value_t::number_float:
      out = ContentValue::Number(j.get<double>());
      return true;
    case Json::value_t::string:
      out = ContentValue::String(j.get<std::string>());
      return true;
    case Json::value_t::array: {
      // Sized up front so that each child converts straight into its own place.
      std::vector<ContentValue> items(j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        if (!Convert(j[i], items[i], depth + 1, error)) return false;
      }
      out = ContentValue::Array(std::move(items));
      return true;
    }
    case Json::value_t::object: {
      std::vector<ContentValue::Member> members;
      members.reserve(j.size());
      for (auto it = j.begin(); it != j.end(); ++it) {
        ContentValue v;
        if (!Convert(it.value(), v, depth + 1, error)) return false;
        members.push_back({it.key(), std::move(v)});
      }
      out = ContentValue::Object(std::move(members));
      return true;
    }
    case Json::value_t::binary:
      break;
  }
  error = "unsupported value";
  return false;
}

}  // namespace

ContentValue ContentValue::Bool(bool b) {
  ContentValue v;
  v.kind_ = Kind::Bool;
  v.bool_ = b;
  return v;
}

ContentValue ContentValue::Integer(int64_t i) {
  ContentValue v;
  v.kind_ = Kind::Integer;
  v.integer_ = i;
  return v;
}

ContentValue ContentValue::Number(double d) {
  ContentValue v;
  v.kind_ = Kind::Number;
  v.number_ = d;
  return v;
}

ContentValue ContentValue::String(std::string s) {
  ContentValue v;
  v.kind_ = Kind::String;
  v.string_ = std::move(s);
  return v;
}

ContentValue ContentValue::Array(std::vector<ContentValue> items) {
  ContentValue v;
  v.kind_ = Kind::Array;
  v.items_ = std::move(items);
  return v;
}

ContentValue ContentValue::Object(std::vector<Member> members) {
  ContentValue v;
  v.kind_ = Kind::Object;
  v.members_ = std::move(members);
  return v;
}

// Widens an Integer, so callers that accept either kind of number need one call. Integers beyond
// 2^53 may be rounded.
double ContentValue::AsNumber() const {
  if (kind_ == Kind::Integer) return static_cast<double>(integer_);
  return kind_ == Kind::Number ? number_ : 0.0;
}

// A linear search in file order; the first match wins. The pointer leads into this value's own
// storage, so it lasts no longer than the value.
const ContentValue* ContentValue::Find(std::string_view key) const {
  if (kind_ != Kind::Object) return nullptr;
  for (const Member& m : members_) {
    if (m.key == key) return &m.value;
  }
  return nullptr;
}

const char* ContentValue::KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a boolean";
    case Kind::Integer: return "an integer";
    case Kind::Number: return "a number";
    case Kind::String: return "a string";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
  }
  return "a value";
}

bool ContentValue::Parse(std::string_view text, ContentValue& out, std::string& error) {
  // Cleared first, and set again only after a full conversion, so a failure halfway leaves null
  // rather than part of a tree.
  out = ContentValue();
  Json j;
  try {
    j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& e) {
    error = e.what();
    return false;
  }
  ContentValue v;
  if (!Convert(j, v, 0, error)) return false;
  out = std::move(v);
  return true;
}

namespace {

bool ReadText(const std::string& path, std::string& text, std::string& error) {
  // Binary mode keeps the bytes as they are on disk, with no newline translation; the cache
  // compares exactly these bytes.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open file";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "cannot read file";
    return false;
  }
  text = std::move(buffer).str();
  return true;
}

}  // namespace

std::shared_ptr<const ContentValue> ContentValue::ReadFile(const std::string& path, std::string& error) {
  // Designer content is a few megabytes of text (a parsed document holds several times its
  // text): room for all of it, and a bound for processes that read many copies of it.
  static DecodedFiles<ContentValue> parsed(24u << 20);
  std::string text;
  if (!ReadText(path, text, error)) return nullptr;
  // The file has been read by now even on a hit: the saving is the parse, not the disk access.
  if (auto doc = parsed.Find(path, text)) return doc;
  auto doc = std::make_shared<ContentValue>();
  if (!Parse(text, *doc, error)) return nullptr;
  // The text may be moved away here because the parsed document holds its own copies of its
  // strings. The cost counted against the limit is the text's size alone.
  parsed.Keep(path, std::move(text), doc);
  return doc;
}

}  // namespace engine
