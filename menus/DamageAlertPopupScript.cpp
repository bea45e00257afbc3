// Damage alert popup.
#include "menus/DamageAlertPopupScript.h"

#include "missions/LevelsManager.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Text.h"
#include "weapons/WeaponsManager.h"

namespace ls {

// Compares the selected weapon's damage with the active mission group's recommendation and puts
// the verdict in the popup. Start gathers the inputs, with a fallback for each missing one, and
// AdviceFor turns them into a title and message without touching the scene.
DamageAlertPopupScript::Advice DamageAlertPopupScript::AdviceFor(const std::string& weapon, int damage,
                                                                 const std::string& mode, int recommended) {
  std::string has = weapon + " does " + std::to_string(damage) + " damage";
  // Without a recommendation there is nothing to compare, so the text gives the damage and a
  // general tip.
  if (recommended <= 0) return {"DAMAGE TIPS", has + ". Upgrade it in the arsenal to finish targets faster."};
  std::string wants = mode + " recommends " + std::to_string(recommended);
  // Equal damage is enough: 50 against a recommended 50 reads WEAPON READY, 49 reads WEAPON TOO
  // WEAK.
  if (damage >= recommended) return {"WEAPON READY", has + "; " + wants + ". You are good to go."};
  return {"WEAPON TOO WEAK", has + "; " + wants + ". Upgrade it or pick a stronger rifle in the arsenal."};
}

void DamageAlertPopupScript::Start() {
  WeaponsManager* weapons = WeaponsManager::Instance.get();
  LevelsManager* levels = LevelsManager::Instance.get();
  const Weapon* w = weapons ? weapons->SelectedWeapon : nullptr;
  MissionGroupPtr group = levels ? levels->ActiveMissionGroup() : nullptr;
  Advice a = AdviceFor(w ? w->Name : "Your rifle", w ? w->Damage() : 0, group ? group->Name : "This mode",
                       group ? group->RecommendedDamage : 0);
  if (Text* t = title.get()) t->text = a.title;
  if (Text* t = message.get()) t->text = a.message;
}

void DamageAlertPopupScript::GoToArsenal() { SceneManager::LoadScene("WeaponScreen"); }
void DamageAlertPopupScript::DisposePopup() { Destroy(gameObject()); }

}  // namespace ls
