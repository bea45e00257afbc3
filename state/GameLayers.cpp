// What the game tells the kit at start.
#include "state/GameLayers.h"

#include "platform/fps/FpsLayers.h"
#include "platform/fps/HitEffects.h"
#include "platform/physics/Physics.h"
#include "state/SettingsManager.h"

namespace ls {

// Hands the game's layer numbers to the first-person kit, names those layers for physics and
// connects the blood setting.
void GameLayers::TellKit() {
  FpsLayers layers;
  layers.player = Player;
  layers.weapon = Weapon;
  layers.enemy = Enemy;
  FpsLayers::Set(layers);
  Physics::SetLayerName(Player, "Player");
  Physics::SetLayerName(Weapon, "Weapon");
  Physics::SetLayerName(Enemy, "Enemy");
  // Covers every layer, water's own included, so no pair involving water collides.
  for (int other = 0; other < Physics::kLayerCount; ++other) Physics::IgnoreLayerCollision(Water, other);
  // Passes the function, not its result, so a later change of the switch is seen at the next call.
  HitEffects::bloodActive = &SettingsManager::BloodActive;
}

}  // namespace ls
