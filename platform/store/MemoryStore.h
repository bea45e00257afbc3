// A key-value store held in memory only: for tests, and for a game that cannot save.
#pragma once

#include <map>
#include <variant>

#include "platform/store/KeyValueStore.h"

namespace ls {

// Holds every entry in one map from key to a variant of three value types, so a key has one value
// and one type at a time. Nothing outlives the object, and access is not locked. SqliteStore keeps
// one of these as its mirror.
class MemoryStore : public KeyValueStore {
 public:
  int32_t GetInt(const std::string& key, int32_t def = 0) const override;
  float GetFloat(const std::string& key, float def = 0) const override;
  std::string GetString(const std::string& key, const std::string& def = "") const override;
  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  std::vector<std::string> Keys() const override;
  StoredType TypeOf(const std::string& key) const override;

  void Clear() { values_.clear(); }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  // Defined in the source file, so only code there can use it. The pointer lasts until the entry
  // is changed or erased.
  template <typename T>
  const T* Find(const std::string& key) const;

  // Keys() relies on this map being ordered.
  std::map<std::string, Value> values_;
};

}  // namespace ls
