// Focus navigation and the back keys over the same widget tree the mouse uses.
#include "platform/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiEvents.h"

namespace ls {
namespace {

struct NavState {
  Handle<Component> focused;
  Handle<FocusScope> scope;   // the modal scope the focus was placed in (null: the screens)
  bool hadScope = false;      // whether `scope` was set, so a closed popup reads as a change
  unsigned modalChanges = 0;  // FocusScope::ModalChanges() when the focus was last placed
  bool ring = false;
  bool consumed = false;
  bool keysTaken = false;
  Vec2 stick{0, 0};
};

NavState& S() {
  static NavState s;
  return s;
}

// The widget component of a node that can take the focus now, or null.
Component* FocusableOf(const UiNode& n) {
  if (!n.interactable || n.alpha <= 0.01f) return nullptr;
  Rect visible = n.rect.Intersect(n.clip);
  if (visible.w <= 0 || visible.h <= 0) return nullptr;
  GameObject* go = n.object;
  if (auto* b = go->GetComponent<Button>(); b && b->enabled() && b->CanClick()) return b;
  if (auto* s = go->GetComponent<Slider>(); s && s->enabled() && s->CanInteract()) return s;
  if (auto* f = go->GetComponent<InputField>(); f && f->enabled() && f->CanInteract()) return f;
  return nullptr;
}

bool Inside(const GameObject* go, const GameObject* root) {
  for (const Transform* t = go->transform(); t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

FocusScope* ActiveScope(const UiNode& n) {
  auto* s = n.object->GetComponent<FocusScope>();
  return s && s->enabled() ? s : nullptr;
}

// Rows of widgets whose centres lie within this many canvas pixels of the row's first read as one line.
constexpr float kRowTolerance = 24;

void ReadingOrder(std::vector<UiNode>& nodes) {
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](const UiNode& a, const UiNode& b) { return a.rect.center().y < b.rect.center().y; });
  std::vector<int> row(nodes.size(), 0);
  float rowTop = nodes.empty() ? 0 : nodes.front().rect.center().y;
  int r = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    float cy = nodes[i].rect.center().y;
    if (cy - rowTop > kRowTolerance) {
      ++r;
      rowTop = cy;
    }
    row[i] = r;
  }
  std::vector<size_t> order(nodes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (row[a] != row[b]) return row[a] < row[b];
    return nodes[a].rect.center().x < nodes[b].rect.center().x;
  });
  std::vector<UiNode> sorted;
  sorted.reserve(nodes.size());
  for (size_t i : order) sorted.push_back(nodes[i]);
  nodes = std::move(sorted);
}

bool Clickable(Button* b) { return b && b->CanClick() && UiTree::GroupsAllowInteraction(b->gameObject()); }

bool RunBack(FocusScope* s) {
  if (Button* b = s->cancelButton.get(); Clickable(b)) {
    b->Click();
    return true;
  }
  if (s->onBack) {
    s->onBack();
    return true;
  }
  return false;
}

bool AnyNavigationKeyDown() {
  for (const char* key : {"Escape", "Space", "Tab", "Down", "Up", "Right", "Left", "Pad Down", "Pad Up",
                          "Pad Right", "Pad Left"})
    if (Input::GetKeyDown(key)) return true;
  return Input::GetButtonDown("Back") || Input::GetButtonDown("Submit");
}

