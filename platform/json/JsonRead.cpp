// Tolerant JSON readers over nlohmann::json.
#include "platform/json/JsonRead.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ls {
namespace {

using json = nlohmann::json;

// Parses JSON text and converts its values to plain types, giving a default instead of an error
// when a value is missing or of the wrong kind. The Read functions look a key up through Field and
// pass what they find to the matching As function or kind check. The As functions switch on the
// stored kind and send strings through the text helpers, so "12" can be read as 12. Numbers too
// large for the target type are clamped, not wrapped. Nothing is kept between calls.
constexpr double kMaxFloat = std::numeric_limits<float>::max();

// A fixed set of characters, so the result does not depend on the locale as std::isspace does.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Returns a view into the caller's text, not a copy; text of spaces alone becomes empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// 3000000000 becomes 2147483647.
int32_t ClampInt(int64_t v) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v < lo ? lo : v > hi ? hi : v);
}

int32_t IntFromDouble(double v) {
  if (!std::isfinite(v)) return 0;
  // Drops the fraction towards zero, so -2.9 gives -2. The limits are tested before the cast
  // because casting a double that does not fit is undefined.
  v = std::trunc(v);
  if (v <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

float FloatFromDouble(double v) {
  // NaN and infinity read as 0, while a finite value beyond float's range keeps its sign and
  // becomes the largest float.
  if (!std::isfinite(v)) return 0;
  if (v > kMaxFloat) return std::numeric_limits<float>::max();
  if (v < -kMaxFloat) return -std::numeric_limits<float>::max();
  return static_cast<float>(v);
}

// Only a is folded to lower case, and only for ASCII letters, so b must be given in lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (c != b[i]) return false;
  }
  return true;
}

// "true" or "false" in any case, as a boolean written as a string.
std::optional<bool> BoolFromText(std::string_view text) {
  text = Trim(text);
  if (EqualsNoCase(text, "true")) return true;
  if (EqualsNoCase(text, "false")) return false;
  return std::nullopt;
}

// Whole-text integer, so big values in strings keep their exact digits before clamping.
std::optional<int64_t> IntegerFromText(std::string_view text) {
  text = Trim(text);
  // std::from_chars does not accept a leading plus, so it is removed. "+-5" keeps its plus and is
  // rejected.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must fill the whole text: "12abc" and "1.5" both fail, as does a value too big for
  // 64 bits.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

// Shortest text that reads back as the same double, so a written document reads exactly as the
// tree it came from. (A 32-bit float put into a tree keeps its full expansion: 0.1f gives
// "0.10000000149011612"; a shorter text would read back as another number.)
std::string FloatText(double v) {
  if (!std::isfinite(v)) return {};
  // The shortest form of a double needs at most 24 characters, so the conversion cannot run out of
  // room.
  char text[64];
  auto r = std::to_chars(text, text + sizeof text, v);
  return std::string(text, r.ptr);
}

}  // namespace

std::optional<json> JsonRead::Parse(std::string_view text) {
  // Nesting is measured before parsing so an absurd document costs no more than one scan.
  int depth = 0;
  // Brackets inside strings do not nest, so strings are skipped; escaped keeps a \" from seeming
  // to end one.
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // A depth of exactly kMaxDepth is still accepted.
      if (++depth > kMaxDepth) return std::nullopt;
    } else if (c == ']' || c == '}') {
      // Surplus closing brackets can take the depth below zero; the parser then rejects such text.
      --depth;
    }
  }
  try {
    // With exceptions off, a syntax error comes back as a discarded value.
    json value = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
  } catch (...) {
    // Only resource exhaustion gets here; the document is dropped like any unreadable one.
    return std::nullopt;
  }
}

