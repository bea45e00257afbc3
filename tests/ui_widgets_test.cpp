// Widget behaviour without a window: hit-testing, the click path, sliders, text entry, anchors, layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/engine/Runtime.h"
#include "platform/ui/Widgets.h"

using namespace ls;

namespace {

// At 1280 by 720 one canvas pixel is one window pixel, so the tests can use the same numbers for
// widget rectangles and pointer positions. UiEvents is reached through static calls and belongs to
// no engine, so it is reset on both sides of each test.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Display::SetSize({1280, 720});
    UiEvents::Reset();
  }
  // This runs before the engine member is destroyed, so UiEvents is reset while the widgets it
  // dealt with still exist. The size is put back because some tests change it.
  void TearDown() override {
    UiEvents::Reset();
    Display::SetSize({1280, 720});
  }

  // The canvas has no parent, which makes it a root object; the table tests clear their world by
  // destroying the roots.
  static GameObject* MakeCanvas(const std::string& name, int order = 0) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Canvas>()->sortingOrder = order;
    return go;
  }
  // An image widget at a canvas rectangle given by its top-left corner and size.
  static GameObject* MakeImage(const std::string& name, GameObject* parent, Rect r) {
    // With anchor and pivot both at {0, 0}, the position runs from the parent's top-left corner to
    // the widget's own. A child at {10, 10} in a parent at {100, 100} therefore starts at {110,
    // 110}.
    GameObject* go = GameObject::Create(name, parent->transform());
    go->AddComponent<RectTransform>()->SetAnchor({0, 0}, {r.x, r.y}, {r.w, r.h}, {0, 0});
    go->AddComponent<Image>();
    return go;
  }
  // The handler keeps the bare pointer, so the counter must stay in place for as long as the
  // button can be clicked.
  Button* MakeButton(const std::string& name, GameObject* parent, Rect r, int* clicks) {
    GameObject* go = MakeImage(name, parent, r);
    auto* b = go->AddComponent<Button>();
    b->onClick.Subscribe(go, [clicks] { ++*clicks; });
    return b;
  }

  // A member, so each test gets a world of its own that outlasts TearDown.
  Engine engine;
};

// --- Hit-testing order ---------------------------------------------------------------------------

struct HitCase {
  const char* what;
  // Builds the scene into a world that has just been emptied.
  std::function<void()> build;
  Vec2 point;
  const char* expected;  // name of the object hit, or nullptr for nothing
};

// Each case builds a small scene and names the object that should take the hit at one point. The
// box covers x 100 to 300 and y 100 to 200, so {150, 150} lies well inside every widget that uses
// it and only the stacking rule decides.
TEST_F(UiFixture, RaycastPicksTheTopMostTarget) {
  const Rect kBox{100, 100, 200, 100};
  std::vector<HitCase> cases = {
      {"later sibling over earlier",
       [&] {
         auto* c = MakeCanvas("C");
         MakeImage("A", c, kBox);
         MakeImage("B", c, kBox);
       },
       {150, 150},
       "B"},
      {"child over its parent",
       [&] {
         // The child covers 110 to 160 both ways, so {115, 115} is inside both images. The next
         // case asks at {250, 180}, which only the parent covers.
         auto* c = MakeCanvas("C");
         auto* a = MakeImage("A", c, kBox);
         MakeImage("Child", a, {10, 10, 50, 50});
       },
       {115, 115},
       "Child"},
      {"parent where the child does not reach",
       [&] {
         auto* c = MakeCanvas("C");
         auto* a = MakeImage("A", c, kBox);
         MakeImage("Child", a, {10, 10, 50, 50});
       },
       {250, 180},
       "A"},
      {"higher sorting order wins over a canvas made later",
       [&] {
         // The winner is made first, so the order of creation alone would give the wrong answer
         // here.
         MakeImage("High", MakeCanvas("C1", 5), kBox);
         MakeImage("Low", MakeCanvas("C2", 0), kBox);
       },
       {150, 150},
       "High"},
      {"equal sorting order: the canvas made later",
       [&] {
         MakeImage("First", MakeCanvas("C1", 1), kBox);
         MakeImage("Second", MakeCanvas("C2", 1), kBox);
       },
       {150, 150},
       "Second"},
      {"an image that takes no clicks lets them through",
       [&] {
         auto* c = MakeCanvas("C");
         MakeImage("Below", c, kBox);
         MakeImage("Glass", c, kBox)->GetComponent<Image>()->raycastTarget = false;
       },
       {150, 150},
       "Below"},
      {"a label lets clicks through to its button",
       [&] {
         auto* c = MakeCanvas("C");
         auto* b = MakeImage("Button", c, kBox);
         auto* label = GameObject::Create("Label", b->transform());
         // The label fills the button and is drawn over it, so the button can be hit only if text
         // takes no clicks by default.
         label->AddComponent<RectTransform>()->SetStretch();
         label->AddComponent<Text>()->text = "Play";
       },
       {150, 150},
       "Button"},
      {"an inactive cover is not there",
       [&] {
         auto* c = MakeCanvas("C");
         MakeImage("Below", c, kBox);
         MakeImage("Cover", c, kBox)->SetActive(false);
       },
       {150, 150},
       "Below"},
      {"an inactive canvas takes nothing",
       [&] {
         MakeImage("Below", MakeCanvas("C1", 0), kBox);
         auto* top = MakeCanvas("C2", 9);
         MakeImage("Cover", top, kBox);
         // Only the canvas is switched off. Its image is still active in itself, and the high
         // sorting order must not count either.
         top->SetActive(false);
       },
       {150, 150},
       "Below"},
      {"a canvas group that blocks no raycasts",
       [&] {
         auto* c = MakeCanvas("C");
         MakeImage("Below", c, kBox);
         MakeImage("Fading", c, kBox)->AddComponent<CanvasGroup>()->blocksRaycasts = false;
       },
       {150, 150},
       "Below"},
      {"outside every widget", [&] { MakeImage("A", MakeCanvas("C"), kBox); }, {500, 500}, nullptr},
      {"on the shared edge of two neighbours the later one",
       [&] {
         auto* c = MakeCanvas("C");
         // Left ends and Right begins at x = 100, the very column that is tested.
         MakeImage("Left", c, {0, 0, 100, 100});
         MakeImage("Right", c, {100, 0, 100, 100});
       },
       {100, 50},
       "Right"},
      {"a list item scrolled out of its viewport is not hit",
       [&] {
         auto* c = MakeCanvas("C");
         // The view shows y 0 to 100 while the item lies at 150 to 200. The point is inside the
         // item's rectangle but outside the view that clips it, and nothing else is there.
         auto* view = MakeImage("View", c, {0, 0, 200, 100});
         view->AddComponent<ScrollRect>();
         MakeImage("Item", view, {0, 150, 200, 50});
       },
       {50, 170},
       nullptr},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    // The last case's widgets are destroyed and a frame is run before the next scene is built, so
    // none of them can take the hit.
    for (GameObject* root : engine.RootObjects()) Destroy(root);
    engine.Frame(1.0 / 60);
    tc.build();
    GameObject* hit = UiEvents::Raycast(tc.point);
    // A missing hit ends the whole test here, leaving the remaining cases unrun. The path in the
    // other branch is built only when the check fails, when there is an object to name.
    if (tc.expected)
      ASSERT_NE(hit, nullptr);
    else
      EXPECT_EQ(hit, nullptr) << UiTree::PathOf(hit);
    if (tc.expected && hit) {
      EXPECT_EQ(hit->name, tc.expected);
    }
  }
}

