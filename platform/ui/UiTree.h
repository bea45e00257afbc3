// The interface in drawing order: every active widget object of every canvas, lowest canvas first,
// parents before children, earlier siblings before later ones. Hit-testing reads it backwards.
#pragma once

#include <vector>

#include "platform/ui/RectTransform.h"

namespace ls {

class GameObject;
class Canvas;

struct UiNode {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;  // the root canvas it belongs to
  Rect rect;                 // canvas pixels
  Rect clip;                 // what scroll views above it leave visible
  float alpha = 1;           // product of the canvas groups above it
  bool blocksRaycasts = true;
  bool interactable = true;  // no canvas group above it forbids interaction
};

class UiTree {
 public:
  // Lays out every layout group first, so the rectangles are current.
  static std::vector<UiNode> Collect();
  // Active root canvases from the bottom up: by sortingOrder, then in creation order.
  static std::vector<Canvas*> CanvasesInOrder();
  // True when no canvas group between `object` and its canvas forbids interaction.
  static bool GroupsAllowInteraction(const GameObject* object);
  // "Root/Child/Leaf", for messages.
  static std::string PathOf(const GameObject* object);
};

}  // namespace ls