std::optional<double> JsonRead::NumberFromText(std::string_view text) {
  text = Trim(text);
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which the finite test turns away; "1e400" fails as
  // out of range.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

int32_t JsonRead::AsInt(const json& value) {
  switch (value.type()) {
    case json::value_t::number_integer: return ClampInt(value.get<int64_t>());
    case json::value_t::number_unsigned: {
      uint64_t v = value.get<uint64_t>();
      // Compared while still unsigned, since a large value could turn negative if it were cast
      // first.
      return v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                 ? std::numeric_limits<int32_t>::max()
                 : static_cast<int32_t>(v);
    }
    case json::value_t::number_float: return IntFromDouble(value.get<double>());
    case json::value_t::boolean: return value.get<bool>() ? 1 : 0;
    case json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      // The order matters: "42" is read as an integer, "2.9" falls to the double and gives 2,
      // "true" gives 1 and "abc" gives 0. Twenty nines overflow the integer reader, so the double
      // reader takes them and the result is clamped to 2147483647.
      if (auto i = IntegerFromText(text)) return ClampInt(*i);
      if (auto d = NumberFromText(text)) return IntFromDouble(*d);
      return BoolFromText(text).value_or(false) ? 1 : 0;
    }
    // Null, arrays and objects count as 0.
    default: return 0;
  }
}

float JsonRead::AsFloat(const json& value) {
  switch (value.type()) {
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return FloatFromDouble(value.get<double>());
    case json::value_t::boolean: return value.get<bool>() ? 1.0f : 0.0f;
    case json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      if (auto d = NumberFromText(text)) return FloatFromDouble(*d);
      // Words are tried only after the number fails: "true" gives 1, and other text gives 0.
      return BoolFromText(text).value_or(false) ? 1.0f : 0.0f;
    }
    default: return 0;
  }
}

bool JsonRead::AsBool(const json& value) {
  switch (value.type()) {
    case json::value_t::boolean: return value.get<bool>();
    case json::value_t::number_integer: return value.get<int64_t>() != 0;
    case json::value_t::number_unsigned: return value.get<uint64_t>() != 0;
    case json::value_t::number_float: {
      double v = value.get<double>();
      // NaN compares unequal to 0, so without the finite test it would read as true.
      return std::isfinite(v) && v != 0;
    }
    case json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      // "false" and "0" both give false, "0.5" gives true, and text that is neither word nor
      // number, such as "yes", gives false.
      if (auto b = BoolFromText(text)) return *b;
      auto d = NumberFromText(text);
      return d && *d != 0;
    }
    default: return false;
  }
}

std::string JsonRead::AsString(const json& value) {
  switch (value.type()) {
    case json::value_t::string: return value.get<std::string>();
    case json::value_t::number_integer: return std::to_string(value.get<int64_t>());
    // Has its own branch because values above the signed 64-bit maximum would come out negative
    // through int64_t.
    case json::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
    case json::value_t::number_float: return FloatText(value.get<double>());
    case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    // Null, arrays and objects give empty text, not their JSON form.
    default: return {};
  }
}

const json* JsonRead::Field(const json& obj, std::string_view key) {
  // The kind is checked first, so a lookup in an array or a number gives null like a missing key.
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(std::string(key));
  // The pointer refers into obj, so it is good only while obj lives and the element stays in
  // place.
  return it == obj.end() ? nullptr : &*it;
}

int32_t JsonRead::ReadInt(const json& obj, std::string_view key) {
  const json* v = Field(obj, key);
  return v ? AsInt(*v) : 0;
}

float JsonRead::ReadFloat(const json& obj, std::string_view key) {
  const json* v = Field(obj, key);
  return v ? AsFloat(*v) : 0.0f;
}

bool JsonRead::ReadBool(const json& obj, std::string_view key) {
  const json* v = Field(obj, key);
  // A missing key cannot be told from a stored false; callers that need the difference can use
  // Field.
  return v && AsBool(*v);
}

std::string JsonRead::ReadString(const json& obj, std::string_view key) {
  const json* v = Field(obj, key);
  return v ? AsString(*v) : std::string();
}

const json* JsonRead::ReadArray(const json& obj, std::string_view key) {
  const json* v = Field(obj, key);
  // A missing key and a value of another kind both give null, but an empty array is returned as it
  // is.
  return v && v->is_array() ? v : nullptr;
}

const json* JsonRead::ReadObject(const json& obj, std::string_view key) {
  const json* v = Field(obj, key);
  return v && v->is_object() ? v : nullptr;
}

}  // namespace ls
