// The target camera follows its target's pose.
#include "play/TargetCamScript.h"

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Display.h"
#include "platform/ui/RectTransform.h"

namespace ls {

void TargetCamScript::Update() {
  if (visibleWhile)
    if (Camera* cam = GetComponent<Camera>()) cam->SetEnabled(visibleWhile->activeInHierarchy());
  if (GameObject* f = frame.get()) FitToFrame(f);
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

void TargetCamScript::FitToFrame(GameObject* f) {
  // The canvas fills the window exactly, so the widget's canvas rectangle scaled to pixels is its place
  // on the screen; a viewport counts from the bottom left.
  Camera* cam = GetComponent<Camera>();
  auto* rt = f->GetComponent<RectTransform>();
  Canvas* canvas = f->GetComponentInParent<Canvas>();
  Vec2 screen = Display::size();
  if (!cam || !rt || !canvas || screen.x <= 0 || screen.y <= 0) return;
  Rect r = rt->WorldRect();
  float s = canvas->scaleFactor();
  cam->viewport =
      Vec4(r.x * s / screen.x, 1 - (r.y + r.h) * s / screen.y, r.w * s / screen.x, r.h * s / screen.y);
}

}  // namespace ls
