// Stand-in mission scenes: they show the active mission and lead back to the mission screen or home.
#include "scenes/MissionPlaceholderScenes.h"

#include "missions/LevelsManager.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/ui/UiFactory.h"

namespace ls {
namespace {

// Builds plain UI screens that stand in for mission scenes. Register gives the engine one builder
// for each listed name that has no scene yet, and that builder runs Build with the name. Build
// reads the active group and mission from LevelsManager, shows them as labels, and offers one
// button to the mission screen and one to the main menu.
const Color kBackground{0.08f, 0.1f, 0.09f, 1};
const Color kAccent{0.95f, 0.62f, 0.18f, 1};

void Build(const std::string& sceneName) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = kBackground;

  // These stay empty when there is no manager, no active group or no active mission. The labels
  // below are made all the same and simply show nothing.
  std::string group, name, description;
  if (LevelsManager* levels = LevelsManager::Instance.get()) {
    if (const MissionGroupPtr& g = levels->ActiveMissionGroup()) group = g->Name;
    if (const MissionPtr& m = levels->ActiveMission()) {
      name = m->Name;
      description = m->Description;
    }
  }
  GameObject* canvas = UiFactory::Canvas("Canvas");
  UiFactory::Fill("Background", canvas->transform(), kBackground);
  UiFactory::Label("Scene", canvas->transform(), sceneName, {0.5f, 0.15f}, {0, 0}, {900, 40}, 24);
  UiFactory::Label("Group", canvas->transform(), group, {0.5f, 0.25f}, {0, 0}, {900, 40}, 28);
  UiFactory::Label("MissionName", canvas->transform(), name, {0.5f, 0.36f}, {0, 0}, {1000, 70}, 52, kAccent)
      ->bold = true;
  UiFactory::Label("MissionDescription", canvas->transform(), description, {0.5f, 0.52f}, {0, 0}, {900, 140},
                   26);
  Button* back = UiFactory::MakeButton("MissionsButton", canvas->transform(), "Missions", {0.5f, 0.8f},
                                       {-180, 0}, {320, 72});
  back->onClick.Subscribe(back, [] { SceneManager::LoadScene("MissionScreen"); });
  Button* home =
      UiFactory::MakeButton("HomeButton", canvas->transform(), "Home", {0.5f, 0.8f}, {180, 0}, {320, 72});
  home->onClick.Subscribe(home, [] { SceneManager::LoadScene("MainMenu"); });
}

}  // namespace

const std::vector<std::string>& MissionPlaceholderScenes::Names() {
  // Built once, on the first call, so the returned reference stays good for the rest of the run.
  static const std::vector<std::string> names{"PortsideDocks",  "PortsideNight",  "PortsideConvoy",
                                              "DustvaleMarket", "DustvaleCanyon", "FrostholmPass",
                                              "FrostholmDam",   "FrostholmSummit"};
  return names;
}

void MissionPlaceholderScenes::Register() {
  for (const std::string& name : Names())
    if (!Engine::HasScene(name)) Engine::RegisterScene(name, [name] { Build(name); });
}

}  // namespace ls
