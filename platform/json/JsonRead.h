// Tolerant JSON reading: parsing that never throws, and field readers that take what content
// authors and old saves actually write (numbers and booleans as strings, missing fields).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ls {

class JsonRead {
 public:
  using json = nlohmann::json;

  // Documents nested deeper than this are rejected rather than parsed.
  static constexpr int kMaxDepth = 64;

  // nullopt for empty text, a syntax error, trailing text, invalid UTF-8 or nesting beyond kMaxDepth.
  static std::optional<json> Parse(std::string_view text);

  // Value-level readers. An unreadable value gives 0, false or the empty text; so does a number that
  // is not finite.
  // Ints: an int number (clamped to the int32 range), a float number truncated toward zero and
  // clamped, a bool as 1/0, or a string holding a number ("12", " 12 ", "-3", "12.5") or a bool
  // ("true" is 1).
  static int32_t AsInt(const json& value);
  // Floats: numbers (clamped to the float range), bools as 1/0, strings holding a number or a bool.
  static float AsFloat(const json& value);
  // Bools: true/false, strings "true"/"false" in any case, strings holding a number and numbers:
  // true when not zero.
  static bool AsBool(const json& value);
  // Strings as they are; ints in decimal; floats in the shortest text that reads back as the same
  // double ("1.5", "2", "0.1", "1e+21"; a 32-bit 0.1f is "0.10000000149011612"); bools as
  // "true"/"false"; anything else empty.
  static std::string AsString(const json& value);

  // Field readers on an object: a missing field, or a value that is not an object, reads as above.
  static int32_t ReadInt(const json& obj, std::string_view key);
  static float ReadFloat(const json& obj, std::string_view key);
  static bool ReadBool(const json& obj, std::string_view key);
  static std::string ReadString(const json& obj, std::string_view key);
  // Null when the field is missing or not of that kind.
  static const json* ReadArray(const json& obj, std::string_view key);
  static const json* ReadObject(const json& obj, std::string_view key);

  // The field itself, or null when missing or when obj is not an object.
  static const json* Field(const json& obj, std::string_view key);
  // A finite number written as text, with surrounding whitespace allowed; nullopt otherwise.
  static std::optional<double> NumberFromText(std::string_view text);
};

}  // namespace ls
