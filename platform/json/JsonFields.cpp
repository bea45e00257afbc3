// Strict field reading for content checks.
#include "platform/json/JsonFields.h"

#include <algorithm>
#include <cmath>

#include "platform/json/JsonRead.h"

namespace ls {
namespace {
// Reads typed values from one JSON object and, where a field breaks its rule, adds a sentence to a
// shared problem list instead of stopping. Number finds and converts a field, Real and Whole add
// limits through InRange, and Object and Inner make readers for nested elements that report to the
// same list under a longer name. A failed read gives a fallback or an empty result, so only the
// list tells a bad field from a good one.
std::string Text(double v) { return JsonRead::AsString(nlohmann::json(v)); }
}  // namespace

void JsonFields::Say(const std::string& rule) const { problems_->push_back(where_ + ": " + rule); }

std::optional<double> JsonFields::NumberOf(const json& value) {
  std::optional<double> d;
  if (value.is_number()) d = value.get<double>();
  if (value.is_string()) d = JsonRead::NumberFromText(value.get<std::string>());
  // A tree built in code can hold infinity or NaN, which no range check could handle sensibly.
  if (d && !std::isfinite(*d)) d.reset();
  return d;
}

std::optional<double> JsonFields::Number(const char* key) const {
  const json* v = JsonRead::Field(*obj_, key);
  if (!v) {
    Say(std::string(key) + " is missing");
    return std::nullopt;
  }
  std::optional<double> d = NumberOf(*v);
  if (!d) {
    Say(std::string(key) + " must be a number");
    return std::nullopt;
  }
  return d;
}

float JsonFields::Real(const char* key, double least, double most) const {
  std::optional<double> d = Number(key);
  // Falls back to 0, or to the nearest limit if 0 is outside: a least of 1 gives 1.
  if (!d) return static_cast<float>(std::clamp(0.0, least, most));
  if (!InRange(key, *d, least, most)) return static_cast<float>(std::clamp(*d, least, most));
  return static_cast<float>(*d);
}

int JsonFields::Whole(const char* key, int least, int most) const {
  std::optional<double> d = Number(key);
  if (!d) return least;
  // 3.0 passes and 2.5 is reported.
  if (*d != std::floor(*d)) {
    Say(std::string(key) + " " + Text(*d) + " must be a whole number");
    return least;
  }
  // Unlike Real, a value out of range becomes least, not the nearest limit. The check also ensures
  // that the cast below fits an int.
  if (!InRange(key, *d, least, most)) return least;
  return static_cast<int>(*d);
}

std::array<float, 3> JsonFields::Triple(const char* key) const {
  const json* v = JsonRead::Field(*obj_, key);
  std::array<std::optional<double>, 3> xyz;
  bool ok = v && v->is_array() && v->size() == 3;
  // Stops at the first element that is not a number; the values are dereferenced only when all
  // three were read.
  for (size_t i = 0; ok && i < 3; ++i) ok = (xyz[i] = NumberOf((*v)[i])).has_value();
  if (!ok) {
    Say(std::string(key) + " must be three numbers [x, y, z]");
    return {0, 0, 0};
  }
  return {static_cast<float>(*xyz[0]), static_cast<float>(*xyz[1]), static_cast<float>(*xyz[2])};
}

std::optional<JsonFields> JsonFields::Object(const char* key) const {
  const json* v = JsonRead::Field(*obj_, key);
  if (!v || !v->is_object()) {
    Say(std::string(key) + (v ? " must be an object" : " is missing"));
    return std::nullopt;
  }
  return JsonFields(*v, where_ + ": " + key, *problems_);
}

const JsonFields::json* JsonFields::List(const char* key) const {
  const json* v = JsonRead::Field(*obj_, key);
  // A missing field, another kind and an empty array all get the same message.
  if (!v || !v->is_array() || v->empty()) {
    Say(std::string(key) + " must be an array with at least one element");
    return nullptr;
  }
  return v;
}

JsonFields JsonFields::Inner(const json& obj, const std::string& name) const {
  return JsonFields(obj, where_ + ": " + name, *problems_);
}

// Both limits are inclusive, and an infinite most never fails a finite number.
bool JsonFields::InRange(const char* key, double d, double least, double most) const {
  if (d < least) {
    Say(std::string(key) + " is " + Text(d) + ", below the least " + Text(least));
    return false;
  }
  if (d > most) {
    Say(std::string(key) + " is " + Text(d) + ", above the most " + Text(most));
    return false;
  }
  return true;
}

}  // namespace ls
