// Gives something that moves (a figure, a riding deck, the weapon in hand) the baked light of where it
// stands, by tinting its lit renderers; it asks again only after it has moved a step.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"

namespace ls {

class BakedLight;
class MeshRenderer;

class StandingLight : public Component {
 public:
  // The light is taken this far above the object's origin (a figure's middle, not its feet).
  float height = 1.0f;

  // Adds one to `owner`; its renderers and those of its children are tinted, except where a child has
  // its own StandingLight.
  static StandingLight* Attach(GameObject* owner, float height);

  // Every object of the scene has woken: finds the scene's baked light (none: nothing is tinted).
  void Start() override;
  // Asks for the light again once the object has moved kStep from where it last asked; otherwise it
  // only picks up renderers added or recoloured since, every kRefresh seconds.
  void Update() override;

  Vec3 tint() const { return tint_; }

  static constexpr float kStep = 0.4f;
  static constexpr float kRefresh = 1.0f;

 private:
  void Apply();
  struct Tinted {
    Handle<MeshRenderer> renderer;
    Vec3 base;     // its own colour, untinted
    Vec3 written;  // what was last written; a different colour found means someone recoloured it
  };
  Handle<BakedLight> light_;
  bool sampled_ = false;
  Vec3 sampledAt_{0};
  Vec3 tint_{1};
  float refreshAt_ = 0;
  std::vector<Tinted> tinted_;
};

}  // namespace ls
