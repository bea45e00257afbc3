// Writes documents in the text form the game keeps in its store: every scalar as a JSON string,
// {"a":"1", "b":"2"} for objects, [ "x", "y" ] for arrays, [  ] when an array is empty.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ls {

class StoredText {
 public:
  // Scalars take the text JsonRead::AsString gives them: ints in decimal, floats in their shortest
  // form ("1.5", "2"), bools "true"/"false", null and non-finite numbers "". Texts are escaped so the
  // result always parses back; invalid UTF-8 in a text is replaced by U+FFFD.
  // Members keep the order of the tree: build documents whose order matters as ordered_json.
  static std::string Write(const nlohmann::json& value);
  static std::string Write(const nlohmann::ordered_json& value);
};

}  // namespace ls
