// The splash and loading scenes.
#include "scenes/BootScenes.h"

#include <string>
#include <vector>

#include "missions/Loading.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/render/WeaponShowcase.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "state/Initializer.h"
#include "state/SplashController.h"

namespace ls {
namespace {

// Registers the builders of the splash and loading scenes, which create their objects in code.
// Both start with the same camera and light and lay a canvas over them. In the loading scene,
// LoadingBar reads the Loading component's progress every frame and copies it to the bar and the
// percentage.
const Color kAccent = UiStyle::kAccent;

void MakeCamera() {
  UiStyle::ApplySceneLook();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* c = cam->AddComponent<Camera>();
  c->clearFlags = CameraClear::Skybox;
  // Clears the showcase layer's bit, so this camera leaves out whatever is on that layer.
  c->cullingMask &= ~(1u << WeaponShowcase::kLayer);
  GameObject* light = GameObject::Create("Directional Light");
  light->transform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();
}

// Shows a loading bar that follows the Loading component's progress.
class LoadingBar : public Component {
 public:
  // The builder sets these handles after adding the component; Update treats a missing Loading as
  // zero progress and skips a missing image or text.
  Handle<Loading> loading;
  Handle<Image> fill;
  Handle<Text> percent;
  void Update() override {
    float p = loading ? loading->progress() : 0;
    if (Image* f = fill.get()) f->fillAmount = p;
    // The cast cuts off the fraction, so adding 0.5 rounds to the nearest percent: 0.456 gives
    // 46.1 and shows 46%.
    if (Text* t = percent.get()) t->text = std::to_string(static_cast<int>(p * 100 + 0.5f)) + "%";
  }
};

}  // namespace

void BootScenes::Register() {
  Engine::RegisterScene("Splash", [] {
    MakeCamera();
    GameObject* boot = GameObject::Create("Initializer");
    boot->AddComponent<Initializer>();
    boot->AddComponent<SplashController>();
    WeaponShowcase::Create({0.25f, 0.08f, 0.5f, 0.45f});
    GameObject* canvas = UiFactory::Canvas("Canvas");
    UiStyle::Backdrop(canvas->transform());
    UiStyle::Title(canvas->transform(), "LONGSHOT", {0.5f, 0.26f}, {0, 0})->fontSize = 110;
    UiStyle::Label(canvas->transform(), "Subtitle", "one shot, one target", {0.5f, 0.4f}, {0, 0}, {900, 50},
                   UiStyle::kBodySize + 4, UiStyle::kMuted);
  });

  Engine::RegisterScene("Loading", [] {
    MakeCamera();
    GameObject* root = GameObject::Create("Loading");
    auto* loading = root->AddComponent<Loading>();
    GameObject* canvas = UiFactory::Canvas("Canvas");
    UiStyle::Backdrop(canvas->transform());
    UiStyle::Title(canvas->transform(), "LOADING", {0.5f, 0.42f}, {0, 0})->fontSize = UiStyle::kHeadingSize;
    GameObject* bar = UiFactory::Panel("ProgressBar", canvas->transform(), {0.5f, 0.6f}, {0, 0}, {640, 24},
                                       {0.2f, 0.22f, 0.26f, 1});
    GameObject* fill = UiFactory::Fill("Fill", bar->transform(), kAccent);
    auto* fillImage = fill->GetComponent<Image>();
    fillImage->type = ImageType::Filled;
    // Starts empty to agree with the "0%" label until LoadingBar first updates them.
    fillImage->fillAmount = 0;
    auto* percent =
        UiFactory::Label("Percent", canvas->transform(), "0%", {0.5f, 0.66f}, {0, 0}, {200, 40}, 24);
    // Sits on the same object as Loading, so the bar's logic and the progress it reads share one
    // lifetime.
    auto* barLogic = root->AddComponent<LoadingBar>();
    barLogic->loading = loading;
    barLogic->fill = fillImage;
    barLogic->percent = percent;
  });
}

}  // namespace ls
