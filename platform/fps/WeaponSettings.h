// The tuning of one weapon, as the game's content sets it.
#pragma once

#include <limits>
#include <string>

namespace ls {

struct WeaponSettings {
  std::string name = "Rifle";
  float damage = 40;
  float headMultiplier = 2.5f;
  // Hits farther than this deal no damage (the aim ray itself has no limit).
  float range = std::numeric_limits<float>::infinity();
  float fireRate = 2;  // shots per second
  int clipSize = 5;
  int reserve = 20;
  float reloadTime = 2;  // seconds of game time
  // One shot per press of "Fire"; otherwise holding it fires at the fire rate.
  bool singleShot = false;
  float zoomedFov = 20;  // vertical degrees while zoomed
  float recoil = 1.5f;   // degrees the view kicks up per shot
  // After each shot the bolt is worked by hand (lifted, drawn, pushed home, lowered); otherwise it
  // only runs back and forward by itself. Either way the spent case leaves at its rearmost point.
  bool boltAction = true;
  bool melee = false;  // a close-range weapon: strikes instead of shooting
  float meleeRange = 2;
  float meleeTime = 0.5f;
};

}  // namespace ls
