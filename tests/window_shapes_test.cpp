// Every screen and popup at the window shapes players use, from 4:3 to 21:9: each widget that can be
// used lies wholly inside the window, and no two that the player can reach overlap.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "missions/LevelsManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widgets.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

class WindowShapesTest : public GameFixture {
 protected:
  void TearDown() override {
    Display::SetSize({1280, 720});
    Input::SetTouchActive(false);
    GameFixture::TearDown();
  }
  void Screen(const std::string& scene) {
    engine->LoadScene(scene);
    Seconds(1.2);  // maps and panels slide into place
    ASSERT_EQ(engine->activeSceneName(), scene);
  }
};

// The widgets a player can use now: active, enabled and interactable, not scrolled out of sight.
struct Usable {
  GameObject* object;
  Rect rect;  // canvas pixels; what scroll views leave visible of a widget in a list
  Component* widget;
};

std::vector<Usable> UsableWidgets() {
  std::vector<Usable> out;
  for (const UiNode& n : UiTree::Collect()) {
    if (!n.interactable || n.alpha <= 0.01f) continue;
    Component* w = nullptr;
    if (auto* b = n.object->GetComponent<Button>(); b && b->CanClick()) w = b;
    if (auto* s = n.object->GetComponent<Slider>(); s && s->CanInteract()) w = s;
    if (auto* f = n.object->GetComponent<InputField>(); f && f->CanInteract()) w = f;
    if (!w) continue;
    // Only scroll views clip on purpose; the canvas's own edge must not cut anything off.
    Vec2 canvas = n.canvas ? n.canvas->size() : Canvas::DefaultSize();
    bool scrolled = n.clip.x > 0 || n.clip.y > 0 || n.clip.w < canvas.x || n.clip.h < canvas.y;
    Rect visible = scrolled ? n.rect.Intersect(n.clip) : n.rect;
    if (visible.w <= 0 || visible.h <= 0) continue;
    out.push_back({n.object, visible, w});
  }
  return out;
}

// Problems with the layout as it stands, one line each.
std::vector<std::string> LayoutProblems() {
  std::vector<std::string> problems;
  std::vector<Usable> widgets = UsableWidgets();
  Vec2 canvas = Canvas::DefaultSize();
  const float eps = 0.5f;
  std::vector<Usable> reachable;
  for (const Usable& u : widgets) {
    const Rect& r = u.rect;
    if (r.x < -eps || r.y < -eps || r.x + r.w > canvas.x + eps || r.y + r.h > canvas.y + eps)
      problems.push_back(UiTree::PathOf(u.object) + " lies partly outside the window");
    // What the pointer reaches at its centre: the widgets under a popup's dim are out of reach.
    if (UiEvents::HandlerFor(UiEvents::Raycast(r.center())) == u.widget) reachable.push_back(u);
  }
  for (size_t i = 0; i < reachable.size(); ++i)
    for (size_t j = i + 1; j < reachable.size(); ++j) {
      Rect o = reachable[i].rect.Intersect(reachable[j].rect);
      if (o.w > 1 && o.h > 1)
        problems.push_back(UiTree::PathOf(reachable[i].object) + " overlaps " +
                           UiTree::PathOf(reachable[j].object));
    }
  return problems;
}

