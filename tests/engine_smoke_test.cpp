/*
 * Checks that a bare engine can create and find an object.
 */
#include <gtest/gtest.h>
#include "platform/engine/Runtime.h"
#include "platform/engine/Singleton.h"
using namespace ls;
TEST(EngineSmoke, Builds) {
  Engine e;
  GameObject* g = GameObject::Create("a");
  EXPECT_EQ(GameObject::Find("a"), g);
}