// --- The click path ------------------------------------------------------------------------------

TEST_F(UiFixture, ClickObjectDoesNothingUnlessThePlayerCouldClick) {
  struct ClickCase {
    const char* what;
    // Runs after the button is made, so it can change the button, its canvas or whatever lies
    // above them.
    std::function<void(Button*, GameObject* canvas)> arrange;
    ClickOutcome expected;
  };
  // The button covers x 100 to 300 and y 100 to 180. Each case changes one thing about that scene
  // and gives the outcome ClickObject should report.
  std::vector<ClickCase> cases = {
      {"a plain button", [](Button*, GameObject*) {}, ClickOutcome::Clicked},
      {"not interactable", [](Button* b, GameObject*) { b->interactable = false; },
       ClickOutcome::NotInteractable},
      {"inactive", [](Button* b, GameObject*) { b->gameObject()->SetActive(false); }, ClickOutcome::Inactive},
      {"its parent inactive", [](Button* b, GameObject* c) { c->SetActive(false); }, ClickOutcome::Inactive},
      {"button component disabled", [](Button* b, GameObject*) { b->SetEnabled(false); },
       ClickOutcome::Inactive},
      {"covered by a later panel",
       [](Button*, GameObject* c) {
         MakeImage("Popup", c, {0, 0, 1280, 720});
       },
       ClickOutcome::Covered},
      {"covered by a higher canvas",
       [](Button*, GameObject*) {
         MakeImage("Shade", MakeCanvas("Top", 10), {0, 0, 1280, 720});
       },
       ClickOutcome::Covered},
      {"a panel that covers only a corner does not cover it",
       [](Button*, GameObject* c) {
         // The badge hides only 100 to 120 both ways and leaves the button's centre, {200, 140},
         // free.
         MakeImage("Badge", c, {100, 100, 20, 20});
       },
       ClickOutcome::Clicked},
      {"a canvas group forbids interaction",
       [](Button*, GameObject* c) { c->AddComponent<CanvasGroup>()->interactable = false; },
       ClickOutcome::NotInteractable},
      {"off the canvas",
       [](Button* b, GameObject*) {
         // The canvas is 1280 wide, so the button is wholly outside it. With no point left to
         // click, the outcome is Covered although no widget lies on top.
         b->GetComponent<RectTransform>()->anchoredPosition = {2000, 100};
       },
       ClickOutcome::Covered},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    for (GameObject* root : engine.RootObjects()) Destroy(root);
    engine.Frame(1.0 / 60);
    int clicks = 0;
    GameObject* canvas = MakeCanvas("C");
    Button* b = MakeButton("Play", canvas, {100, 100, 200, 80}, &clicks);
    tc.arrange(b, canvas);
    ClickResult r = UiEvents::ClickObject(b->gameObject());
    EXPECT_EQ(r.outcome, tc.expected) << r.detail;
    // The outcome alone is not enough: the handler must have run exactly once for a click and not
    // at all for a refusal. The detail text is required in both cases.
    EXPECT_EQ(clicks, tc.expected == ClickOutcome::Clicked ? 1 : 0) << r.detail;
    EXPECT_FALSE(r.detail.empty());
  }
}

