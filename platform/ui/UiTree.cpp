// Walking the interface trees in drawing order.
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace ls {
namespace {

// Flattens the active interface into a list of nodes that drawing and hit-testing can share.
// Collect settles the layouts, then Walk descends from each root canvas, passing the rectangle,
// clip, alpha and group flags down by value so that siblings never affect one another. A node is
// pushed before its children, which is what gives the list its drawing order.
void Walk(GameObject* go, Canvas* canvas, const Rect& parentRect, Rect clip, float alpha, bool blocks,
          bool inter, std::vector<UiNode>& out) {
  // Returning here drops the whole subtree, so children of an inactive or dying object get no node
  // either.
  if (!go->activeSelf() || go->destroyRequested()) return;
  Rect rect = parentRect;
  // The canvas's own object keeps the full canvas rectangle; other objects without a RectTransform
  // take over their parent's.
  if (auto* rt = go->GetComponent<RectTransform>(); rt && go->GetComponent<Canvas>() != canvas) {
    Transform* parent = go->transform()->parent();
    bool onCanvas = parent && parent->gameObject() == canvas->gameObject();
    rect = rt->ComputeRect(onCanvas ? canvas->ChildFrame(parentRect, rt->anchorMin == rt->anchorMax)
                                    : parentRect);
  }
  // Alpha multiplies down the tree: a 0.5 group inside a 0.5 group gives 0.25. The two flags can
  // only turn off, so an inner group cannot undo an outer one.
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
    alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    blocks = blocks && g->blocksRaycasts;
    inter = inter && g->interactable;
  }
  out.push_back({go, canvas, rect, clip, alpha, blocks, inter});
  // Narrowed after the push, so a scroll view clips its children but not itself.
  if (auto* s = go->GetComponent<ScrollRect>(); s && s->enabled()) clip = clip.Intersect(rect);
  for (Transform* child : go->transform()->children())
    Walk(child->gameObject(), canvas, rect, clip, alpha, blocks, inter, out);
}

}  // namespace

std::vector<Canvas*> UiTree::CanvasesInOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
  // A stable sort keeps canvases of equal sortingOrder in the order they were found.
  std::stable_sort(roots.begin(), roots.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

std::vector<UiNode> UiTree::Collect() {
  // Nodes store copies of the rectangles, so layout and scroll clamping must come before the walk.
  LayoutGroup::RebuildAll();
  for (ScrollRect* s : FindObjectsOfType<ScrollRect>()) s->Clamp();
  std::vector<UiNode> out;
  for (Canvas* c : CanvasesInOrder()) {
    Vec2 size = c->size();
    Rect full{0, 0, size.x, size.y};
    Walk(c->gameObject(), c, full, full, 1, true, true, out);
  }
  return out;
}

// The check starts at the object itself and climbs to the top of the hierarchy; disabled groups
// have no say.
bool UiTree::GroupsAllowInteraction(const GameObject* object) {
  for (const Transform* t = object->transform(); t; t = t->parent())
    if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
      return false;
  return true;
}

// Built from the leaf upwards by putting each parent's name in front; null gives "(none)".
std::string UiTree::PathOf(const GameObject* object) {
  if (!object) return "(none)";
  std::string path = object->name;
  for (const Transform* t = object->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

}  // namespace ls