// The screens' own scopes, topmost first.
std::vector<FocusScope*> ScreenScopes() {
  std::vector<FocusScope*> out;
  for (const UiNode& n : UiTree::Collect())
    if (FocusScope* s = ActiveScope(n); s && !s->modal) out.push_back(s);
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

FocusScope* UiNavigator::ModalScope() {
  FocusScope* top = nullptr;
  for (const UiNode& n : UiTree::Collect())
    if (FocusScope* s = ActiveScope(n); s && s->modal) top = s;
  return top;
}

std::vector<UiNode> UiNavigator::Targets() {
  FocusScope* modal = ModalScope();
  std::vector<UiNode> out;
  for (const UiNode& n : UiTree::Collect()) {
    if (!FocusableOf(n)) continue;
    if (modal && !Inside(n.object, modal->gameObject())) continue;
    out.push_back(n);
  }
  ReadingOrder(out);
  return out;
}

Component* UiNavigator::Focused() {
  NavState& st = S();
  FocusScope* modal = ModalScope();
  std::vector<UiNode> targets = Targets();
  auto focusable = [&](const Component* c) {
    return c &&
           std::any_of(targets.begin(), targets.end(), [&](const UiNode& n) { return FocusableOf(n) == c; });
  };
  bool scopeChanged =
      modal != st.scope.get() || (st.hadScope && !modal) || st.modalChanges != FocusScope::ModalChanges();
  if (scopeChanged || !focusable(st.focused.get())) {
    Component* start = nullptr;
    if (modal) {
      start = modal->initial.get();
    } else {
      for (FocusScope* s : ScreenScopes())
        if (s->initial.get()) {
          start = s->initial.get();
          break;
        }
    }
    if (!focusable(start)) start = targets.empty() ? nullptr : FocusableOf(targets.front());
    st.focused = start;
    st.scope = modal;
    st.hadScope = modal != nullptr;
    st.modalChanges = FocusScope::ModalChanges();
  }
  return st.focused.get();
}

void UiNavigator::SetFocus(Component* widget) {
  S().focused = widget;
  S().scope = ModalScope();
  S().hadScope = S().scope.get() != nullptr;
  S().modalChanges = FocusScope::ModalChanges();
}

bool UiNavigator::ringVisible() { return S().ring; }

bool UiNavigator::Navigate(Move move) {
  Component* current = Focused();
  std::vector<UiNode> targets = Targets();
  if (targets.empty()) return false;
  // The first key only brings the ring up where the focus already is.
  if (!S().ring) {
    S().ring = true;
    return true;
  }
  int n = static_cast<int>(targets.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (FocusableOf(targets[static_cast<size_t>(i)]) == current) at = i;
  int next = at < 0 ? 0 : (at + (move == Move::Next ? 1 : n - 1)) % n;
  S().focused = FocusableOf(targets[static_cast<size_t>(next)]);
  return true;
}

bool UiNavigator::Submit() {
  Component* c = Focused();
  if (auto* b = dynamic_cast<Button*>(c)) return b->Click();
  if (auto* f = dynamic_cast<InputField*>(c)) {
    UiEvents::Focus(f);
    return true;
  }
  return false;
}

bool UiNavigator::Nudge(int direction) {
  auto* s = dynamic_cast<Slider*>(Focused());
  if (!s || direction == 0) return false;
  S().ring = true;
  float step = s->wholeNumbers() ? 1.0f : (s->maxValue() - s->minValue()) / 10;
  s->SetValue(s->value() + step * static_cast<float>(direction > 0 ? 1 : -1));
  return true;
}

bool UiNavigator::Back() {
  if (FocusScope* modal = ModalScope()) return RunBack(modal);
  for (FocusScope* s : ScreenScopes())
    if (RunBack(s)) return true;
  return false;
}

void UiNavigator::Step() {
  NavState& st = S();
  st.consumed = false;
  // A field with the typing focus keeps its keys (the backend sends them to it), and so does a rebinding.
  if (UiEvents::focusedField() || st.keysTaken) return;
  // While the ring is hidden (the mouse in use) a frame that presses nothing the navigation reads skips
  // the walk over the whole interface; once keys are in use the focus is checked every frame.
  Vec2 stick{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
  auto pushed = [](float now, float before) { return std::abs(now) > 0.5f && std::abs(before) <= 0.5f; };
  if (!st.ring && !pushed(stick.x, st.stick.x) && !pushed(stick.y, st.stick.y) && !AnyNavigationKeyDown()) {
    st.stick = stick;
    return;
  }
  bool anyScope = false;
  for (const UiNode& n : UiTree::Collect())
    if (ActiveScope(n)) anyScope = true;
  if (!anyScope) return;

  if (Input::GetKeyDown("Escape") || Input::GetButtonDown("Back")) {
    st.consumed = Back();
    return;
  }
  bool alt = Input::GetKey("Left Alt") || Input::GetKey("Right Alt");
  if (!alt && (Input::GetButtonDown("Submit") || Input::GetKeyDown("Space"))) {
    st.consumed = Submit();
    return;
  }
  bool shift = Input::GetKey("Left Shift") || Input::GetKey("Right Shift");
  bool slider = dynamic_cast<Slider*>(Focused()) != nullptr;
  bool moved = false;
  if (Input::GetKeyDown("Tab")) {
    Navigate(shift ? Move::Previous : Move::Next);
    moved = true;
  } else if (Input::GetKeyDown("Down") || Input::GetKeyDown("Pad Down")) {
    Navigate(Move::Next);
    moved = true;
  } else if (Input::GetKeyDown("Up") || Input::GetKeyDown("Pad Up")) {
    Navigate(Move::Previous);
    moved = true;
  } else if (Input::GetKeyDown("Right") || Input::GetKeyDown("Pad Right")) {
    slider ? Nudge(1) : Navigate(Move::Next);
    moved = true;
  } else if (Input::GetKeyDown("Left") || Input::GetKeyDown("Pad Left")) {
    slider ? Nudge(-1) : Navigate(Move::Previous);
    moved = true;
  }
  // The left stick steps once each time it is pushed past half way.
  if (!moved) {
    if (pushed(stick.y, st.stick.y)) {
      Navigate(stick.y < 0 ? Move::Next : Move::Previous);  // down the screen is Vertical-
    } else if (pushed(stick.x, st.stick.x)) {
      int dir = stick.x > 0 ? 1 : -1;
      if (slider)
        Nudge(dir);
      else
        Navigate(dir > 0 ? Move::Next : Move::Previous);
    }
  }
  st.stick = stick;
}

bool UiNavigator::consumedThisFrame() { return S().consumed; }

void UiNavigator::SetKeysTaken(bool taken) { S().keysTaken = taken; }

void UiNavigator::PointerUsed() { S().ring = false; }

void UiNavigator::Reset() { S() = NavState{}; }

}  // namespace ls
