// Managers object creation.
#include "state/Initializer.h"

#include "platform/engine/Runtime.h"

namespace ls {

// Creates the managers object only when a lookup by name finds none, so returning here adds no
// duplicate.
void Initializer::Start() {
  if (!GameObject::Find("MainParent")) InitMenuObject();
}

void Initializer::InitMenuObject() {
  // The name must match the one Start looks for, or the next lookup would miss this object.
  if (GameObject* made = Instantiate(mainParent)) made->name = "MainParent";
}

}  // namespace ls
