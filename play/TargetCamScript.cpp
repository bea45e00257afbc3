// The target camera follows its target's pose.
#include "play/TargetCamScript.h"

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"

namespace ls {

void TargetCamScript::Update() {
  if (visibleWhile)
    if (Camera* cam = GetComponent<Camera>()) cam->SetEnabled(visibleWhile->activeInHierarchy());
  GameObject* target = Target.get();
  if (!target) {
    // Looked up again every frame until the scene has one.
    Target = GameObject::FindWithTag("Target");
    return;
  }
  Transform* t = target->transform();
  transform()->SetPosition(t->TransformPoint(Vec3(0, 1, 2.3f)));
  Vec3 e = t->eulerAngles();
  transform()->SetRotation(math::Euler(e.x, e.y + 180, e.z));
}

}  // namespace ls
