// Where the game looks for its window module, and what it says when there is none.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrontendModule.h"

namespace fs = std::filesystem;
using ls::FrontendModule;

namespace {

class FrontendModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    top = fs::path(::testing::TempDir()) / ("longshot-module-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top / "bin");
  }
  void TearDown() override { fs::remove_all(top); }
  void Put(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "not really a module";
  }
  fs::path top;
};

// A build keeps the module beside the binary; an install keeps it in ../lib/longshot. Beside wins, and
// a folder that only carries the name is no module.
TEST_F(FrontendModuleTest, FoundBesideTheBinaryFirstThenWhereItIsInstalled) {
  const fs::path beside = top / "bin" / FrontendModule::kFileName;
  const fs::path installed = top / "lib" / "longshot" / FrontendModule::kFileName;
  struct Case {
    const char* name;
    std::vector<fs::path> files;
    bool besideIsFolder;
    fs::path want;
  } cases[] = {
      {"nothing", {}, false, {}},
      {"a build", {beside}, false, beside},
      {"an install", {installed}, false, installed},
      {"both", {beside, installed}, false, beside},
      {"a folder of that name beside", {installed}, true, installed},
  };
  for (const Case& c : cases) {
    fs::remove_all(top / "lib");
    fs::remove_all(beside);
    for (const fs::path& f : c.files) Put(f);
    if (c.besideIsFolder) fs::create_directories(beside);
    EXPECT_EQ(FrontendModule::Find(top / "bin"), c.want) << c.name;
  }
}

// The game binary on its own, without the module: headless still plays, a window is refused with a
// message that says why, and nothing crashes.
TEST_F(FrontendModuleTest, AGameWithoutItsModuleRunsHeadlessAndRefusesAWindowPlainly) {
  const fs::path game = top / "bin" / "longshot";
  std::error_code ec;
  fs::create_hard_link(LONGSHOT_TEST_GAME, game, ec);
  if (ec) fs::copy_file(LONGSHOT_TEST_GAME, game);
  std::ofstream(top / "quit.txt") << "wait 1\nexpect scene Splash\nquit\n";
  auto run = [&](const std::string& args) {
    std::string cmd = game.string() + " --resources " + LONGSHOT_SOURCE_RESOURCES + " --data-dir " +
                      (top / "data").string() + " " + args + " > " + (top / "out.txt").string() + " 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream in(top / "out.txt");
    std::stringstream out;
    out << in.rdbuf();
    return std::make_pair(WEXITSTATUS(rc), out.str());
  };
  auto [headlessRc, headlessOut] = run("--headless --script " + (top / "quit.txt").string());
  EXPECT_EQ(headlessRc, 0) << headlessOut;
  auto [windowRc, windowOut] = run("--scene Range");
  EXPECT_EQ(windowRc, 1) << windowOut;
  EXPECT_NE(windowOut.find("this build has no window"), std::string::npos) << windowOut;
  EXPECT_NE(windowOut.find(FrontendModule::kFileName), std::string::npos) << windowOut;
}
}  // namespace
