// Change events: registration order, and subscribing or unsubscribing while an event is raised.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

// Three handlers a, b, c in that order; b does something to the list while the event is raised.
enum class DuringRaise {
  Nothing,
  UnsubscribeSelf,
  // Targets c, whose turn in the current raise has not come yet.
  UnsubscribeLater,
  // Targets a, which has already run in the current raise.
  UnsubscribeEarlier,
  SubscribeNew,
  ClearAll
};

// The expected strings hold one letter per handler call, in call order, for the raise in which b
// acts and for the one after it.
struct RaiseCase {
  const char* label;
  DuringRaise action;
  std::string firstRaise;
  std::string secondRaise;
};

class EngineEventRaiseTest : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(EngineEventRaiseTest, HandlersChangingTheListWhileRaised) {
  Event<> changed;
  std::string trace;
  // Declared ahead of the lambdas because b's handler needs its own id, which is assigned only
  // when Subscribe returns. Capturing by reference lets it read the final values during the raise.
  SubscriptionId a = 0, b = 0, c = 0;
  bool acted = false;
  a = changed.Subscribe([&] { trace += "a"; });
  b = changed.Subscribe([&] {
    trace += "b";
    // b acts in the first raise only, so the second one shows the list as the action left it.
    if (acted) return;
    acted = true;
    switch (GetParam().action) {
      case DuringRaise::Nothing: break;
      case DuringRaise::UnsubscribeSelf: changed.Unsubscribe(b); break;
      case DuringRaise::UnsubscribeLater: changed.Unsubscribe(c); break;
      case DuringRaise::UnsubscribeEarlier: changed.Unsubscribe(a); break;
      // The new handler waits for the next raise: abc first, then abcd.
      case DuringRaise::SubscribeNew: changed.Subscribe([&] { trace += "d"; }); break;
      // Drops c before its turn, so the first raise ends at ab and the second calls nobody.
      case DuringRaise::ClearAll: changed.Clear(); break;
    }
  });
  c = changed.Subscribe([&] { trace += "c"; });
  changed();
  EXPECT_EQ(trace, GetParam().firstRaise);
  trace.clear();
  changed();
  EXPECT_EQ(trace, GetParam().secondRaise);
}

// The label becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, EngineEventRaiseTest,
    ::testing::Values(RaiseCase{"nothing", DuringRaise::Nothing, "abc", "abc"},
                      RaiseCase{"unsubscribeSelf", DuringRaise::UnsubscribeSelf, "abc", "ac"},
                      RaiseCase{"unsubscribeLater", DuringRaise::UnsubscribeLater, "ab", "ab"},
                      RaiseCase{"unsubscribeEarlier", DuringRaise::UnsubscribeEarlier, "abc", "bc"},
                      RaiseCase{"subscribeNew", DuringRaise::SubscribeNew, "abc", "abcd"},
                      RaiseCase{"clearAll", DuringRaise::ClearAll, "ab", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EngineEventTest, ArgumentsReachEveryHandlerAndNestedRaisesAreSafe) {
  Event<int> value;
  std::string trace;
  value.Subscribe([&](int v) {
    trace.append("x").append(std::to_string(v));
    // The inner raise runs through both handlers before the outer one goes on to y, giving x1, x2,
    // y2, y1. The check on 1 ends the recursion.
    if (v == 1) value(2);
  });
  value.Subscribe([&](int v) { trace.append("y").append(std::to_string(v)); });
  value(1);
  EXPECT_EQ(trace, "x1x2y2y1");
}

class Screen : public Component {
 public:
  int refreshed = 0;
  void Refresh() { ++refreshed; }
};

class EngineEventOwnerTest : public EngineTest {};

TEST_F(EngineEventOwnerTest, HandlerDestroyingItsOwnerDuringRaise) {
  Event<> changed;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  auto* sa = a->AddComponent<Screen>();
  auto* sb = b->AddComponent<Screen>();
  Handle<GameObject> hb = b;
  // Passing sa as the owner ties the handler to that component. The handle to b is weak, so in the
  // second raise it reads empty and Destroy is not called again.
  changed.Subscribe(sa, [sa, hb] {
    sa->Refresh();
    if (hb) Destroy(hb.get());
  });
  changed.Subscribe(sb, [sb] { sb->Refresh(); });
  changed();
  EXPECT_EQ(sb->refreshed, 1) << "b is gone only at the end of the frame";
  // Ends the frame, which removes b and with it the handler that sb owns.
  Step();
  changed();
  EXPECT_EQ(sa->refreshed, 2);
  EXPECT_EQ(changed.Count(), 1u);
}

TEST_F(EngineEventOwnerTest, UnsubscribeAllOfAnOwnerLeavesOthers) {
  Event<> changed;
  auto* sa = GameObject::Create("a")->AddComponent<Screen>();
  auto* sb = GameObject::Create("b")->AddComponent<Screen>();
  changed.Subscribe(sa, [sa] { sa->Refresh(); });
  // Two handlers for one owner, so removing just the first match would leave refreshed at 1.
  changed.Subscribe(sa, [sa] { sa->Refresh(); });
  changed.Subscribe(sb, [sb] { sb->Refresh(); });
  changed.UnsubscribeAll(sa);
  changed();
  EXPECT_EQ(sa->refreshed, 0);
  EXPECT_EQ(sb->refreshed, 1);
}

// Mended: handlers of destroyed screens were dropped only when the event fired, so an event that rarely
// fires (a balance nobody changes) kept one more handler for every screen ever opened.
TEST_F(EngineEventOwnerTest, HandlersOfGoneOwnersAreDroppedWhenOneIsAdded) {
  Event<int> balance;
  for (int i = 0; i < 1000; ++i) {
    GameObject* bar = GameObject::Create("TopBar");
    auto* s = bar->AddComponent<Screen>();
    balance.Subscribe(s, [s](int) { s->Refresh(); });
    Destroy(bar);
    // Each bar is really gone before the next Subscribe, which is the moment its handler should be
    // dropped.
    Step();
  }
  // The last bar's handler may still be held, since nothing is subscribed after it, but it must
  // not be counted.
  EXPECT_LE(balance.Held(), 1u);
  EXPECT_EQ(balance.Count(), 0u);
}

}  // namespace
}  // namespace ls::test
