// In-memory key-value store.
#include "platform/store/MemoryStore.h"

namespace ls {

// Keeps each value as a variant in an ordered map. The typed getters share one lookup that answers
// null both for a missing key and for a key holding another type, so both cases end in the
// caller's default. Setters assign a whole new value, so a key can change type, and TypeOf reads
// that type back from the variant's index.
template <typename T>
const T* MemoryStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t MemoryStore::GetInt(const std::string& key, int32_t def) const {
  const int32_t* v = Find<int32_t>(key);
  return v ? *v : def;
}

float MemoryStore::GetFloat(const std::string& key, float def) const {
  const float* v = Find<float>(key);
  return v ? *v : def;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& def) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : def;
}

void MemoryStore::SetInt(const std::string& key, int32_t value) { values_[key] = value; }
void MemoryStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void MemoryStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

bool MemoryStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }

std::vector<std::string> MemoryStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  // The map iterates in key order, so the list comes out sorted without a further step.
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

KeyValueStore::StoredType MemoryStore::TypeOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return StoredType::None;
  // The case numbers follow the order of types in Value; reordering that variant means changing
  // them too.
  switch (it->second.index()) {
    case 0: return StoredType::Int;
    case 1: return StoredType::Float;
    default: return StoredType::Text;
  }
}

}  // namespace ls
