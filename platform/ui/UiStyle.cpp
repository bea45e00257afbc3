// Building blocks of the game's look.
#include "platform/ui/UiStyle.h"

#include "platform/engine/Runtime.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Widgets.h"

namespace ls {

// Reset runs before the assignments because it would otherwise overwrite the values chosen here.
void UiStyle::ApplySceneLook() {
  RenderSettings::Reset();
  RenderSettings::skyTopColor = {kSkyTop.x, kSkyTop.y, kSkyTop.z};
  RenderSettings::skyHorizonColor = {kSkyHorizon.x, kSkyHorizon.y, kSkyHorizon.z};
  RenderSettings::fog = false;
  RenderSettings::ambientColor = {0.5f, 0.52f, 0.58f};
}

GameObject* UiStyle::Backdrop(Transform* canvas, float strength) {
  GameObject* go = GameObject::Create("Backdrop", canvas);
  go->layer = 5;
  go->AddComponent<RectTransform>()->SetStretch();
  auto* img = go->AddComponent<Image>();
  // The renderer scales this alpha by a shade that is zero near the middle and at most 0.85 in the
  // corners, so a strength of 0.5 darkens them by 0.425.
  img->type = ImageType::Vignette;
  img->color = {0, 0, 0, strength};
  img->raycastTarget = false;
  return go;
}

Text* UiStyle::Title(Transform* parent, const std::string& text, Vec2 anchor, Vec2 position) {
  Text* t = Label(parent, "Title", text, anchor, position, {1100, 110}, kTitleSize, kAccent);
  t->bold = true;
  t->shadow = true;
  return t;
}

Text* UiStyle::Label(Transform* parent, const std::string& name, const std::string& text, Vec2 anchor,
                     Vec2 position, Vec2 size, float fontSize, Color color) {
  GameObject* go = GameObject::Create(name, parent);
  go->layer = 5;
  go->AddComponent<RectTransform>()->SetAnchor(anchor, position, size);
  auto* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

// The child must keep the name "Text" and sit directly under the button: StyleButton finds it by
// that name, and the renderer looks for a Button on the label's parent to fade it when disabled.
Button* UiStyle::MakeButton(const std::string& name, Transform* parent, const std::string& label, Vec2 anchor,
                            Vec2 position, Vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->layer = 5;
  go->AddComponent<RectTransform>()->SetAnchor(anchor, position, size);
  go->AddComponent<Image>();
  auto* b = go->AddComponent<Button>();
  GameObject* textGo = GameObject::Create("Text", go->transform());
  textGo->layer = 5;
  textGo->AddComponent<RectTransform>()->SetStretch();
  textGo->AddComponent<Text>()->text = label;
  StyleButton(b);
  return b;
}

// Restyles an existing button in place; a missing Image or "Text" child is skipped, while the
// state tints are still set.
void UiStyle::StyleButton(Button* b) {
  if (Image* img = b->GetComponent<Image>()) {
    img->color = kButton;
    img->cornerRadius = kButtonRadius;
    img->borderWidth = 2;
    img->borderColor = {kAccent.x, kAccent.y, kAccent.z, 0.85f};
  }
  // These tints multiply the image colour, so white leaves kButton unchanged and hover's 1.45
  // lifts a red of 0.2 to 0.29. The border is drawn untinted.
  b->normalColor = {1, 1, 1, 1};
  b->hoverColor = {1.45f, 1.4f, 1.3f, 1};
  b->pressedColor = {0.75f, 0.75f, 0.78f, 1};
  b->disabledColor = {0.6f, 0.6f, 0.6f, 0.55f};
  if (Transform* t = b->gameObject()->transform()->Find("Text"))
    if (Text* label = t->gameObject()->GetComponent<Text>()) {
      label->fontSize = kBodySize + 4;
      label->bold = true;
      label->color = kText;
    }
}

}  // namespace ls
