// Game objects: activity, components and lookups.
#include "platform/engine/GameObject.h"

#include <cassert>

#include "platform/engine/Engine.h"

namespace ls {

// Keeps each object's cached activity in step with the tree above it, and searches the current
// engine's objects by name, path or tag. A change of the active flag is first spread down the tree
// and then reported to the engine along with the old state. New components and objects pass
// through the engine too, so one must exist before either is made. The searches walk the engine's
// lists in order and skip inactive objects and those waiting to be destroyed; with no engine they
// find nothing.
GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  const Transform* p = transform_.parent();
  // The parent's cached flag already covers every ancestor above it, so one step up is enough. It
  // must be current first, which is why this object's flag is stored before the children are
  // visited.
  bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // then the children's states stand too
  activeInHierarchy_ = now;
  for (Transform* child : transform_.children()) child->gameObject()->RefreshActiveInHierarchy();
}

bool GameObject::survivesSceneChange() const {
  // The flag is set on root objects only, so a child answers for whatever root it hangs under now.
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject()->survives_;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  // Read before the refresh overwrites it: the engine needs the old state to tell a real change
  // from a flag flipped under an inactive parent.
  bool was = activeInHierarchy_;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
  if (Engine* e = Engine::Current()) e->OnActiveChanged(this, was);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner and the list entry are in place before the engine hears of the component, so code
  // run from that call can reach the object and find the component on it.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  Engine* e = Engine::Current();
  assert(e && "components need a running engine");
  e->OnComponentAttached(raw);
}

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
  Engine* e = Engine::Current();
  assert(e && "objects need a running engine");
  return e->CreateObject(std::move(objectName), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  Engine* e = Engine::Current();
  if (!e || nameOrPath.empty()) return nullptr;
  if (nameOrPath.find('/') != std::string_view::npos) {
    bool fromRoot = nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    // "/A/B/C" loses its leading slash, then splits into root "A" and rest "B/C". Roots may share
    // a name, so a failed match moves on to the next one.
    size_t slash = nameOrPath.find('/');
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    for (GameObject* root : e->RootObjects()) {
      if (root->name != rootName || root->destroyRequested()) continue;
      Transform* t = root->transform()->Find(rest);
      if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
  }
  for (auto& o : e->objects())
    if (o->name == nameOrPath && o->alive() && !o->destroyRequested() && o->activeInHierarchy())
      return o.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (auto& o : e->objects())
    if (o->tag == tag && o->alive() && !o->destroyRequested() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  Engine* e = Engine::Current();
  if (!e) return out;
  for (auto& o : e->objects())
    if (o->tag == tag && o->alive() && !o->destroyRequested() && o->activeInHierarchy())
      out.push_back(o.get());
  return out;
}

}  // namespace ls
