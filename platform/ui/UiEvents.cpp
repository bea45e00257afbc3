// One path for every click: find the top-most target, walk up to its widget, check it may act.
#include "platform/ui/UiEvents.h"

#include <cstdio>

#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/TouchButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/UiTree.h"

namespace ls {
namespace {

// Turns pointer and keyboard input into widget actions. Raycast finds the top-most object that
// takes clicks, HandlerFor climbs to the nearest enabled widget, and MayInteract decides whether
// it may act. PointerDown stores the press in one shared PointerState, PointerMove drags or
// scrolls with it, and PointerUp ends it and may click. ClickAt and ClickObject do a whole click
// through Activate without using the stored press. TypeText and Key go to the field that Focus
// stored.
struct PointerState {
  Handle<Button> hovered;
  Handle<Component> pressed;
  Handle<Slider> dragSlider;
  Handle<ScrollRect> dragScroll;
  Handle<InputField> focused;
  Handle<TouchButton> touch;
  Vec2 downPoint{0, 0};
  Vec2 lastPoint{0, 0};
  bool scrolling = false;
  bool captured = false;
};

// A local static is built on first use, so the state is ready even for calls made during static
// initialization.
PointerState& P() {
  static PointerState p;
  return p;
}

const ProcessState::Part kResetPointer{[] { P() = PointerState{}; }};

constexpr float kDragThreshold = 8;  // canvas pixels before a press on a list becomes a scroll

std::string PointText(Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
  return buf;
}

// Null for a missing and for a disabled component alike, so the walks up the tree pass over
// disabled widgets.
template <class T>
T* Enabled(GameObject* go) {
  T* c = go->GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// The search begins at the object itself, and a null object gives null.
ScrollRect* ScrollAbove(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (auto* s = Enabled<ScrollRect>(t->gameObject())) return s;
  return nullptr;
}

// A canvas group's refusal comes before the widget's own answer. Kinds not listed here are
// refused.
bool MayInteract(Component* h) {
  if (!UiTree::GroupsAllowInteraction(h->gameObject())) return false;
  if (auto* b = dynamic_cast<Button*>(h)) return b->CanClick();
  if (auto* s = dynamic_cast<Slider*>(h)) return s->CanInteract();
  if (auto* f = dynamic_cast<InputField*>(h)) return f->CanInteract();
  if (auto* t = dynamic_cast<TouchButton*>(h)) return t->isActiveAndEnabled();
  return false;
}

ClickResult Activate(Component* h, Vec2 p) {
  // Taken before any handler runs, so the result text does not depend on what a handler does to
  // the object.
  std::string path = UiTree::PathOf(h->gameObject());
  if (!MayInteract(h)) return {ClickOutcome::NotInteractable, path + " is not interactable"};
  if (auto* f = dynamic_cast<InputField*>(h)) {
    UiEvents::Focus(f);
    return {ClickOutcome::Clicked, path + " has the focus"};
  }
  // An edited field is deactivated before the slider or button acts. A refused widget has already
  // returned above, leaving the focus where it was.
  UiEvents::Focus(nullptr);
  if (auto* s = dynamic_cast<Slider*>(h)) {
    s->SetValueFromPoint(p);
    return {ClickOutcome::Clicked, path + " moved"};
  }
  if (auto* b = dynamic_cast<Button*>(h)) {
    b->Click();
    return {ClickOutcome::Clicked, path + " clicked"};
  }
  if (auto* t = dynamic_cast<TouchButton*>(h)) {
    // Pressed and released within the next frame, so that frame sees it go down.
    Input::QueueButton(t->button, true);
    Input::QueueButton(t->button, false);
    return {ClickOutcome::Clicked, path + " pressed " + t->button};
  }
  return {ClickOutcome::NoWidget, path + " is no button"};
}

}  // namespace

bool UiEvents::TakesClicks(const GameObject* go) {
  if (auto* i = go->GetComponent<Image>(); i && i->enabled() && i->raycastTarget) return true;
  if (auto* t = go->GetComponent<Text>(); t && t->enabled() && t->raycastTarget) return true;
  return false;
}

// Goes through the collected nodes from last to first, so later nodes win. The point must also lie
// inside the node's clip: a row scrolled out of its list's view cannot be hit.
GameObject* UiEvents::Raycast(Vec2 p) {
  auto nodes = UiTree::Collect();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (!it->blocksRaycasts || !TakesClicks(it->object)) continue;
    if (it->rect.Contains(p) && it->clip.Contains(p)) return it->object;
  }
  return nullptr;
}

// A hit on a button's picture or label ends at the button. If one object carries several widgets,
// the order here decides, Button first.
Component* UiEvents::HandlerFor(GameObject* hit) {
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (auto* b = Enabled<Button>(go)) return b;
    if (auto* s = Enabled<Slider>(go)) return s;
    if (auto* f = Enabled<InputField>(go)) return f;
    if (auto* tb = Enabled<TouchButton>(go)) return tb;
  }
  return nullptr;
}

