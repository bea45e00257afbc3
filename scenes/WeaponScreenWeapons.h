// The arsenal's display models, "WeaponScreenWeapons/" + weapon name: low-poly rifles built in code,
// one child per part ("Muzzle", "Ammo", "Body", "Grip", "Scope", "Clip") at that part's place.
#pragma once

#include <string>
#include <string_view>

namespace ls {

class GameObject;
class Transform;

class WeaponScreenWeapons {
 public:
  static inline const std::string Folder = "WeaponScreenWeapons/";
  // Where every model stands in front of the arsenal's camera.
  static constexpr float PositionX = -40, PositionY = 150;
  static constexpr float Scale = 0.68f;

  static void Register();
  // The model of weapon `name`; null for a name the weapons manager does not know.
  static GameObject* Build(std::string_view name, Transform* parent);
};

}  // namespace ls