TEST_F(UiFixture, ClickObjectNamesWhatCoversTheButton) {
  int clicks = 0;
  GameObject* c = MakeCanvas("Menu");
  Button* b = MakeButton("Play", c, {100, 100, 200, 80}, &clicks);
  MakeImage("Popup", c, {0, 0, 1280, 720});
  ClickResult r = UiEvents::ClickObject(b->gameObject());
  EXPECT_EQ(r.outcome, ClickOutcome::Covered);
  // The detail gives the path from the canvas down, so a failed click says which panel is in the
  // way.
  EXPECT_NE(r.detail.find("Menu/Popup"), std::string::npos) << r.detail;
}

// Follows one button through hover, press and release and checks its tint at each step, then a
// press that ends on another button, then a button that is not interactable.
TEST_F(UiFixture, PointerClicksNeedPressAndReleaseOnTheSameButton) {
  int a = 0, b = 0;
  GameObject* c = MakeCanvas("C");
  Button* ba = MakeButton("A", c, {0, 0, 100, 100}, &a);
  MakeButton("B", c, {200, 0, 100, 100}, &b);

  // The hover comes from the move, before any press.
  UiEvents::PointerMove({50, 50});
  EXPECT_TRUE(ba->hovered());
  EXPECT_EQ(ba->CurrentTint(), ba->hoverColor);
  UiEvents::PointerDown({50, 50});
  EXPECT_TRUE(UiEvents::pointerCaptured());
  EXPECT_EQ(ba->CurrentTint(), ba->pressedColor);
  UiEvents::PointerUp({50, 50});
  EXPECT_EQ(a, 1);
  // The pointer is still over A after the release, so the tint goes back to hover and not to
  // normal.
  EXPECT_EQ(ba->CurrentTint(), ba->hoverColor);

  // Pressed on A, released on B: neither clicks.
  UiEvents::PointerDown({50, 50});
  // x = 250 is inside B, which spans 200 to 300. The press belongs to A, so letting go over B must
  // not count as a click on B.
  UiEvents::PointerMove({250, 50});
  UiEvents::PointerUp({250, 50});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(ba->hovered());
  EXPECT_EQ(ba->CurrentTint(), ba->normalColor);

  ba->interactable = false;
  // The tint follows the flag at once, with no pointer event in between.
  EXPECT_EQ(ba->CurrentTint(), ba->disabledColor);
  UiEvents::PointerDown({50, 50});
  UiEvents::PointerUp({50, 50});
  EXPECT_EQ(a, 1);
}

// The handler destroys the canvas that holds the button while the click is still being delivered.
TEST_F(UiFixture, AHandlerThatDestroysItsScreenDoesNotBreakTheClick) {
  int clicks = 0;
  GameObject* c = MakeCanvas("C");
  Button* b = MakeButton("Close", c, {0, 0, 100, 100}, &clicks);
  // A second handler beside the counting one. It is subscribed in the name of the canvas it
  // destroys.
  b->onClick.Subscribe(c, [c] { Destroy(c); });
  UiEvents::PointerMove({50, 50});
  UiEvents::PointerDown({50, 50});
  UiEvents::PointerUp({50, 50});
  engine.Frame(1.0 / 60);
  EXPECT_EQ(clicks, 1);
  // The pointer was last over the destroyed button, so this move checks that UiEvents copes with a
  // hovered widget that is gone.
  UiEvents::PointerMove({60, 60});
  EXPECT_EQ(UiEvents::Raycast({50, 50}), nullptr);
}

// --- Slider --------------------------------------------------------------------------------------

TEST_F(UiFixture, SliderKeepsItsValueInRange) {
  struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float expected;
  };
  // The less obvious rows: a range given backwards, 10 to 0, acts as 0 to 10, so 4 stays and -1
  // becomes 0. In the range 2 to 2 every value is 2. Between 0.2 and 0.8 there is no whole number,
  // so the result is the low end and stays inside the range. NaN is refused and the earlier value
  // stays.
  const SliderCase cases[] = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},        {0, 1, false, 7, 1},
      {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4},      {0, 10, true, 11.2f, 10},
      {-5, 5, true, -5.4f, -5},    {2, 2, false, 9, 2},         {10, 0, false, 4, 4},
      {10, 0, false, -1, 0},       {0.5f, 2.5f, true, 0.6f, 1}, {0.2f, 0.8f, true, 0.5f, 0.2f},
      {0, 1, false, NAN, 0.5f},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.min << ".." << tc.max << (tc.whole ? " whole" : "") << " set "
                                    << tc.set);
    // No canvas is needed: the value rules do not depend on layout.
    GameObject* go = GameObject::Create("S");
    auto* s = go->AddComponent<Slider>();
    s->SetRange(tc.min, tc.max);
    s->SetWholeNumbers(tc.whole);
    s->SetValue(0.5f);  // the NaN case must leave this in place
    s->SetValue(tc.set);
    EXPECT_FLOAT_EQ(s->value(), tc.expected);
    // This matters most for the range 2 to 2, where dividing by its length of zero would give no
    // usable fraction.
    EXPECT_GE(s->normalizedValue(), 0);
    EXPECT_LE(s->normalizedValue(), 1);
  }
}