ClickResult UiEvents::ClickAt(Vec2 p) {
  GameObject* hit = Raycast(p);
  if (!hit) {
    Focus(nullptr);
    return {ClickOutcome::NothingThere, "nothing takes clicks at " + PointText(p)};
  }
  Component* h = HandlerFor(hit);
  if (!h) {
    Focus(nullptr);
    return {ClickOutcome::NoWidget,
            UiTree::PathOf(hit) + " takes the click at " + PointText(p) + " but is no button"};
  }
  return Activate(h, p);
}

ClickResult UiEvents::ClickObject(GameObject* target) {
  if (!target) return {ClickOutcome::NoWidget, "no such object"};
  std::string path = UiTree::PathOf(target);
  // Checked early so that an inactive object is reported as such and not as missing from the
  // canvas.
  if (!target->activeInHierarchy()) return {ClickOutcome::Inactive, path + " is inactive"};
  Component* h = HandlerFor(target);
  if (!h) {
    // A disabled widget component reads as inactive, not as a missing one.
    if (target->GetComponent<Button>() || target->GetComponent<Slider>() ||
        target->GetComponent<InputField>())
      return {ClickOutcome::Inactive, path + " has its widget disabled"};
    return {ClickOutcome::NoWidget, path + " is no button, slider or input field"};
  }
  if (!MayInteract(h))
    return {ClickOutcome::NotInteractable, UiTree::PathOf(h->gameObject()) + " is not interactable"};
  const UiNode* node = nullptr;
  auto nodes = UiTree::Collect();
  // Looks for the widget's object, not the target's: asking for a label inside a button aims at
  // the centre of the button.
  for (auto& n : nodes)
    if (n.object == h->gameObject()) node = &n;
  if (!node) return {ClickOutcome::NoWidget, path + " is not on an active canvas"};
  // Only the visible part counts. A widget from x 0 to 100 clipped at 60 is clicked at x 80, not
  // at 50.
  Rect visible = node->rect.Intersect(node->clip);
  if (visible.w <= 0 || visible.h <= 0) return {ClickOutcome::Covered, path + " is outside the visible area"};
  Vec2 c = visible.center();
  GameObject* hit = Raycast(c);
  // Compares widgets rather than objects, so a child picture lying over its own button does not
  // count as covering it.
  if (HandlerFor(hit) != h) {
    if (!hit) return {ClickOutcome::Covered, path + " takes no clicks at its centre " + PointText(c)};
    return {ClickOutcome::Covered, path + " is covered by " + UiTree::PathOf(hit)};
  }
  return Activate(h, c);
}

void UiEvents::PointerMove(Vec2 p) {
  PointerState& s = P();
  // Moves of half a pixel or less do not count as use of the pointer.
  if (glm::length(p - s.lastPoint) > 0.5f) UiNavigator::PointerUsed();
  // A slider being dragged takes the whole move, even off its rectangle, and hover stays as it
  // was.
  if (Slider* sl = s.dragSlider.get()) {
    sl->SetValueFromPoint(p);
    s.lastPoint = p;
    return;
  }
  if (ScrollRect* sr = s.dragScroll.get()) {
    // With a threshold of 8, a press at y 100 is still a press at 107 and becomes a scroll at 109.
    // Clearing pressed then keeps PointerUp from clicking.
    if (!s.scrolling && glm::length(p - s.downPoint) > kDragThreshold) {
      s.scrolling = true;
      if (Button* b = dynamic_cast<Button*>(s.pressed.get())) b->SetPointerState(false, false);
      s.pressed.reset();
    }
    // Previous minus current: a drag from y 300 to 290 passes +10. This has to come before
    // lastPoint is overwritten.
    if (s.scrolling) sr->ScrollBy(s.lastPoint - p);
  }
  s.lastPoint = p;
  Button* now = dynamic_cast<Button*>(HandlerFor(Raycast(p)));
  if (Button* old = s.hovered.get(); old && old != now) old->SetPointerState(false, false);
  s.hovered = now;
  // The pressed look returns only over the button that the press began on.
  if (now) now->SetPointerState(true, s.pressed.get() == now);
}

