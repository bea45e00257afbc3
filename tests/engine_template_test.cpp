// Templates and text resources: building copies, and refusing names outside what is registered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

// Copies in Awake what it can see of itself, so a test can later tell whether the factory had
// finished and the object had been placed by then.
class Popup : public Component {
 public:
  std::string title;
  int buttons = 0;
  std::string titleInAwake;
  // Starts at -1, which neither the default 0 nor the factory's 2 can be mistaken for.
  int buttonsInAwake = -1;
  bool childFoundInAwake = false;
  Vec3 positionInAwake{-1, -1, -1};
  void Awake() override {
    positionInAwake = transform()->position();
    titleInAwake = title;
    buttonsInAwake = buttons;
    childFoundInAwake = transform()->Find("Ok") != nullptr;
  }
};

class EngineTemplateTest : public EngineTest {
 protected:
  void SetUp() override {
    // The factory adds the component first and fills in the child and fields afterwards, so an
    // Awake run inside AddComponent would see an empty title and no child.
    Templates::Register("Popups/Confirm", [](Transform* parent) {
      GameObject* root = GameObject::Create("Confirm", parent);
      auto* p = root->AddComponent<Popup>();
      GameObject::Create("Ok", root->transform());
      p->title = "Sure?";
      p->buttons = 2;
      return root;
    });
    Templates::RegisterFolder("TemplateTestMaps",
                              [](std::string_view item, Transform* parent) -> GameObject* {
                                // Returning null is how a folder factory refuses an item it does
                                // not know.
                                if (item != "Dock") return nullptr;
                                return GameObject::Create("Dock", parent);
                              });
  }
};

TEST_F(EngineTemplateTest, AwakeRunsAfterTheFactoryFinished) {
  GameObject* made = Instantiate("Popups/Confirm");
  ASSERT_NE(made, nullptr);
  auto* p = made->GetComponent<Popup>();
  EXPECT_EQ(p->titleInAwake, "Sure?");
  EXPECT_EQ(p->buttonsInAwake, 2);
  EXPECT_TRUE(p->childFoundInAwake);
}

// Both copies come from one factory and share a parent, yet must be separate objects. The second
// is given a position, which must already be in place when its Awake runs.
TEST_F(EngineTemplateTest, EachInstantiateBuildsAFreshCopyUnderTheParent) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* a = Instantiate("Popups/Confirm", holder->transform());
  GameObject* b = Instantiate("Popups/Confirm", Vec3(1, 2, 3), math::Identity(), holder->transform());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(holder->transform()->childCount(), 2u);
  EXPECT_FLOAT_EQ(b->transform()->position().y, 2);
  EXPECT_FLOAT_EQ(b->GetComponent<Popup>()->positionInAwake.y, 2) << "placed before Awake";
}

TEST_F(EngineTemplateTest, FolderTemplatesServeTheirItems) {
  EXPECT_NE(Instantiate("TemplateTestMaps/Dock"), nullptr);
  EXPECT_TRUE(Templates::Has("TemplateTestMaps/Dock"));
}

// Runs the same bad names through templates and through text resources, which must both refuse
// them with a single error line.
class EngineBadNameTest : public EngineTemplateTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EngineBadNameTest, InstantiateGivesNullAndOneErrorLine) {
  size_t objects = engine.objectCount();
  // A junk value that is never dereferenced; it makes the null check below prove that Instantiate
  // really returned null.
  GameObject* made = reinterpret_cast<GameObject*>(1);
  EXPECT_EQ(ErrorsDuring([&] { made = Instantiate(GetParam()); }), 1u);
  EXPECT_EQ(made, nullptr);
  // A refused name must leave no half-built object behind.
  EXPECT_EQ(engine.objectCount(), objects);
  EXPECT_TRUE(Log::Entries().back().text.find(GetParam()) != std::string::npos) << Log::Entries().back().text;
}

TEST_P(EngineBadNameTest, LoadTextGivesNothingAndOneErrorLine) {
  // Filled beforehand so that the empty result must come from LoadText.
  std::optional<std::string> text = std::string("x");
  EXPECT_EQ(ErrorsDuring([&] { text = Resources::LoadText(GetParam()); }), 1u);
  EXPECT_FALSE(text.has_value());
}

// The names cover steps upwards, an absolute path, doubled and trailing slashes, a backslash, an
// unregistered name and an item the folder factory refuses. Popups/../Popups/Confirm would lead to
// a registered template if it were tidied up, and must be refused all the same.
INSTANTIATE_TEST_SUITE_P(Names, EngineBadNameTest,
                         ::testing::Values("../x", "/etc/passwd", "a//b", "no-such-thing",
                                           "Popups/../Popups/Confirm", "TemplateTestMaps/Nowhere", "..\\x",
                                           "Popups/Confirm/"));

class EngineResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root is shared by the whole process, so the old one is kept here and put back in
    // TearDown for the tests that follow.
    previous = Resources::Root();
    // A folder of this process's own: ctest runs the cases of this fixture side by side.
    dir = std::filesystem::path(::testing::TempDir()) /
          ("longshot-resources-test-" + std::to_string(::getpid())) / "resources";
    std::filesystem::create_directories(dir / "levels");
    std::ofstream(dir / "levels-en.json") << R"({"levels":[]})";
    std::ofstream(dir / "levels" / "city.txt") << "city";
    // Lies one level above the root, where ../outside would lead if upward steps were allowed.
    std::ofstream(dir.parent_path() / "outside.json") << "secret";
    Resources::SetRoot(dir.string());
  }
  void TearDown() override {
    Resources::SetRoot(previous);
    // Removes the parent folder, because the outside file lies there and not in the root.
    std::filesystem::remove_all(dir.parent_path());
  }
  std::string previous;
  std::filesystem::path dir;
};

// Names carry no extension: the first finds a .json file, the second a .txt file in a subfolder.
TEST_F(EngineResourcesTest, ReadsNamesInsideTheFolder) {
  EXPECT_EQ(Resources::LoadText("levels-en"), std::optional<std::string>(R"({"levels":[]})"));
  EXPECT_EQ(Resources::LoadText("levels/city"), std::optional<std::string>("city"));
}

TEST_F(EngineResourcesTest, NeverReadsOutsideTheFolder) {
  // Without this file a refusal below would prove nothing, since there would be nothing to read.
  ASSERT_TRUE(std::filesystem::exists(dir.parent_path() / "outside.json"));
  EXPECT_FALSE(Resources::LoadText("../outside").has_value());
  EXPECT_FALSE(Resources::LoadText((dir.parent_path() / "outside").string()).has_value());
  EXPECT_FALSE(Resources::LoadText("levels").has_value()) << "a folder is not a resource";
}

// Where the game binary finds its content: a build folder keeps it beside the binary, an installed game
// under ../share/longshot, and a link to the binary (such as one in /usr/games) leads to the real one.
TEST(ResourcesLookupTest, FindsTheContentRelativeToTheRealBinary) {
  namespace fs = std::filesystem;
  fs::path top = fs::path(::testing::TempDir()) / ("longshot-lookup-test-" + std::to_string(::getpid()));
  // Process ids are reused, so a folder left by an earlier run could otherwise distort the result.
  fs::remove_all(top);
  // The level file is what marks a folder as content; its text does not matter here.
  auto content = [](const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / "levels-en.json") << "{}";
  };
  auto binary = [](const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "";
  };
  content(top / "build" / "resources");
  binary(top / "build" / "longshot");
  content(top / "prefix" / "share" / "longshot" / "resources");
  binary(top / "prefix" / "bin" / "longshot");
  binary(top / "bare" / "bin" / "longshot");
  fs::create_directories(top / "bare" / "resources");  // a folder without the level file is not content
  fs::create_directories(top / "links");
  // No content lies beside the link, so the lookup succeeds only if it follows the link to the
  // real binary first.
  fs::create_symlink(top / "prefix" / "bin" / "longshot", top / "links" / "longshot");
  // Both are relative to the folder of the binary. From prefix/bin the second leads to
  // prefix/share/longshot/resources.
  const std::vector<std::string> beside = {"resources", "../share/longshot/resources"};

  ::unsetenv("LONGSHOT_RESOURCES");
  struct Case {
    fs::path exe;
    std::optional<fs::path> found;
  } cases[] = {
      {top / "build" / "longshot", top / "build" / "resources"},
      {top / "prefix" / "bin" / "longshot", top / "prefix" / "share" / "longshot" / "resources"},
      {top / "links" / "longshot", top / "prefix" / "share" / "longshot" / "resources"},
      {top / "bare" / "bin" / "longshot", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exe.string());
    auto found = Resources::FindDefaultRoot(c.exe.string(), beside);
    // Must stop the test on a mismatch, because c.found is dereferenced below whenever found has a
    // value.
    ASSERT_EQ(found.has_value(), c.found.has_value());
    if (found) {
      // Compares the folders themselves, as the same folder may be spelled differently, for
      // instance with a .. in the middle.
      EXPECT_TRUE(fs::equivalent(*found, *c.found)) << *found;
    }
  }
  // The explicit override wins over what lies beside the binary.
  ::setenv("LONGSHOT_RESOURCES", "/somewhere/else", 1);
  // The build folder does have content beside the binary, so this shows that the variable is
  // consulted first and its value returned as given.
  EXPECT_EQ(Resources::FindDefaultRoot((top / "build" / "longshot").string(), beside), "/somewhere/else");
  ::unsetenv("LONGSHOT_RESOURCES");
  fs::remove_all(top);
}

}  // namespace
}  // namespace ls::test
