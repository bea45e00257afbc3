// The game's persistent key-value store: 32-bit ints, 32-bit floats and texts by key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ls {

class KeyValueStore {
 public:
  enum class StoredType { None, Int, Float, Text };

  virtual ~KeyValueStore() = default;

  // A read of a missing key, or of a key holding another type, yields the default.
  virtual int32_t GetInt(const std::string& key, int32_t def = 0) const = 0;
  virtual float GetFloat(const std::string& key, float def = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;

  // A write replaces whatever the key held, whatever its type, and is visible to the next read.
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Every key, sorted by byte order.
  virtual std::vector<std::string> Keys() const = 0;
  virtual StoredType TypeOf(const std::string& key) const = 0;

  // Writes between a begin and its end reach the disk in one commit, all or none of them; the
  // pairs nest and only the outermost end commits. Reads see every write at once either way.
  // Callers use StoreTransaction rather than these.
  virtual void BeginTransaction() {}
  virtual void EndTransaction() {}
};

}  // namespace ls
