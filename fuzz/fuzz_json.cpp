// Fuzzes JSON parsing, every reader over what was parsed, and the stored-text round trip.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/json/JsonRead.h"
#include "platform/json/StoredText.h"

namespace {

using ls::JsonRead;
using json = nlohmann::json;

// Trap, not return: a reader that disagrees with itself is a finding.
void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool SameFloat(float a, float b) { return a == b || (a != a && b != b); }

void ReadEverything(const json& value) {
  JsonRead::AsInt(value);
  JsonRead::AsFloat(value);
  JsonRead::AsBool(value);
  JsonRead::AsString(value);
  // Field readers on any kind, with a key that may or may not be there.
  JsonRead::ReadInt(value, "a");
  JsonRead::ReadArray(value, "a");
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      const std::string& key = it.key();
      Check(JsonRead::ReadInt(value, key) == JsonRead::AsInt(it.value()));
      Check(SameFloat(JsonRead::ReadFloat(value, key), JsonRead::AsFloat(it.value())));
      Check(JsonRead::ReadBool(value, key) == JsonRead::AsBool(it.value()));
      Check(JsonRead::ReadString(value, key) == JsonRead::AsString(it.value()));
      Check((JsonRead::ReadArray(value, key) != nullptr) == it.value().is_array());
      Check((JsonRead::ReadObject(value, key) != nullptr) == it.value().is_object());
      ReadEverything(it.value());
    }
  } else if (value.is_array()) {
    for (const json& element : value) ReadEverything(element);
  }
}

// The written text must read exactly like the tree it was written from.
void CompareReadings(const json& original, const json& back) {
  if (original.is_object()) {
    Check(back.is_object() && back.size() == original.size());
    for (auto it = original.begin(); it != original.end(); ++it) {
      auto found = back.find(it.key());
      Check(found != back.end());
      CompareReadings(it.value(), *found);
    }
  } else if (original.is_array()) {
    Check(back.is_array() && back.size() == original.size());
    for (size_t i = 0; i < original.size(); ++i) CompareReadings(original[i], back[i]);
  } else {
    Check(back.is_string());
    Check(JsonRead::AsInt(back) == JsonRead::AsInt(original));
    Check(SameFloat(JsonRead::AsFloat(back), JsonRead::AsFloat(original)));
    Check(JsonRead::AsBool(back) == JsonRead::AsBool(original));
    Check(JsonRead::AsString(back) == JsonRead::AsString(original));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto doc = JsonRead::Parse(text);
  if (!doc) return 0;
  ReadEverything(*doc);

  std::string written = ls::StoredText::Write(*doc);
  auto back = JsonRead::Parse(written);
  Check(back.has_value());
  CompareReadings(*doc, *back);
  // The form is stable: writing what was read back gives the same text.
  Check(ls::StoredText::Write(*back) == written);
  return 0;
}
