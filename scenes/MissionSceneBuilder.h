// Builds a mission scene from its plan: the sky and sun, the scenery, one set-up per mission, the
// player rig with its weapons, the cameras, the in-play controls, the briefing and the rating
// question, all handed to the scene's game manager.
#pragma once

#include <functional>
#include <vector>

#include "play/MissionSceneLayout.h"
#include "play/Missions.h"
#include "scenes/MissionLook.h"

namespace ls {

class Button;
class FpsPlayer;
class FpsWeapon;
class GameManager;
class GameObject;
class Image;
class MissionControls;
class Slider;
class Text;
class Transform;
class WeaponStability;

class MissionSceneBuilder {
 public:
  // Builds the whole scene into the scene being loaded; the objects are made in a fixed order, so two
  // builds of one plan give the same scene.
  static void Build(const MissionSceneLayout& plan, const MissionLook& look,
                    const std::function<void(Transform* world)>& scenery);

 private:
  explicit MissionSceneBuilder(const MissionSceneLayout& plan) : plan_(plan) {}

  void SkyAndSun(const MissionLook& look);
  void World(const std::function<void(Transform* world)>& scenery);
  void Setups();
  void Player();
  void Cameras();
  void Controls();
  void Hud();
  void ScopeOnWeapons();
  void Briefing();
  void RateQuestion();
  void HandOver();

  const MissionSceneLayout& plan_;
  // What the steps make and the later steps use; all of it belongs to the scene being built.
  std::vector<Missions> entries_;
  FpsPlayer* player_ = nullptr;
  GameObject* pose_ = nullptr;
  FpsWeapon* weapon_ = nullptr;
  GameObject* lerpCam_ = nullptr;
  GameObject* canvas_ = nullptr;
  GameObject* scope_ = nullptr;
  GameObject* controls_ = nullptr;
  Text* counter_ = nullptr;
  MissionControls* inputs_ = nullptr;
  GameManager* game_ = nullptr;
  Image* autoFireIcon_ = nullptr;
  Slider* zoomSlider_ = nullptr;
  WeaponStability* stability_ = nullptr;
  GameObject* brief_ = nullptr;
  GameObject* keys_ = nullptr;
  Text* missionNo_ = nullptr;
  Text* title_ = nullptr;
  Text* detail_ = nullptr;
  Button* start_ = nullptr;
  GameObject* rate_ = nullptr;
  Button* rateNo_ = nullptr;
};

}  // namespace ls
