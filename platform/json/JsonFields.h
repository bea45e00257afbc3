// Strict reading of a content element's fields: each field that is missing, of the wrong kind or out of
// its range is one problem naming the element, the field and the rule ("Curve: Patrol: EveryEnemies
// is 0, below the least 1"), and reads as a value inside the range so the rest can still be checked.
#pragma once

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ls {

class JsonFields {
 public:
  using json = nlohmann::json;
  static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

  // Reads the fields of `obj`, named `where` in problems. Both `obj` and `problems` must outlive this.
  JsonFields(const json& obj, std::string where, std::vector<std::string>& problems)
      : obj_(&obj), where_(std::move(where)), problems_(&problems) {}

  // Appends "where: rule".
  void Say(const std::string& rule) const;
  const std::string& where() const { return where_; }
  const json& obj() const { return *obj_; }
  // Problems in the list so far, this element's and every other's.
  size_t ProblemCount() const { return problems_->size(); }

  // A finite number, also written as text; nullopt when `value` is none.
  static std::optional<double> NumberOf(const json& value);
  // A finite number, also written as text; nullopt (and a problem) when missing or not a number.
  std::optional<double> Number(const char* key) const;
  // A number within least..most.
  float Real(const char* key, double least, double most = kNoLimit) const;
  // A whole number within least..most.
  int Whole(const char* key, int least, int most = std::numeric_limits<int>::max()) const;
  // Three numbers, [x, y, z]; zeros (and a problem) otherwise.
  std::array<float, 3> Triple(const char* key) const;
  // A nested object, its problems named after this element; nullopt (and a problem) when missing.
  std::optional<JsonFields> Object(const char* key) const;
  // A nested array with at least one element; null (and a problem) otherwise.
  const json* List(const char* key) const;
  // Another element whose problems go to the same list, named "where: name".
  JsonFields Inner(const json& obj, const std::string& name) const;

 private:
  bool InRange(const char* key, double d, double least, double most) const;

  const json* obj_;
  std::string where_;
  std::vector<std::string>* problems_;
};

}  // namespace ls
