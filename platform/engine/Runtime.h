// What the game's code reaches of the runtime: objects, lookups, destruction, scenes, templates.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"

namespace ls {

// Passes the game's calls on to the current engine, so game code needs no engine pointer of its
// own. Each call looks the engine up afresh through Engine::Current(). With none running, requests
// do nothing, and lookups give null, an empty list or an empty string.
inline void Destroy(GameObject* object, double delay = 0) {
  if (Engine* e = Engine::Current()) e->Destroy(object, delay);
}
inline void Destroy(Component* component) {
  if (Engine* e = Engine::Current()) e->Destroy(component);
}
inline void DontDestroyOnLoad(GameObject* object) {
  if (Engine* e = Engine::Current()) e->DontDestroyOnLoad(object);
}
template <class T>
T* FindObjectOfType() {
  Engine* e = Engine::Current();
  return e ? e->FindObjectOfType<T>() : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  Engine* e = Engine::Current();
  return e ? e->FindObjectsOfType<T>() : std::vector<T*>{};
}

class SceneManager {
 public:
  static void LoadScene(const std::string& name) {
    if (Engine* e = Engine::Current()) e->LoadScene(name);
  }
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    Engine* e = Engine::Current();
    // Null when no engine is running, so a caller must test the pointer before using the
    // operation.
    return e ? e->LoadSceneAsync(name) : nullptr;
  }
  static std::string GetActiveSceneName() {
    Engine* e = Engine::Current();
    return e ? e->activeSceneName() : std::string();
  }
};

}  // namespace ls
