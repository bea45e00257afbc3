// The scene's kept light, asked in world space.
#include "platform/render/BakedLight.h"

#include "platform/engine/Runtime.h"

namespace ls {

Vec3 BakedLight::TintAt(Vec3 point) const {
  if (!baker) return Vec3(1);
  // The boxes were added in the space of the object this sits on.
  Vec3 local = Vec3(glm::inverse(transform()->localToWorldMatrix()) * Vec4(point, 1));
  return baker->TintAt(local, sky);
}

}  // namespace ls
