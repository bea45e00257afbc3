// Single-instance component base: Instance finds or creates; a second instance removes its own object.
#pragma once

#include "platform/engine/Runtime.h"
#include "platform/engine/TypeName.h"

namespace ls {

template <class T>
class Singleton : public Component {
 public:
  // When true the object is made a root object and survives scene changes.
  bool dontDestroy = false;

  static T* Instance() {
    if (T* t = m_instance.get()) return t;
    if (T* found = FindObjectOfType<T>()) {
      m_instance = found;
      return found;
    }
    GameObject* go = GameObject::Create(TypeName<T>());
    T* created = go->AddComponent<T>();
    m_instance = created;
    return created;
  }
  static bool HasInstance() { return m_instance.get() != nullptr; }

  // Derived classes that override Awake call this first and stop when it returns false.
  bool RegisterInstance() {
    T* self = static_cast<T*>(this);
    if (T* current = m_instance.get(); current && current != self) {
      Destroy(gameObject());
      return false;
    }
    m_instance = self;
    if (dontDestroy) {
      transform()->SetParent(nullptr, true);
      DontDestroyOnLoad(gameObject());
    }
    return true;
  }
  // Once, when created: records this instance, or removes a duplicate's object.
  void Awake() override { RegisterInstance(); }

 protected:
  static inline Handle<T> m_instance;
};

}  // namespace ls
