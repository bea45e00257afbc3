// Class-wide access to the current key-value store, used by the whole game.
#pragma once

#include <cstdint>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace ls {

class Prefs {
 public:
  static int32_t GetInt(const std::string& key, int32_t def = 0) { return Store().GetInt(key, def); }
  static float GetFloat(const std::string& key, float def = 0) { return Store().GetFloat(key, def); }
  static std::string GetString(const std::string& key, const std::string& def = "") {
    return Store().GetString(key, def);
  }
  static void SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }

  // The caller keeps ownership and keeps the store alive while it is set; null returns to the
  // built-in memory store, which is also what is used before any store is set.
  static void SetStore(KeyValueStore* store);
  static KeyValueStore& Store();
};

}  // namespace ls
