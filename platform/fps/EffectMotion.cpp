// Game time throughout, so a paused or slowed game holds its effects as it holds everything else.
#include "platform/fps/EffectMotion.h"

#include <algorithm>

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"

namespace ls {

void EffectMotion::Start() {
  startScale_ = transform()->localScale;
  if (auto* mr = GetComponent<MeshRenderer>()) startAlpha_ = mr->material.color.w;
  born_ = Time::timeAsDouble();
}

void EffectMotion::Update() {
  float dt = Time::deltaTime();
  velocity.y -= gravity * dt;
  velocity *= std::max(0.0f, 1 - drag * dt);
  transform()->localPosition += velocity * dt;
  float age = static_cast<float>(Time::timeAsDouble() - born_);
  transform()->localScale = startScale_ * (1 + growth * age);
  if (fade && life > 0)
    if (auto* mr = GetComponent<MeshRenderer>())
      mr->material.color.w = startAlpha_ * std::clamp(1 - age / life, 0.0f, 1.0f);
}

}  // namespace ls