void UiEvents::PointerDown(Vec2 p) {
  PointerState& s = P();
  UiNavigator::PointerUsed();
  s.downPoint = s.lastPoint = p;
  s.scrolling = false;
  GameObject* hit = Raycast(p);
  // Any object that takes clicks captures the pointer, even one with no widget above it.
  s.captured = hit != nullptr;
  Component* h = HandlerFor(hit);
  // Taken from the hit object, so a press on a button inside a list can still turn into a scroll.
  s.dragScroll = ScrollAbove(hit);
  s.pressed.reset();
  // A press on another field is left to Focus below, which switches between the two.
  if (!h || !dynamic_cast<InputField*>(h)) Focus(nullptr);
  // Capture and scrolling are already set, so a refused widget still holds the press and its list
  // can still be dragged.
  if (!h || !MayInteract(h)) return;
  if (auto* f = dynamic_cast<InputField*>(h)) {
    Focus(f);
  } else if (auto* sl = dynamic_cast<Slider*>(h)) {
    s.dragSlider = sl;
    sl->SetValueFromPoint(p);
  } else if (auto* b = dynamic_cast<Button*>(h)) {
    s.pressed = h;
    b->SetPointerState(true, true);
  } else if (auto* t = dynamic_cast<TouchButton*>(h)) {
    s.touch = t;
    t->Press();
  }
}

void UiEvents::PointerUp(Vec2 p) {
  PointerState& s = P();
  // Copied out so that the shared state is cleared before Click runs handlers, which may come back
  // into this class.
  Component* pressed = s.pressed.get();
  bool wasScrolling = s.scrolling;
  s.pressed.reset();
  s.dragSlider.reset();
  s.dragScroll.reset();
  s.scrolling = false;
  s.captured = false;
  // Released wherever the pointer lifts, with no test of what lies under it.
  if (TouchButton* t = s.touch.get()) t->Release();
  s.touch.reset();
  if (auto* b = dynamic_cast<Button*>(pressed)) {
    b->SetPointerState(b == s.hovered.get(), false);
    // A click needs the release over the same widget, and no scroll in between.
    if (!wasScrolling && HandlerFor(Raycast(p)) == b && MayInteract(b)) b->Click();
  }
}

void UiEvents::Scroll(Vec2 p, float steps) {
  if (ScrollRect* s = ScrollAbove(Raycast(p))) s->ScrollWheel(steps);
}

bool UiEvents::pointerCaptured() { return P().captured; }

// Returns 0 without a focused field. The field is asked too, since it may have lost focus on its
// own.
int UiEvents::TypeText(std::string_view text) {
  InputField* f = P().focused.get();
  if (!f || !f->isFocused()) return 0;
  return f->Insert(text);
}

// True means a field had the focus and got the key, even if the key changed nothing.
bool UiEvents::Key(UiKey key) {
  InputField* f = P().focused.get();
  if (!f || !f->isFocused()) return false;
  switch (key) {
    case UiKey::Backspace: f->Backspace(); break;
    case UiKey::Delete: f->DeleteForward(); break;
    case UiKey::Left: f->MoveCaret(-1); break;
    case UiKey::Right: f->MoveCaret(1); break;
    case UiKey::Home: f->CaretToStart(); break;
    case UiKey::End: f->CaretToEnd(); break;
    case UiKey::Submit:
      f->Submit();
      P().focused.reset();
      break;
    case UiKey::Cancel:
      f->DeactivateInputField();
      P().focused.reset();
      break;
  }
  return true;
}

InputField* UiEvents::focusedField() {
  InputField* f = P().focused.get();
  return f && f->isFocused() ? f : nullptr;
}

void UiEvents::Focus(InputField* field) {
  PointerState& s = P();
  InputField* old = s.focused.get();
  if (old == field) {
    if (field) field->ActivateInputField();
    return;
  }
  // Stored before the old field is deactivated, so code run by that call already finds the new
  // focus.
  s.focused = field;
  if (old) old->DeactivateInputField();
  if (field) field->ActivateInputField();
}

// Only drops the handles: no button, touch button or field is told to leave its state.
void UiEvents::Reset() { P() = PointerState{}; }

}  // namespace ls