TEST_F(WindowShapesTest, EveryScreenAndPopupFitsFrom4By3To21By9) {
  Enter("Splash");
  Seconds(3.2);
  ASSERT_EQ(engine->activeSceneName(), "MainMenu");
  struct State {
    const char* name;
    const char* scene;
    std::function<void()> open;  // from the scene as it was entered
  };
  auto popup = [](const char* name) { return [name] { Instantiate(name); }; };
  const std::vector<State> states = {
      {"main menu", "MainMenu", [] {}},
      {"daily reward", "MainMenu", [this] { Press("Canvas/DailyRewardButton"); }},
      {"settings popup", "MainMenu", popup("SettingsPopup")},
      {"settings page", "MainMenu", popup("SettingsPage")},
      {"settings page, keys", "MainMenu",
       [this] {
         Instantiate("SettingsPage");
         Frames(1);
         Press("SettingsPage/Panel/KeysTabButton");
       }},
      {"leave the range?", "MainMenu", popup("LeaveRangePopup")},
      {"store popup", "MainMenu", popup("StorePopup")},
      {"exchange popup", "MainMenu", popup("ExchangePopup")},
      {"exit popup", "MainMenu", popup("ExitPopup")},
      {"energy popup", "MainMenu", popup("EnergyPopup")},
      {"timed reward popup", "MainMenu", popup("TimedRewardPopup")},
      {"arsenal", "WeaponScreen", [] {}},
      {"arsenal upgrades", "WeaponScreen", [this] { Press("Canvas/BottomMenu/UpgradeButton"); }},
      {"arsenal weapon list", "WeaponScreen", [this] { Press("Canvas/BottomMenu/WeaponsButton"); }},
      {"arsenal characters", "WeaponScreen", [this] { Press("Canvas/BottomMenu/CharactersButton"); }},
      {"mission screen", "MissionScreen", [] {}},
      {"mission screen, a mode open on a locked mission", "MissionScreen",
       [this] {
         Press("Canvas/MapLayer/Map_Portside/Mode0");
         Press("Canvas/Modes/Mode0/Level2");
       }},
      {"damage tips", "MissionScreen", popup("DamageAlertPopup")},
      {"weapon store", "WeaponScreen_New", [] {}},
      {"weapon store skins", "WeaponScreen_New", [this] { Press("Canvas/BottomMenuPanel/WeaponsButton"); }},
      {"weapon store characters", "WeaponScreen_New",
       [this] { Press("Canvas/BottomMenuPanel/CharactersButton"); }},
      {"loadout", "Loadout", [] {}},
      {"loadout customization", "Loadout", [this] { Press("Canvas/WeaponsWindow/CustomizeButton"); }},
      {"mission briefing", "PortsideDocks", [] {}},
      {"mission play, touch controls shown", "PortsideDocks",
       [this] {
         Press("Canvas/Briefing/Card/StartButton");
         Input::SetTouchActive(true);
         Frames(1);
       }},
      {"mission pause popup", "PortsideDocks", popup("PopupPause")},
      {"mission complete popup", "PortsideDocks", popup("PopupLevelComplete")},
      {"mission failed popup", "PortsideDocks", popup("PopupLevelFail")},
  };
  const Vec2 sizes[] = {{800, 600}, {1280, 800}, {1280, 720}, {1920, 1080}, {2560, 1080}};
  for (const State& s : states) {
    SCOPED_TRACE(s.name);
    for (Vec2 size : sizes) {
      SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
      Display::SetSize({1280, 720});
      Screen(s.scene);
      if (::testing::Test::HasFatalFailure()) return;
      s.open();
      Display::SetSize(size);
      Frames(2);
      for (const std::string& p : LayoutProblems()) ADD_FAILURE() << p;
      // A state with nothing to use would check nothing.
      EXPECT_FALSE(UsableWidgets().empty());
    }
  }
}

TEST_F(WindowShapesTest, TheBriefingsTargetPictureStaysInItsFrame) {
  Enter("PortsideDocks");
  for (Vec2 size : {Vec2(800, 600), Vec2(1280, 720), Vec2(1600, 600), Vec2(700, 1000), Vec2(2560, 1080)}) {
    SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
    Display::SetSize(size);
    Frames(1);
    GameObject* frame = At("Canvas/Briefing/TargetFrame");
    GameObject* cam = At("TargetCam");
    ASSERT_TRUE(frame && cam);
    // Where the frame lies in window pixels, against where the camera draws.
    Rect r{};
    for (const UiNode& n : UiTree::Collect())
      if (n.object == frame)
        r = {n.rect.x * n.canvas->scaleFactor(), n.rect.y * n.canvas->scaleFactor(),
             n.rect.w * n.canvas->scaleFactor(), n.rect.h * n.canvas->scaleFactor()};
    ASSERT_GT(r.w, 0);
    Vec4 v = cam->GetComponent<Camera>()->viewport;
    EXPECT_NEAR(v.x * size.x, r.x, 1);
    EXPECT_NEAR((1 - v.y - v.w) * size.y, r.y, 1);
    EXPECT_NEAR(v.z * size.x, r.w, 1);
    EXPECT_NEAR(v.w * size.y, r.h, 1);
  }
}

}  // namespace
}  // namespace ls::testing
