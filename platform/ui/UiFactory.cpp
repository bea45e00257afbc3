// Interface tree builders.
#include "platform/ui/UiFactory.h"

namespace ls {

// Builds interface objects in code and returns them for the caller to place or wire up. Each one
// gets layer 5 and a RectTransform before its visual components. Canvas makes a parentless root,
// Panel, Label and MakeButton build on Node, and Fill stretches over its parent.
GameObject* UiFactory::Canvas(const std::string& name, int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  go->layer = 5;
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetStretch();
  // Qualified because plain Canvas means this method inside the class.
  go->AddComponent<ls::Canvas>()->sortingOrder = sortingOrder;
  return go;
}

GameObject* UiFactory::Node(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position,
                            Vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->layer = 5;
  go->AddComponent<RectTransform>()->SetAnchor(anchor, position, size);
  return go;
}

GameObject* UiFactory::Panel(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position,
                             Vec2 size, Color color) {
  GameObject* go = Node(name, parent, anchor, position, size);
  go->AddComponent<Image>()->color = color;
  return go;
}

GameObject* UiFactory::Fill(const std::string& name, Transform* parent, Color color) {
  // Does not use Node, since a stretched rectangle needs no anchor, position or size.
  GameObject* go = GameObject::Create(name, parent);
  go->layer = 5;
  go->AddComponent<RectTransform>()->SetStretch();
  go->AddComponent<Image>()->color = color;
  return go;
}

Text* UiFactory::Label(const std::string& name, Transform* parent, const std::string& text, Vec2 anchor,
                       Vec2 position, Vec2 size, float fontSize, Color color) {
  GameObject* go = Node(name, parent, anchor, position, size);
  auto* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

Button* UiFactory::MakeButton(const std::string& name, Transform* parent, const std::string& label,
                              Vec2 anchor, Vec2 position, Vec2 size, Color color) {
  GameObject* go = Node(name, parent, anchor, position, size);
  go->AddComponent<Image>()->color = color;
  auto* b = go->AddComponent<Button>();
  GameObject* textGo = GameObject::Create("Text", go->transform());
  textGo->layer = 5;
  // Stretched, so the label follows the button's size.
  textGo->AddComponent<RectTransform>()->SetStretch();
  // Text leaves raycastTarget false, so hit tests pass over the label to what lies below.
  auto* t = textGo->AddComponent<Text>();
  t->text = label;
  t->fontSize = 26;
  t->bold = true;
  // Returns the component, not the object, so the caller can attach its click handling directly.
  return b;
}

}  // namespace ls
