// The start-up content check reads the folder the game is told to read: broken content given with
// --resources stops the start with its message, sound content starts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game binary headless in a child process against a chosen resources folder and judges
// the start by its exit code and printed text. The helper builds a shell command, sends both
// output streams to a file in a per-process temp folder, reads that file back, and deletes the
// folder before returning both results as one value.
struct GameRun {
  int status = -1;
  std::string output;
};

GameRun StartHeadless(const std::string& resources) {
  fs::path dir = fs::temp_directory_path() / ("longshot_start_check_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string cmd = std::string(LONGSHOT_TEST_GAME) + " --headless --resources " + resources +
                    " --data-dir " + (dir / "data").string() + " > " + (dir / "out.txt").string() + " 2>&1";
  GameRun r;
  int rc = std::system(cmd.c_str());
  // When the shell did not exit normally the status is -1, which matches neither the 3 nor the 0
  // expected below.
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  std::ifstream in(dir / "out.txt");
  std::ostringstream ss;
  ss << in.rdbuf();
  r.output = ss.str();
  fs::remove_all(dir);
  return r;
}

TEST(StartCheck, BrokenContentGivenWithResourcesStopsTheStart) {
  GameRun broken = StartHeadless(std::string(LONGSHOT_TEST_DATA) + "/weapons/duplicate_name");
  EXPECT_EQ(broken.status, 3) << broken.output;
  EXPECT_NE(broken.output.find("weapons.json: weapon 2 \"RAVEN\": Name is used by an earlier weapon"),
            std::string::npos)
      << broken.output;
  EXPECT_NE(broken.output.find("not starting"), std::string::npos) << broken.output;

  GameRun sound = StartHeadless(LONGSHOT_SOURCE_RESOURCES);
  EXPECT_EQ(sound.status, 0) << sound.output;
}

}  // namespace
