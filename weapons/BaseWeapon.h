// The catalogue values of one weapon: name, number, prices, the six base statistics and its handling.
#pragma once

#include <cstdint>
#include <string>

#include "state/Enums.h"

namespace ls {

// How a weapon handles in a mission: the catalogue's "Handling". These defaults are what a weapon with
// no catalogue statistics handles like; every catalogue weapon gives its own.
struct WeaponHandling {
  float FireRate = 1.5f;     // shots a second while "Fire" is held
  float HeadMultiplier = 3;  // a head hit's damage against a body hit's
  float Recoil = 2.5f;       // degrees the view kicks up per shot
  int32_t ReserveClips = 6;  // full magazines carried besides the loaded one
};

struct BaseWeapon {
  std::string Name;  // unique; the weapon's key everywhere
  int32_t ID = 0;    // its position in the weapon order; forms the "gun" + ID ownership key
  int32_t PriceCash = 0;
  int32_t PriceDiamond = 0;
  CoinType PriceType = CoinType::Gold;  // as authored; both prices are always offered
  int32_t BaseDamage = 0;
  int32_t BaseRange = 0;      // feet
  int32_t BaseStability = 0;  // percent
  int32_t BaseMaxZoom = 0;    // magnification factor
  int32_t BaseClipSize = 0;   // cartridges
  float BaseReloadTime = 0;   // seconds
  bool Purchased = false;     // in the catalogue: owned from the start; at run time: owned now
  WeaponHandling Handling;
};

}  // namespace ls
