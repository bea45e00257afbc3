// Samples the baked light at the object's position and writes it into its renderers' colours.
#include "platform/render/StandingLight.h"

#include <algorithm>

#include "platform/engine/Runtime.h"
#include "platform/render/BakedLight.h"
#include "platform/render/MeshRenderer.h"

namespace ls {

StandingLight* StandingLight::Attach(GameObject* owner, float height) {
  auto* s = owner->AddComponent<StandingLight>();
  s->height = height;
  return s;
}

void StandingLight::Start() { light_ = FindObjectOfType<BakedLight>(); }

void StandingLight::Update() {
  BakedLight* light = light_.get();
  if (!light) return;
  Vec3 at = transform()->position() + Vec3(0, height, 0);
  if (!sampled_ || glm::distance(at, sampledAt_) >= kStep) {
    sampled_ = true;
    sampledAt_ = at;
    tint_ = light->TintAt(at);
    Apply();
  } else if (Time::unscaledTime() >= refreshAt_) {
    Apply();
  }
}

void StandingLight::Apply() {
  refreshAt_ = Time::unscaledTime() + kRefresh;
  // Renderers gone since the last time are dropped; new ones are taken on with their colour as base.
  std::erase_if(tinted_, [](const Tinted& t) { return !t.renderer; });
  for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
    // Unlit things (a blob shadow, a flash) and glowing ones make their own light.
    if (r->material.unlit || r->material.emission != Vec3(0)) continue;
    if (r->GetComponentInParent<StandingLight>() != this) continue;
    auto it = std::find_if(tinted_.begin(), tinted_.end(), [r](const Tinted& t) { return t.renderer == r; });
    Vec3 now(r->material.color);
    if (it == tinted_.end()) {
      it = tinted_.insert(tinted_.end(), {r, now, now});
    } else if (now != it->written) {
      it->base = now;
    }
    it->written = it->base * tint_;
    r->material.color = Vec4(it->written, r->material.color.a);
  }
}

}  // namespace ls
