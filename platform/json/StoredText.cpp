// The stored-text writer.
#include "platform/json/StoredText.h"

#include "platform/json/JsonRead.h"

namespace ls {
namespace {

// Turns a JSON tree into one string by recursion: Append writes the brackets and separators of
// objects and arrays, and each leaf ends in AppendQuoted, so numbers, bools and null come out
// quoted too. Both Write overloads hand an empty string to the same template, which appends to it
// in a single pass.
void AppendQuoted(std::string& out, const std::string& text) {
  // nlohmann's string escaping covers quotes, backslashes and control characters.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <typename Json>
void Append(std::string& out, const Json& value) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (!first) out += ", ";
      first = false;
      AppendQuoted(out, it.key());
      out += ':';
      Append(out, it.value());
    }
    out += '}';
  } else if (value.is_array()) {
    out += "[ ";
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ", ";
      first = false;
      Append(out, element);
    }
    out += " ]";
  } else if (value.is_string()) {
    AppendQuoted(out, value.template get_ref<const std::string&>());
  } else {
    // Other scalars go through the reader's text so writer and readers agree on every value.
    nlohmann::json scalar;
    // The scalar is copied into a plain json because AsString takes that type, while Json may be
    // ordered_json. is_number_integer is also true for unsigned values, so those are kept apart:
    // 2^63 and above do not fit int64_t. Null matches no branch and stays null.
    if (value.is_boolean())
      scalar = value.template get<bool>();
    else if (value.is_number_integer() && !value.is_number_unsigned())
      scalar = value.template get<int64_t>();
    else if (value.is_number_unsigned())
      scalar = value.template get<uint64_t>();
    else if (value.is_number_float())
      scalar = value.template get<double>();
    AppendQuoted(out, JsonRead::AsString(scalar));
  }
}

}  // namespace

std::string StoredText::Write(const nlohmann::json& value) {
  std::string out;
  Append(out, value);
  return out;
}

std::string StoredText::Write(const nlohmann::ordered_json& value) {
  std::string out;
  Append(out, value);
  return out;
}

}  // namespace ls
