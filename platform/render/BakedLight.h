// The light a scene baked into its scenery, kept after the build so that what moves can ask it what
// light falls where it stands.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/LightBaker.h"

namespace ls {

class BakedLight : public Component {
 public:
  // Set once by the scene builder, before anything asks; the baker holds the scenery's occluders.
  std::shared_ptr<const LightBaker> baker;
  LightBaker::Sky sky;

  // The colour factor for a lit thing at `point` (world space); 1 when nothing was baked.
  Vec3 TintAt(Vec3 point) const;
};

}  // namespace ls
