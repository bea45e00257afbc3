// What the managers object carries. Subsystems add their managers here, in this order.
#include "scenes/MainParent.h"

#include "missions/LevelsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Runtime.h"
#include "services/AdmobManager.h"
#include "services/FirebaseManager.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"
#include "state/MainScriptsController.h"
#include "state/ScreenManager.h"
#include "state/SettingsManager.h"
#include "state/SoundManager.h"
#include "weapons/WeaponsManager.h"

namespace ls {

// Registers the builder of the managers object, a root tagged "MainScripts" that carries the state
// managers as components and the two services as children. The sound templates are registered
// first; the builder itself runs when the template is instantiated, and makes a fresh tree under
// the parent it is given. The sound manager gets pointers to three audio sources that live on
// children of the same root, so they share its lifetime.
void MainParent::RegisterTemplate() {
  SoundManager::RegisterTemplates();
  Templates::Register("MainParent", [](Transform* parent) {
    GameObject* root = GameObject::Create("MainParent", parent);
    root->tag = "MainScripts";
    root->AddComponent<MainScriptsController>();
    root->AddComponent<CoinManager>();
    root->AddComponent<DiamondManager>();
    root->AddComponent<EnergyManager>();
    root->AddComponent<LevelsManager>();
    root->AddComponent<WeaponsManager>();
    root->AddComponent<ScreenManager>();
    root->AddComponent<SettingsManager>();

    auto* sound = root->AddComponent<SoundManager>();
    // Each sound has a child and an AudioSource of its own, so its clip and loop flag are set
    // apart from the others': the theme and the city repeat, a shot plays once through.
    auto makeSource = [&](const char* name, const char* clip, bool loop) {
      GameObject* go = GameObject::Create(name, root->transform());
      auto* src = go->AddComponent<AudioSource>();
      src->clip = clip;
      src->loop = loop;
      return src;
    };
    sound->Theme = makeSource("Theme", "music_theme", true);
    sound->City = makeSource("City", "city_ambience", true);
    sound->Shoot = makeSource("Shoot", "shot", false);
    // The long-lived services ride along so they survive every scene.
    GameObject::Create("FirebaseManager", root->transform())->AddComponent<FirebaseManager>();
    GameObject::Create("AdmobManager", root->transform())->AddComponent<AdmobManager>();
    return root;
  });
}

}  // namespace ls
