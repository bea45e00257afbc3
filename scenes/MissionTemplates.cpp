// The templates a mission scene instantiates while it plays.
#include "scenes/MissionTemplates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "play/BulletScript.h"
#include "play/GameManager.h"
#include "play/MissionControls.h"
#include "play/PopupGameplay.h"
#include "play/ShootBullet.h"
#include "scenes/MissionUi.h"
#include "scenes/SceneryBlocks.h"

namespace ls {

namespace {

// A solid of revolution about +z from (radius, z) pairs, nose last, with a closed base.
std::shared_ptr<Mesh> Lathe(const std::vector<Vec2>& profile, int segments, const char* name) {
  // Each profile point becomes one ring of segments + 1 vertices. The last repeats the first at
  // the same place, so u can run from 0 to 1 without wrapping back across the final strip.
  auto m = std::make_shared<Mesh>();
  m->name = name;
  const float tau = 6.2831853f;
  for (size_t i = 0; i < profile.size(); ++i)
    for (int j = 0; j <= segments; ++j) {
      float a = tau * static_cast<float>(j) / static_cast<float>(segments);
      m->positions.push_back({profile[i].x * std::cos(a), profile[i].x * std::sin(a), profile[i].y});
      // The division by profile.size() - 1 means a profile needs at least two points; with one, v
      // would be 0 / 0.
      m->uvs.push_back({static_cast<float>(j) / static_cast<float>(segments),
                        static_cast<float>(i) / static_cast<float>(profile.size() - 1)});
    }
  // Vertices lie ring after ring, so the stride is segments + 1, not segments. With 12 segments
  // at(2, 5) is 2 * 13 + 5 = 31. Both the order of the pushes above and the winding below depend
  // on this.
  auto at = [&](size_t i, int j) { return static_cast<uint32_t>(i * (segments + 1) + j); };
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    for (int j = 0; j < segments; ++j)
      m->indices.insert(m->indices.end(),
                        {at(i, j), at(i, j + 1), at(i + 1, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
  // The flat base, facing back.
  uint32_t centre = static_cast<uint32_t>(m->positions.size());
  // The centre's index was read before this push, so it names the vertex being added here. It
  // comes after all the rings and leaves the at() numbering undisturbed.
  m->positions.push_back({0, 0, profile.front().y});
  m->uvs.push_back({0.5f, 0});
  // The ring's vertices are taken in falling order, j + 1 before j, which turns these triangles
  // towards -z while the side's triangles face outwards.
  for (int j = 0; j < segments; ++j) m->indices.insert(m->indices.end(), {centre, at(0, j + 1), at(0, j)});
  m->RecalculateNormals();
  return m;
}

std::shared_ptr<Mesh> BulletMesh() {
  // Boat tail, shank, then a tangent ogive to a small flat point; metres at twice the real size.
  std::vector<Vec2> profile = {{0.0062f, -0.032f}, {0.0078f, -0.022f}, {0.0078f, 0.0f}};
  // The curve starts at k = 1 because k = 0 would give {0.0078, 0} again, the shank's last point,
  // and so a strip of zero-area triangles.
  for (int k = 1; k <= 6; ++k) {
    float t = static_cast<float>(k) / 6;
    // The power term rounds the nose and the second term keeps the tip from closing to a point. At
    // k = 3, t is 0.5 and the radius about 0.0053 + 0.00025 = 0.0056 at z = 0.016; at k = 6 only
    // 0.0005 is left at z = 0.032.
    profile.push_back({0.0078f * std::pow(1 - t, 0.55f) + 0.0005f * t, 0.032f * t});
  }
  return Lathe(profile, 12, "Bullet");
}

std::shared_ptr<Mesh> TrailMesh() {
  // A long thin cone that fades to nothing three metres back.
  auto m = Lathe({{0.0001f, -3.0f}, {0.0025f, -0.6f}, {0.0035f, -0.04f}}, 6, "Trail");
  // One colour for each position, so this has to follow Lathe, which also adds the base centre.
  // Alpha follows z: -3 gives 0, -0.6 gives 0.8 and -0.04 gives about 0.99.
  for (const Vec3& p : m->positions) m->colors.push_back({1, 1, 1, std::clamp(1 + p.z / 3.0f, 0.0f, 1.0f)});
  return m;
}

using Ui = MissionUi;

// A popup's frame: a dark full-screen veil and a centred panel with a heading.
GameObject* PopupFrame(const std::string& name, const std::string& heading, Color headingColor,
                       PopupGameplay::Popup kind, PopupGameplay*& out) {
  // The caller gets two things back: the panel to fill, as the return value, and through `out` the
  // component on the root. Builders return that component's gameObject(), since the panel alone
  // would lack the veil and the focus scope.
  GameObject* root = UiFactory::Canvas(name, 50);
  out = root->AddComponent<PopupGameplay>();
  out->popup = kind;
  root->AddComponent<FocusScope>();  // keys and back stay in the popup while it is open
  UiFactory::Fill("Veil", root->transform(), {0, 0, 0, 0.55f});
  GameObject* panel = UiFactory::Panel(
      "Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {640, 560},
      {UiStyle::kPanel.x, UiStyle::kPanel.y, UiStyle::kPanel.z, 1});  // solid: nothing reads through
  if (auto* img = panel->GetComponent<Image>()) {
    img->cornerRadius = 18;
    img->borderWidth = 2;
    img->borderColor = headingColor;
  }
  Text* h = Ui::Line(panel->transform(), "Heading", heading, {0.5f, 0}, {0, 50}, {600, 60},
                     UiStyle::kHeadingSize, headingColor);
  h->bold = true;
  return panel;
}

// Where the focus starts in a popup and what back presses there.
void Keys(GameObject* panel, Button* initial, Button* cancel) {
  // The scope is looked up on the panel's direct parent, where PopupFrame puts it. A panel nested
  // deeper would not find it, and one without a parent must not be passed in.
  if (auto* scope = panel->transform()->parent()->gameObject()->GetComponent<FocusScope>()) {
    scope->initial = initial;
    scope->cancelButton = cancel;
  }
}

Button* PopupButton(Transform* panel, const std::string& name, const std::string& label, Vec2 pos,
                    Vec2 size = {260, 64}) {
  // Positions are offsets from the panel's top centre, with y growing downwards. Two buttons of
  // the default width at x = -140 and 140 stand 280 apart, leaving a gap of 20.
  return UiStyle::MakeButton(name, panel, label, {0.5f, 0}, pos, size);
}

}  // namespace

void MissionTemplates::Register() {
  // The popup builders ignore the parent they are given, as each makes a canvas of its own.
  Templates::Register("PopupPause", [](Transform*) {
    PopupGameplay* p = nullptr;
    GameObject* panel = PopupFrame("PopupPause", "Paused", UiStyle::kAccent, PopupGameplay::Popup::Pause, p);
    p->txtPauseTarget =
        Ui::Line(panel->transform(), "Target", "", {0.5f, 0}, {0, 110}, {600, 36}, UiStyle::kBodySize);
    p->txtPauseDetail = Ui::Line(panel->transform(), "Detail", "", {0.5f, 0}, {0, 150}, {600, 36},
                                 UiStyle::kSmallSize, UiStyle::kMuted);
    // With no game manager both lines stay blank. The counter is read once, while the popup is
    // being built, and is not refreshed here.
    if (GameManager* g = GameManager::Instance.get()) {
      p->txtPauseTarget->text = "Targets down: " + g->CounterText();
      p->txtPauseDetail->text = "Take your time. The city keeps moving slowly.";
    }
    // The callbacks run long after this builder has returned, so they copy the handle; capturing a
    // local by reference would dangle. Each one tests it before calling.
    Handle<PopupGameplay> h = p;
    Button* resume = Ui::Bind(PopupButton(panel->transform(), "ResumeButton", "Resume", {0, 220}), [h] {
      if (h) h->BtnResume();
    });
    // Resume is both the first focus and the cancel button, so back returns to the game instead of
    // leaving the mission.
    Keys(panel, resume, resume);
    Ui::Bind(PopupButton(panel->transform(), "ReplayButton", "Restart", {-140, 300}), [h] {
      if (h) h->BtnReplay();
    });
    Ui::Bind(PopupButton(panel->transform(), "HomeButton", "Home", {140, 300}), [h] {
      if (h) h->BtnMainMenu();
    });
    // The button is made without a caption. Its "Text" child is handed to the popup as
    // txtBulletCam, so the wording can be set from there.
    Button* cam = Ui::Bind(PopupButton(panel->transform(), "BulletCamButton", "", {0, 380}, {560, 56}), [h] {
      if (h) h->BtnBulletCam();
    });
    if (Transform* t = cam->transform()->Find("Text"))
      p->txtBulletCam = t->gameObject()->GetComponent<Text>();
    // The keys as the player has bound them, beside the panel.
    GameObject* keys =
        UiFactory::Panel("Keys", p->transform(), {1, 0.5f}, {-166, 0}, {300, 560}, UiStyle::kPanel);
    if (auto* img = keys->GetComponent<Image>()) {
      img->cornerRadius = 18;
      // The legend is only for reading, so it must not catch clicks.
      img->raycastTarget = false;
    }
    Ui::Line(keys->transform(), "Heading", "Keys", {0.5f, 0}, {0, 40}, {280, 40}, UiStyle::kBodySize,
             UiStyle::kAccent)
        ->bold = true;
    Ui::Line(keys->transform(), "Text", MissionControls::KeyLegend(), {0.5f, 0}, {0, 300}, {276, 460},
             UiStyle::kSmallSize - 1, UiStyle::kText, TextAnchor::UpperLeft);
    // The legend hangs on the root, not on the panel, so it is placed against the screen's edge
    // and still goes away with the popup.
    return p->gameObject();
  });
  Templates::Register("PopupLevelComplete", [](Transform*) {
    PopupGameplay* p = nullptr;
    GameObject* panel = PopupFrame("PopupLevelComplete", "Mission complete", UiStyle::kAccent,
                                   PopupGameplay::Popup::LevelUp, p);
    const char* rows[4][2] = {{"MissionScore", "Targets"},
                              {"HeadshotScore", "Mission reward"},
                              {"BodyScore", "Clean shots"},
                              {"TotalScore", "Total coins"}};
    // The sharpshooter bonus sits above the total it goes into, so the column adds up as read.
    Text* values[4];
    for (int i = 0; i < 4; ++i) {
      // The last row skips a slot: y runs 110, 150, 190, then 270. The bonus row below fills the
      // free place at 230, so moving any row means changing both.
      float y = 110 + (i == 3 ? 4 : i) * 40.0f;
      Ui::Line(panel->transform(), std::string(rows[i][0]) + "Label", rows[i][1], {0.5f, 0}, {-120, y},
               {300, 36}, UiStyle::kBodySize, UiStyle::kMuted, TextAnchor::MiddleLeft);
      values[i] =
          Ui::Line(panel->transform(), rows[i][0], "0", {0.5f, 0}, {170, y}, {180, 36}, UiStyle::kBodySize,
                   i == 3 ? UiStyle::kAccent : UiStyle::kText, TextAnchor::MiddleRight);
    }
    Ui::Line(panel->transform(), "BonusLabel", "Sharpshooter bonus", {0.5f, 0}, {-120, 230}, {300, 36},
             UiStyle::kBodySize, UiStyle::kMuted, TextAnchor::MiddleLeft);
    Text* bonus = Ui::Line(panel->transform(), "Bonus", "0", {0.5f, 0}, {170, 230}, {180, 36},
                           UiStyle::kBodySize, UiStyle::kText, TextAnchor::MiddleRight);
    // The bonus is written here directly, so the score must be final before the popup is built.
    // The four other values start at "0" and are passed on as fields.
    if (GameManager* g = GameManager::Instance.get()) bonus->text = std::to_string(g->headShotScore);
    // Go by the captions when changing these: txtHeadshotScore is the "Mission reward" row and
    // txtBodyScore the "Clean shots" row, while the headshot score itself is in the bonus row.
    p->txtMissionScore = values[0];
    p->txtHeadshotScore = values[1];
    p->txtBodyScore = values[2];
    p->txtTotalScore = values[3];
    Handle<PopupGameplay> h = p;
    Button* next = Ui::Bind(PopupButton(panel->transform(), "NextButton", "Next", {-140, 330}), [h] {
      if (h) h->BtnNext();
    });
    Ui::Bind(PopupButton(panel->transform(), "ReplayButton", "Replay", {140, 330}), [h] {
      if (h) h->BtnReplay();
    });
    Ui::Bind(PopupButton(panel->transform(), "WatchVideoButton", "+500 coins (video)", {-140, 410}), [h] {
      if (h) h->WatchVideo();
    });
    Button* home = Ui::Bind(PopupButton(panel->transform(), "HomeButton", "Home", {140, 410}), [h] {
      if (h) h->BtnMainMenu();
    });
    Ui::Bind(PopupButton(panel->transform(), "RateButton", "Rate", {-140, 490}, {260, 52}), [h] {
      if (h) h->BtnRate();
    });
    Ui::Bind(PopupButton(panel->transform(), "ShareButton", "Share", {140, 490}, {260, 52}), [h] {
      if (h) h->Share();
    });
    Keys(panel, next, home);  // back leaves for the menus, as Home does
    return p->gameObject();
  });
  Templates::Register("PopupLevelFail", [](Transform*) {
    PopupGameplay* p = nullptr;
    GameObject* panel =
        PopupFrame("PopupLevelFail", "Mission failed", UiStyle::kDanger, PopupGameplay::Popup::LevelFail, p);
    Ui::Line(panel->transform(), "Detail", "You were spotted and taken down.", {0.5f, 0}, {0, 130}, {600, 40},
             UiStyle::kBodySize, UiStyle::kMuted);
    Handle<PopupGameplay> h = p;
    Button* again = Ui::Bind(PopupButton(panel->transform(), "ReplayButton", "Try again", {0, 220}), [h] {
      if (h) h->BtnReplay();
    });
    Button* leave = Ui::Bind(PopupButton(panel->transform(), "HomeButton", "Home", {-140, 300}), [h] {
      if (h) h->BtnMainMenu();
    });
    Ui::Bind(PopupButton(panel->transform(), "WatchVideoButton", "+500 coins (video)", {140, 300}), [h] {
      if (h) h->WatchVideo();
    });
    Ui::Bind(PopupButton(panel->transform(), "ShareButton", "Share", {0, 380}), [h] {
      if (h) h->Share();
    });
    // Unlike the pause popup, back here goes Home, while the focus starts on trying again.
    Keys(panel, again, leave);
    return p->gameObject();
  });

  // The filmed bullet: a rifle bullet with its trail and its own follow camera.
  Templates::Register(ShootBullet::kTemplate, [](Transform* parent) {
    // This builder does use its parent. The model and the camera are siblings under the root, so
    // turning or hiding the model alone leaves the camera as it was.
    GameObject* root = GameObject::Create("BulletNew2", parent);
    auto* script = root->AddComponent<BulletScript>();
    GameObject* model = GameObject::Create("Model", root->transform());
    // Twice a real rifle bullet's size so the film reads: a copper-jacketed spitzer with a boat tail,
    // nose forward along +z, and a thin fading trail of disturbed air behind it.
    SceneryBlocks::MeshPiece(model->transform(), "Bullet", BulletMesh(), {0, 0, 0}, {0.85f, 0.5f, 0.3f, 1});
    GameObject* trail = SceneryBlocks::MeshPiece(model->transform(), "Trail", TrailMesh(), {0, 0, 0},
                                                 {0.9f, 0.92f, 1, 0.18f});
    auto* look = trail->GetComponent<MeshRenderer>();
    look->material.unlit = true;
    // The fade lies in the vertex alpha, which needs a transparent material to show.
    look->material.transparent = true;
    look->material.doubleSided = true;
    look->castShadows = false;
    GameObject* camGo = GameObject::Create("FollowCamera", root->transform());
    // Behind the bullet, slightly above and to one side: about 0.05 off the axis, well clear of
    // the trail, which is under 0.004 in radius.
    camGo->transform()->localPosition = Vec3(-0.05f, 0.012f, -0.14f);
    auto* cam = camGo->AddComponent<Camera>();
    cam->depth = 30;
    // The whole bullet lies within 0.18 of the camera, so a near plane beyond that would cut it
    // away entirely.
    cam->nearClipPlane = 0.01f;
    cam->fieldOfView = 40;
    // The camera starts switched off, so creating a bullet does not by itself change the view.
    camGo->SetActive(false);
    // The script was added before these objects existed, so it can't count on either field while
    // it is being added.
    script->bulletModel = model;
    script->bulletFollowCam = cam;
    return root;
  });
}

}  // namespace ls