TEST_F(UiFixture, SliderNotifiesOnlyWhenTheValueMoves) {
  GameObject* go = GameObject::Create("S");
  auto* s = go->AddComponent<Slider>();
  s->SetRange(0, 10);
  s->SetWholeNumbers(true);
  std::vector<float> seen;
  // Subscribed after the range and whole numbers are set, so the list holds only what the calls
  // below report.
  s->onValueChanged.Subscribe(go, [&](float v) { seen.push_back(v); });
  s->SetValue(4.2f);  // 4
  s->SetValue(3.9f);  // 4 again: no event
  s->SetValueWithoutNotify(7);
  s->SetRange(0, 5);  // 7 is out of range now: clamped and reported
  // The silent 7 is missing, yet the clamp from 7 to 5 is reported: what counts is whether the
  // value itself changes, not whether the last change was announced.
  EXPECT_EQ(seen, (std::vector<float>{4, 5}));
  EXPECT_FLOAT_EQ(s->value(), 5);
}

// The slider runs from x = 100 to 500 with a range of 0 to 100, so x = 200 gives (200 - 100) / 400
// = 25 and x = 300 gives 50.
TEST_F(UiFixture, SliderFollowsTheDragAndMovesItsFill) {
  GameObject* c = MakeCanvas("C");
  GameObject* go = MakeImage("Volume", c, {100, 100, 400, 20});
  auto* s = go->AddComponent<Slider>();
  GameObject* fill = GameObject::Create("Fill", go->transform());
  auto* fillRt = fill->AddComponent<RectTransform>();
  fillRt->SetStretch();
  s->fillRect = fillRt;
  s->SetRange(0, 100);
  s->SetWholeNumbers(true);

  UiEvents::PointerDown({200, 110});  // a quarter along
  EXPECT_FLOAT_EQ(s->value(), 25);
  UiEvents::PointerMove({700, 110});  // beyond the right end
  EXPECT_FLOAT_EQ(s->value(), 100);
  // y = 400 is far below the 20 pixel high bar. The slider holds the pointer from press to
  // release, so only x still counts.
  UiEvents::PointerMove({300, 400});  // the drag keeps going off the slider
  EXPECT_FLOAT_EQ(s->value(), 50);
  UiEvents::PointerUp({300, 400});
  UiEvents::PointerMove({450, 110});
  EXPECT_FLOAT_EQ(s->value(), 50) << "moving without a press does not drag";
  // The fill is half the slider's 400 pixels, in step with the value of 50.
  EXPECT_FLOAT_EQ(fillRt->WorldRect().w, 200);

  s->interactable = false;
  // x = 400 would mean 75 if the slider still took input.
  EXPECT_EQ(UiEvents::ClickAt({400, 110}).outcome, ClickOutcome::NotInteractable);
  EXPECT_FLOAT_EQ(s->value(), 50);
}

// An upright slider, 28 wide and 300 tall like the scope's: the point along its length sets the value
// and the handle follows it; the point across it does nothing.
TEST_F(UiFixture, AnUprightSliderTakesItsValueAlongItsLength) {
  // The bar runs from y = 100 to 400 and the range from 10 to 100, so from the top the value is 10
  // + 90 * (y - 100) / 300. At y = 175 that is 32.5, and from the bottom it is 100 - 22.5 = 77.5.
  struct Case {
    SliderDirection direction;
    Vec2 point;
    float value;
    float handleY;  // the handle's centre, canvas pixels
  } cases[] = {
      {SliderDirection::TopToBottom, {114, 100}, 10, 100},     // the top end
      {SliderDirection::TopToBottom, {114, 250}, 55, 250},     // half way
      {SliderDirection::TopToBottom, {101, 400}, 100, 400},    // the bottom end, at its left edge
      {SliderDirection::TopToBottom, {114, 900}, 100, 400},    // dragged beyond it
      {SliderDirection::TopToBottom, {114, 175}, 32.5f, 175},  // a quarter down
      {SliderDirection::BottomToTop, {114, 175}, 77.5f, 175},  // the other way up
      {SliderDirection::BottomToTop, {114, 400}, 10, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.y) + (c.direction == SliderDirection::TopToBottom ? " down" : " up"));
    // Each case has its own world, destroyed at the end of the pass. The reset that follows clears
    // what UiEvents kept from the previous one.
    Engine world;
    UiEvents::Reset();
    GameObject* canvas = MakeCanvas("C");
    GameObject* go = MakeImage("ZoomSlider", canvas, {100, 100, 28, 300});
    auto* s = go->AddComponent<Slider>();
    s->direction = c.direction;
    GameObject* handle = GameObject::Create("Handle", go->transform());
    auto* h = handle->AddComponent<RectTransform>();
    // The anchor puts the handle at the bar's centre. The slider then moves it along the length
    // only, so x stays at 100 + 28 / 2 = 114.
    h->SetAnchor({0.5f, 0.5f}, {0, 0}, {40, 24});
    s->handleRect = h;
    s->SetRange(10, 100);
    s->SetValue(50);
    // A move across the bar changes nothing: only the length counts.
    s->SetValueFromPoint({104, 233.333f});
    float across = s->value();
    s->SetValueFromPoint({124, 233.333f});
    EXPECT_FLOAT_EQ(s->value(), across);
    // The press always lands on the bar and the case's point is reached by dragging. That is how y
    // = 900, far below the slider, can still set the value.
    UiEvents::PointerDown({114, 120});
    UiEvents::PointerMove(c.point);
    UiEvents::PointerUp(c.point);
    EXPECT_NEAR(s->value(), c.value, 1e-3);
    EXPECT_NEAR(h->WorldRect().center().y, c.handleY, 1e-3);
    EXPECT_NEAR(h->WorldRect().center().x, 114, 1e-3) << "the handle stays on the bar";
  }
}

