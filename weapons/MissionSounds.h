// The sounds of play: each shot by the rifle's kind, where the round lands, the hit marker, the
// enemies' shots from where they stand, and the city's ambience.
#pragma once

#include <string>

#include "platform/fps/HitEffects.h"

namespace ls {

class FpsWeapon;
class GameObject;
class Object;
struct RaycastHit;

class MissionSounds {
 public:
  // The report of a rifle of the loadout's category `category` (bolt-action, marksman, anti-materiel).
  static std::string ShotClipOfCategory(int category);
  // What a round sounds like where it lands: flesh, metal, wood, stone, water, snow or dirt. `city`
  // decides what open ground is made of.
  static std::string ImpactClipOf(const RaycastHit& hit, const std::string& city);
  // The look of an impact that sounds like `clip`: sparks on metal, splinters on wood, and so on.
  static ImpactSurface ImpactSurfaceOfClip(const std::string& clip);
  // On every shot of `weapon` while it lives: its report, the impact, and the hit marker on an enemy.
  static void Follow(FpsWeapon* weapon, const std::string& shotClip);
  // The shots of every enemy under `root`, heard from where each stands, while `owner` lives.
  static void FollowEnemies(const Object* owner, GameObject* root);
};

}  // namespace ls
