// The standard touch controls panel.
#include "platform/ui/TouchControls.h"

#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/TouchButton.h"
#include "platform/ui/Widgets.h"

namespace ls {

// Builds a panel of round on-screen buttons and shows them only while touch is in use. Create
// makes the panel and hangs each button directly under it. Update then compares each direct child
// with Input::touchActive() every frame and switches those that differ, which takes their labels
// along.
void TouchControls::Update() {
  // The panel's children follow; the panel object itself stays active so this keeps running.
  bool show = Input::touchActive();
  for (Transform* t : gameObject()->transform()->children())
    if (t->gameObject()->activeSelf() != show) t->gameObject()->SetActive(show);
}

GameObject* TouchControls::Create(Transform* canvas) {
  GameObject* panel = GameObject::Create("TouchControls", canvas);
  panel->layer = 5;
  panel->AddComponent<RectTransform>()->SetStretch();
  panel->AddComponent<TouchControls>();
  struct Plan {
    const char* name;
    Vec2 anchor;
    Vec2 pos;
    float size;
  };
  // Anchors run from 0 at the left and top to 1 at the right and bottom. Fire's (-130, -150)
  // therefore goes left and up from the bottom-right corner.
  const Plan plans[] = {
      {"Fire", {1, 1}, {-130, -150}, 150},   {"Zoom", {1, 1}, {-300, -90}, 110},
      {"Reload", {1, 1}, {-110, -330}, 100}, {"Pause", {1, 0}, {-70, 60}, 80},
      {"Back", {0, 0}, {70, 60}, 80},        {"Submit", {0.5f, 1}, {0, -70}, 90},
  };
  for (const Plan& s : plans) {
    GameObject* go = GameObject::Create(std::string(s.name) + "Touch", panel->transform());
    go->layer = 5;
    go->AddComponent<RectTransform>()->SetAnchor(s.anchor, s.pos, {s.size, s.size});
    auto* img = go->AddComponent<Image>();
    img->sprite = "circle";
    img->color = {1, 1, 1, 0.28f};
    go->AddComponent<TouchButton>()->button = s.name;
    GameObject* label = GameObject::Create("Text", go->transform());
    label->AddComponent<RectTransform>()->SetStretch();
    auto* t = label->AddComponent<Text>();
    t->text = s.name;
    // Fire (150) and Zoom (110) get 24; Reload at exactly 100 and the smaller ones get 18.
    t->fontSize = s.size > 100 ? 24 : 18;
    t->bold = true;
    // Starting in the right state avoids a wrong first frame before Update runs.
    go->SetActive(Input::touchActive());
  }
  return panel;
}

}  // namespace ls