// --- Input field ---------------------------------------------------------------------------------

TEST_F(UiFixture, InputFieldTakesOnlyWhatItsContentTypeAllows) {
  struct EntryCase {
    InputContentType type;
    // 0 means no limit.
    int limit;
    std::vector<std::string> typed;
    std::string expected;
  };
  // Unwanted characters are dropped one by one and the rest of the chunk is kept: "12ab34" gives
  // "1234". Only the digits 0 to 9 count as digits. A minus sign is taken only at the start of an
  // integer, so "-1", "-2", "3" gives "-123". The limit counts characters and not bytes, so
  // "héllo" cut to three is "hél" although é takes two bytes. Control characters and bytes that
  // are not UTF-8 are dropped.
  const EntryCase cases[] = {
      {InputContentType::Standard, 0, {"Ab", " 9", "é"}, "Ab 9é"},
      {InputContentType::DigitsOnly, 0, {"12ab34"}, "1234"},
      {InputContentType::DigitsOnly, 0, {"-5", "+", " ", "٣"}, "5"},
      {InputContentType::DigitsOnly, 4, {"123", "456"}, "1234"},
      {InputContentType::IntegerNumber, 0, {"-1", "-2", "3"}, "-123"},
      {InputContentType::IntegerNumber, 0, {"4", "-"}, "4"},
      {InputContentType::Standard, 3, {"héllo"}, "hél"},
      {InputContentType::Standard, 0, {"a\tb\nc\x7f"}, "abc"},
      {InputContentType::Standard, 0, {"\xff\xfe", "ok"}, "ok"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.expected);
    GameObject* go = GameObject::Create("Field");
    auto* f = go->AddComponent<InputField>();
    f->contentType = tc.type;
    f->characterLimit = tc.limit;
    f->ActivateInputField();
    // Insert is called directly, so this tests the field's own filter without the event path.
    for (auto& t : tc.typed) f->Insert(t);
    EXPECT_EQ(f->text(), tc.expected);
  }
}

