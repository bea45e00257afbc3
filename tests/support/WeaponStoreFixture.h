// A headless game over the weapon store test data (three weapons; a small loadout), with the managers
// object, fresh shared assets and a stand-in store popup.
#pragma once

#include <string>

#include "platform/engine/Templates.h"
#include "platform/ui/Widgets.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "tests/GameFixture.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponHandler.h"
#include "weapons/WeaponsAsset.h"

namespace ls::testing {

class WeaponStoreFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Resources::SetRoot(std::string(LONGSHOT_TEST_DATA) + "/weaponstore");
    WeaponData::ReloadShared();
    WeaponsAsset::ReloadShared();
    WeaponHandler::selectedIndexForWeapon = 0;
    WeaponHandler::selectedIndexForTexture = 0;
    if (!Templates::Has("StorePopup"))
      Templates::Register("StorePopup",
                          [](Transform* parent) { return GameObject::Create("StorePopup", parent); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    Resources::SetRoot(LONGSHOT_SOURCE_RESOURCES);
    WeaponData::ReloadShared();
    WeaponsAsset::ReloadShared();
  }
  // A fresh install: a new game over an empty store, for each row of a table.
  void Reinstall() {
    TearDown();
    store.Clear();
    SetUp();
  }
  // The managers object, then the scene, with its first frame run.
  void Open(const std::string& scene) {
    if (!GameObject::FindWithTag("MainScripts")) {
      GameObject* main = Instantiate("MainParent");
      main->name = "MainParent";
      Frames(1);
    }
    Enter(scene);
    Frames(1);
  }
  GameObject* At(const std::string& path) {
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) {
    GameObject* go = At(path);
    return go && go->activeInHierarchy();
  }
  // Presses a button as the player would; false when it is hidden or missing.
  bool Press(const std::string& path) {
    GameObject* go = At(path);
    Button* b = go ? go->GetComponent<Button>() : nullptr;
    bool clicked = b && b->Click();
    Frames(1);
    return clicked;
  }
  std::string Label(const std::string& path) {
    GameObject* go = At(path);
    Text* t = go ? go->GetComponentInChildren<Text>(true) : nullptr;
    return t ? t->text : "<none>";
  }
  CoinManager& Coins() { return *GameObject::FindWithTag("MainScripts")->GetComponent<CoinManager>(); }
  DiamondManager& Diamonds() {
    return *GameObject::FindWithTag("MainScripts")->GetComponent<DiamondManager>();
  }
};

}  // namespace ls::testing
