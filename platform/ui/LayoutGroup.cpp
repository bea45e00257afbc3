// Shared layout work: gathering children, fitting the content, rebuild order.
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace ls {

// Gives children their rectangles through a cycle shared by the layouts: RebuildAll orders them by
// depth, Rebuild gathers the children and measures the inner space, and the subclass's Arrange
// places them and returns the space used. Place pins anchors and pivot to the top left, so a
// position is a plain offset from the parent's corner. Rebuild then shifts the children by the
// padding and, when asked to fit, resizes its own object and may arrange again.
void LayoutGroup::Place(RectTransform* child, Vec2 pos, Vec2 size) {
  child->anchorMin = child->anchorMax = {0, 0};
  child->pivot = {0, 0};
  child->anchoredPosition = pos;
  child->sizeDelta = size;
}

Vec2 LayoutGroup::AlignOffset(Vec2 avail, Vec2 used) const {
  // Reads the alignment as a 3 by 3 grid, row by row: value 5 gives column 2 and row 1, so fx = 1
  // and fy = 0.5. Content larger than the space gets offset 0 and overflows to the right or
  // bottom.
  int a = static_cast<int>(childAlignment);
  float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  return {std::max(0.0f, avail.x - used.x) * fx, std::max(0.0f, avail.y - used.y) * fy};
}

Vec2 LayoutGroup::ArrangeLine(Vec2 inner, const std::vector<RectTransform*>& children, int axis,
                              float spacing, bool fillAcross) const {
  const int across = 1 - axis;
  Vec2 used{0, 0};
  // The first pass only measures, because the start along the line depends on the total: widths 50
  // and 70 with spacing 10 use 130.
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 s = children[i]->sizeDelta;
    if (fillAcross) s[across] = inner[across];
    used[axis] += s[axis] + (i > 0 ? spacing : 0);
    used[across] = std::max(used[across], s[across]);
  }
  float along = AlignOffset(inner, used)[axis];
  for (RectTransform* c : children) {
    Vec2 s = c->sizeDelta;
    if (fillAcross) s[across] = inner[across];
    Vec2 block = used;
    // Swaps in the child's own extent, so a small child is aligned by itself and not by the
    // largest one.
    block[across] = s[across];
    Vec2 pos{0, 0};
    pos[axis] = along;
    pos[across] = AlignOffset(inner, block)[across];
    Place(c, pos, s);
    along += s[axis] + spacing;
  }
  return used;
}

void LayoutGroup::Rebuild() {
  auto* own = gameObject()->GetComponent<RectTransform>();
  if (!own) return;
  std::vector<RectTransform*> children;
  for (Transform* t : gameObject()->transform()->children()) {
    GameObject* go = t->gameObject();
    // Skipped children leave no gap, as Arrange never sees them.
    if (!go->activeSelf() || go->destroyRequested()) continue;
    if (auto* rt = go->GetComponent<RectTransform>()) children.push_back(rt);
  }
  Rect r = own->WorldRect();
  Vec2 inner{std::max(0.0f, r.w - padding.left - padding.right),
             std::max(0.0f, r.h - padding.top - padding.bottom)};
  contentSize_ = Arrange(inner, children);
  // Place overwrites positions, so this shift has to follow each Arrange exactly once.
  for (RectTransform* c : children) c->anchoredPosition += Vec2(padding.left, padding.top);

  if (!fitContentWidth && !fitContentHeight) return;
  Vec2 want = contentSize_ + Vec2(padding.left + padding.right, padding.top + padding.bottom);
  // The span the anchors already give, so sizeDelta adds only the rest.
  const Transform* parent = gameObject()->transform()->parent();
  RectTransform* prt = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
  Rect pr = prt ? prt->WorldRect() : Rect{0, 0, 1280, 720};
  // With anchors from 0 to 1 in a parent 400 wide the span is 400, so a wanted width of 300 makes
  // sizeDelta.x -100.
  Vec2 span = (own->anchorMax - own->anchorMin) * Vec2(pr.w, pr.h);
  if (fitContentWidth) own->sizeDelta.x = want.x - span.x;
  if (fitContentHeight) own->sizeDelta.y = want.y - span.y;
  // A fitted size moves the rectangle; place the children again against it.
  if (fitContentWidth || fitContentHeight) {
    Rect r2 = own->WorldRect();
    if (r2.w != r.w || r2.h != r.h) {
      inner = {std::max(0.0f, r2.w - padding.left - padding.right),
               std::max(0.0f, r2.h - padding.top - padding.bottom)};
      contentSize_ = Arrange(inner, children);
      for (RectTransform* c : children) c->anchoredPosition += Vec2(padding.left, padding.top);
    }
  }
}

void LayoutGroup::RebuildAll() {
  auto layouts = FindObjectsOfType<LayoutGroup>();
  std::vector<std::pair<int, LayoutGroup*>> byDepth;
  for (LayoutGroup* l : layouts) {
    if (!l->enabled()) continue;
    int depth = 0;
    for (const Transform* t = l->gameObject()->transform(); t->parent(); t = t->parent()) ++depth;
    byDepth.emplace_back(depth, l);
  }
  // Deeper layouts come first; the stable sort keeps equal depths in the order they were found.
  std::stable_sort(byDepth.begin(), byDepth.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (auto& [d, l] : byDepth) l->Rebuild();
}

}  // namespace ls