// Mended: a change handler that rewrote the text without notice (as the exchange popup clamps its
// amount) left the caret past the end, and the next edit erased or inserted out of range.
TEST_F(UiFixture, InputFieldStaysSoundWhateverItsChangeHandlerWrites) {
  // In the first row "123" is the first text longer than two characters, so it becomes "0"; the 4
  // then goes in at the end and gives "04". In the last row the 3 typed at the start makes "312",
  // rewritten to "9" with the caret at its end, so Delete finds nothing to remove.
  struct Case {
    const char* what;
    const char* rewriteTo;  // what the handler writes when the text grows past two characters
    const char* keys;       // typed text; '<' caret left, '{' home, 'B' backspace, 'D' delete
    const char* expected;
  } cases[] = {
      {"shortened while typing at the end", "0", "1234", "04"},
      {"shortened while typing in the middle", "5", "12<<3", "5"},
      {"cleared, then backspace and delete", "", "123BD", ""},
      {"lengthened, then backspace", "123456", "123<B", "123456"},
      {"shortened, then home and delete", "9", "12{3D", "9"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    GameObject* c = MakeCanvas("C");
    GameObject* go = MakeImage("Amount", c, {100, 100, 300, 50});
    auto* f = go->AddComponent<InputField>();
    f->contentType = InputContentType::DigitsOnly;
    f->onValueChanged.Subscribe(go, [f, &tc](const std::string& s) {
      // The rewrite must be silent. "123456" is itself longer than two characters, so a notifying
      // call would bring the handler back here again and again.
      if (s.size() > 2) f->SetTextWithoutNotify(tc.rewriteTo);
    });
    f->ActivateInputField();
    for (const char* k = tc.keys; *k; ++k) {
      switch (*k) {
        case '<': f->MoveCaret(-1); break;
        case '{': f->CaretToStart(); break;
        case 'B': f->Backspace(); break;
        case 'D': f->DeleteForward(); break;
        default: f->Insert(std::string(1, *k));
      }
      // Checked after every key, since a caret left out of range by one edit would only do harm in
      // the next.
      ASSERT_GE(f->caretPosition(), 0);
      ASSERT_LE(f->caretPosition(), static_cast<int>(f->text().size()));
      // All the text here is ASCII, so the caret's character count is also a byte index.
      EXPECT_EQ(f->TextBeforeCaret(), f->text().substr(0, f->caretPosition()));
    }
    EXPECT_EQ(f->text(), tc.expected);
    Destroy(c);
    engine.Frame(1.0 / 60);
  }
}

TEST_F(UiFixture, InputFieldEditsAtTheCaretAndReportsChanges) {
  GameObject* c = MakeCanvas("C");
  GameObject* go = MakeImage("Amount", c, {100, 100, 300, 50});
  auto* label = GameObject::Create("Text", go->transform())->AddComponent<Text>();
  auto* hint = GameObject::Create("Hint", go->transform())->AddComponent<Text>();
  auto* f = go->AddComponent<InputField>();
  // The field writes its text to the label and shows the hint only while it is empty. Both have to
  // be assigned by hand.
  f->textComponent = label;
  f->placeholder = hint;
  f->contentType = InputContentType::DigitsOnly;
  std::vector<std::string> changes, ends;
  f->onValueChanged.Subscribe(go, [&](const std::string& s) { changes.push_back(s); });
  f->onEndEdit.Subscribe(go, [&](const std::string& s) { ends.push_back(s); });

  EXPECT_EQ(UiEvents::TypeText("5"), 0) << "no field has the focus yet";
  // A click is what gives the field the focus; text sent to UiEvents goes to the focused field.
  EXPECT_TRUE(UiEvents::ClickObject(go).clicked());
  EXPECT_EQ(UiEvents::focusedField(), f);
  UiEvents::TypeText("140");
  // Two steps left from the end of "140" put the caret after the 1, so Backspace leaves "40" with
  // the caret at the start and the 9 goes in front.
  UiEvents::Key(UiKey::Left);
  UiEvents::Key(UiKey::Left);
  UiEvents::Key(UiKey::Backspace);  // removes the 1
  UiEvents::TypeText("x9");         // x refused, 9 at the caret
  EXPECT_EQ(f->text(), "940");
  EXPECT_EQ(label->text, "940");
  EXPECT_FALSE(hint->enabled());
  UiEvents::Key(UiKey::Home);
  UiEvents::Key(UiKey::Backspace);  // nothing before the caret
  UiEvents::Key(UiKey::Delete);
  EXPECT_EQ(f->text(), "40");
  // One typed chunk is one change.
  EXPECT_EQ(changes, (std::vector<std::string>{"140", "40", "940", "40"}));

  // The field covers 100 to 400 by 100 to 150, so this point is outside it. The end is reported
  // once, with the final text.
  UiEvents::ClickAt({900, 600});  // clicking elsewhere ends the edit
  EXPECT_EQ(UiEvents::focusedField(), nullptr);
  EXPECT_EQ(ends, (std::vector<std::string>{"40"}));
  UiEvents::TypeText("1");
  EXPECT_EQ(f->text(), "40");

  // Text set from code goes through the same filter as typed text.
  f->SetText("7a7");
  EXPECT_EQ(f->text(), "77");
  f->SetText("");
  EXPECT_TRUE(hint->enabled());
}

// --- Anchors and the canvas size ------------------------------------------------------------------

TEST_F(UiFixture, AnchorsPlaceWidgetsAt1280x720And1920x1080) {
  struct AnchorCase {
    const char* what;
    std::function<void(RectTransform*)> set;
    // The same rectangle is expected at both window sizes, because WorldRect is in canvas pixels.
    Rect at720;  // canvas pixels, which at 1920x1080 are 1.5 window pixels each
  };
  const AnchorCase cases[] = {
      {"centred",
       [](RectTransform* r) {
         // (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310: the pivot is not given and defaults
         // to the centre.
         r->SetAnchor({0.5f, 0.5f}, {0, 0}, {200, 100});
       },
       {540, 310, 200, 100}},
      {"top-left corner",
       [](RectTransform* r) {
         r->SetAnchor({0, 0}, {20, 10}, {100, 50}, {0, 0});
       },
       {20, 10, 100, 50}},
      {"bottom-right corner",
       [](RectTransform* r) {
         // The pivot is the widget's own bottom-right corner, so the negative offset moves it
         // inwards: 1280 - 20 - 100 = 1160 and 720 - 10 - 50 = 660.
         r->SetAnchor({1, 1}, {-20, -10}, {100, 50}, {1, 1});
       },
       {1160, 660, 100, 50}},
      {"stretched with margins",
       [](RectTransform* r) { r->SetStretch(10, 20, 30, 40); },
       {10, 20, 1240, 660}},
      {"top bar stretched across",
       [](RectTransform* r) {
         // On an axis where the anchors are apart, sizeDelta is added to the stretched length, so
         // 0 means the full 1280. On the other axis they coincide and it is the height itself. y
         // grows downwards, so 0 is the top.
         r->anchorMin = {0, 0};
         r->anchorMax = {1, 0};
         r->pivot = {0.5f, 0};
         r->sizeDelta = {0, 80};
         r->anchoredPosition = {0, 0};
       },
       {0, 0, 1280, 80}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    // Both windows are 16:9, so the canvas keeps its 1280 by 720 and only the scale changes, from
    // 1 to 1.5.
    for (Vec2 screen : {Vec2(1280, 720), Vec2(1920, 1080)}) {
      Display::SetSize(screen);
      GameObject* c = MakeCanvas("C");
      auto* rt = GameObject::Create("W", c->transform())->AddComponent<RectTransform>();
      tc.set(rt);
      Canvas* canvas = c->GetComponent<Canvas>();
      EXPECT_EQ(canvas->size(), Vec2(1280, 720));
      float s = canvas->scaleFactor();
      EXPECT_FLOAT_EQ(s, screen.x / 1280);
      Rect r = rt->WorldRect();
      EXPECT_FLOAT_EQ(r.x, tc.at720.x);
      EXPECT_FLOAT_EQ(r.y, tc.at720.y);
      EXPECT_FLOAT_EQ(r.w, tc.at720.w);
      EXPECT_FLOAT_EQ(r.h, tc.at720.h);
      Destroy(c);
      engine.Frame(1.0 / 60);
    }
  }
}

TEST_F(UiFixture, AWiderWindowWidensTheCanvasSoCornersStayInCorners) {
  Display::SetSize({2560, 1080});  // 21:9
  GameObject* c = MakeCanvas("C");
  auto* rt = GameObject::Create("Corner", c->transform())->AddComponent<RectTransform>();
  rt->SetAnchor({1, 0}, {0, 0}, {100, 50}, {1, 0});
  Vec2 size = c->GetComponent<Canvas>()->size();
  EXPECT_GT(size.x, 1280);
  EXPECT_NEAR(size.x / size.y, 2560.0f / 1080.0f, 1e-4);
  // Anchor and pivot are both the top-right corner, so the widget's right edge, x plus its width
  // of 100, must be the canvas's edge.
  EXPECT_FLOAT_EQ(rt->WorldRect().x + 100, size.x);
}

TEST_F(UiFixture, ACentredScreenKeepsItsBlockInTheMiddleAndStretchesItsBackdrop) {
  struct Case {
    Vec2 screen;
    // For 2560 by 1080 the scale is 1.5 and the canvas about 1706.7 wide; half of the extra 426.7
    // moves the widget to about 233.3. For 800 by 600 the scale is 0.625 and the canvas 960 high,
    // so half of the extra 240 moves it to 130.
    Rect corner;  // a 100x50 widget at the reference canvas's top left, 20 and 10 in
  } cases[] = {
      {{1280, 720}, {20, 10, 100, 50}},
      {{2560, 1080}, {(2560.0f / 1.5f - 1280) / 2 + 20, 10, 100, 50}},  // 21:9: centred across
      {{800, 600}, {20, (600 / 0.625f - 720) / 2 + 10, 100, 50}},       // 4:3: centred down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.x);
    Display::SetSize(c.screen);
    GameObject* canvas = MakeCanvas("C");
    // Without this the widget would keep to the canvas's real corner, as in the test before.
    canvas->GetComponent<Canvas>()->centreContent = true;
    auto* corner = GameObject::Create("Corner", canvas->transform())->AddComponent<RectTransform>();
    corner->SetAnchor({0, 0}, {20, 10}, {100, 50}, {0, 0});
    auto* back = GameObject::Create("Back", canvas->transform())->AddComponent<RectTransform>();
    back->SetStretch();
    // Stretched inside the corner widget and not the canvas, so it must move with its parent and
    // keep its size, unlike the backdrop.
    auto* inner = GameObject::Create("Inner", corner->transform())->AddComponent<RectTransform>();
    inner->SetStretch();
    Vec2 size = canvas->GetComponent<Canvas>()->size();
    for (const UiNode& n : UiTree::Collect()) {
      if (n.object == corner->gameObject() || n.object == inner->gameObject()) {
        EXPECT_NEAR(n.rect.x, c.corner.x, 0.01f);
        EXPECT_NEAR(n.rect.y, c.corner.y, 0.01f);
        EXPECT_NEAR(n.rect.w, c.corner.w, 0.01f);
      }
      if (n.object == back->gameObject()) {
        EXPECT_NEAR(n.rect.w, size.x, 0.01f);
        EXPECT_NEAR(n.rect.h, size.y, 0.01f);
      }
    }
    // The anchored rectangle agrees with the laid-out one.
    EXPECT_NEAR(corner->WorldRect().x, c.corner.x, 0.01f);
    EXPECT_NEAR(inner->WorldRect().y, c.corner.y, 0.01f);
    Destroy(canvas);
    engine.Frame(1.0 / 60);
  }
  Display::SetSize({1280, 720});
}

// --- Layouts and scrolling -------------------------------------------------------------------------

TEST_F(UiFixture, LayoutsPlaceChildrenInOrderSkippingInactiveOnes) {
  GameObject* c = MakeCanvas("C");
  GameObject* list = GameObject::Create("List", c->transform());
  list->AddComponent<RectTransform>()->SetAnchor({0, 0}, {100, 50}, {300, 400}, {0, 0});
  auto* v = list->AddComponent<VerticalLayout>();
  // Left, top, right, bottom. The first item starts at 100 + 10 = 110 and 50 + 20 = 70, and is 300
  // - 10 - 10 = 280 wide.
  v->padding = {10, 20, 10, 0};
  v->spacing = 5;
  v->childControlWidth = true;
  std::vector<RectTransform*> items;
  for (int i = 0; i < 4; ++i) {
    auto* rt =
        GameObject::Create("Item" + std::to_string(i), list->transform())->AddComponent<RectTransform>();
    // The layout overrides the width of 50 and keeps the height of 40.
    rt->sizeDelta = {50, 40};
    items.push_back(rt);
  }
  // The inactive item leaves no gap: item 2 follows item 0 at 70 + 40 + 5 = 115.
  items[1]->gameObject()->SetActive(false);
  // No frame is run in this test, so the layout has to be asked for.
  LayoutGroup::RebuildAll();
  EXPECT_EQ(items[0]->WorldRect(), (Rect{110, 70, 280, 40}));
  EXPECT_EQ(items[2]->WorldRect(), (Rect{110, 115, 280, 40}));
  EXPECT_EQ(items[3]->WorldRect(), (Rect{110, 160, 280, 40}));

  GameObject* grid = GameObject::Create("Grid", c->transform());
  grid->AddComponent<RectTransform>()->SetAnchor({0, 0}, {0, 0}, {350, 500}, {0, 0});
  auto* g = grid->AddComponent<GridLayout>();
  g->cellSize = {100, 60};
  g->spacing = {10, 10};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i)
    cells.push_back(GameObject::Create("Cell", grid->transform())->AddComponent<RectTransform>());
  LayoutGroup::RebuildAll();
  // Three cells with two gaps need 320 of the 350 pixels and a fourth would need 430. Five cells
  // make two rows, 60 + 10 + 60 = 130 high.
  EXPECT_EQ(g->ColumnsFor(350), 3);
  EXPECT_EQ(cells[2]->WorldRect(), (Rect{220, 0, 100, 60}));
  EXPECT_EQ(cells[3]->WorldRect(), (Rect{0, 70, 100, 60}));
  EXPECT_EQ(g->contentSize(), Vec2(320, 130));

  GameObject* row = GameObject::Create("Row", c->transform());
  row->AddComponent<RectTransform>()->SetAnchor({0, 0}, {0, 600}, {400, 100}, {0, 0});
  auto* h = row->AddComponent<HorizontalLayout>();
  h->spacing = 10;
  // The two children and the gap take 160 of the 400 pixels, so the row starts at 120. Each child
  // is centred by its own height: 600 + (100 - 40) / 2 = 630 and 600 + (100 - 80) / 2 = 610.
  h->childAlignment = TextAnchor::MiddleCenter;
  auto* r0 = GameObject::Create("R0", row->transform())->AddComponent<RectTransform>();
  r0->sizeDelta = {100, 40};
  auto* r1 = GameObject::Create("R1", row->transform())->AddComponent<RectTransform>();
  r1->sizeDelta = {50, 80};
  LayoutGroup::RebuildAll();
  EXPECT_EQ(r0->WorldRect(), (Rect{120, 630, 100, 40}));
  EXPECT_EQ(r1->WorldRect(), (Rect{230, 610, 50, 80}));
}

TEST_F(UiFixture, ALongListScrollsWithinItsEndsAndClicksFollowIt) {
  GameObject* c = MakeCanvas("C");
  GameObject* view = MakeImage("View", c, {100, 100, 300, 200});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = GameObject::Create("Content", view->transform());
  auto* crt = content->AddComponent<RectTransform>();
  // The content hangs from the top of the view at full width. Its height is left at 0 for the
  // layout to fill in from the rows.
  crt->anchorMin = {0, 0};
  crt->anchorMax = {1, 0};
  crt->pivot = {0, 0};
  crt->sizeDelta = {0, 0};
  auto* layout = content->AddComponent<VerticalLayout>();
  layout->childControlWidth = true;
  layout->fitContentHeight = true;
  scroll->content = crt;
  // Sized once and never grown, because each button keeps a pointer to its element.
  std::vector<int> clicks(10, 0);
  for (int i = 0; i < 10; ++i) MakeButton("Row" + std::to_string(i), content, {0, 0, 300, 50}, &clicks[i]);
  LayoutGroup::RebuildAll();
  EXPECT_FLOAT_EQ(crt->WorldRect().h, 500);

  GameObject* row7 = GameObject::Find("C/View/Content/Row7");
  ASSERT_NE(row7, nullptr);
  // Row 7 starts at 100 + 7 * 50 = 450, and the view ends at 300.
  EXPECT_EQ(UiEvents::ClickObject(row7).outcome, ClickOutcome::Covered) << "row 7 is below the viewport";

  UiEvents::Scroll({200, 200}, -2);  // two wheel steps down
  // Each wheel step moves the list by 40 pixels.
  EXPECT_FLOAT_EQ(crt->WorldRect().y, 100 - 80);
  UiEvents::Scroll({200, 200}, -100);
  // 500 pixels of rows in a 200 pixel view leave 300 to scroll, however many steps are asked for.
  // Row 7 is then at y = 150, inside the view.
  EXPECT_FLOAT_EQ(crt->WorldRect().y, 100 - 300) << "stops at the end of the list";
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
  EXPECT_TRUE(UiEvents::ClickObject(row7).clicked());
  EXPECT_EQ(clicks[7], 1);

  // Dragging the list scrolls it and does not click the row it started on.
  UiEvents::PointerDown({200, 250});
  UiEvents::PointerMove({200, 280});
  UiEvents::PointerMove({200, 400});
  UiEvents::PointerUp({200, 400});
  // The list follows the pointer's whole way from 250 to 400, which is 150 pixels.
  EXPECT_FLOAT_EQ(crt->WorldRect().y, 100 - 300 + 150);
  int total = 0;
  for (int n : clicks) total += n;
  // The one click is the earlier one on row 7.
  EXPECT_EQ(total, 1);

  scroll->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(crt->WorldRect().y, 100);
  UiEvents::Scroll({200, 200}, 3);  // already at the top
  EXPECT_FLOAT_EQ(crt->WorldRect().y, 100);
}

}  // namespace
