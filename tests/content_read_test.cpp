// Content read safely: only regular files up to 16 MB, whoever reads them (the game at start, the content
// check, the settings file), and services.json checked field by field.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/ContentCheck.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/TextFile.h"
#include "platform/sdk/Config.h"
#include "services/ServiceSettings.h"

namespace ls {
namespace {

namespace fs = std::filesystem;

class ContentReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    std::string pattern = (fs::temp_directory_path() / "longshot-content-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    fs::copy(LONGSHOT_SOURCE_RESOURCES, dir_ / "resources", fs::copy_options::recursive);
  }
  void TearDown() override {
    Resources::SetRoot(LONGSHOT_SOURCE_RESOURCES);
    ServiceSettings::Reload();
    fs::remove_all(dir_);
  }
  fs::path Resources() const { return dir_ / "resources"; }
  std::vector<std::string> Problems() { return ContentCheck::Run(Resources().string()); }
  static bool Has(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
  }
  fs::path dir_;
};

// Mended: a FIFO in place of a content file hung the game and --check-content; a link to /dev/zero was
// read until memory ran out.
TEST_F(ContentReadTest, OnlyRegularFilesOfAtMost16MBAreRead) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* reason;
    const char* logged;  // by the game's own read
  } cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file",
       "refused: not a regular file"},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "not a regular file", "refused: not a regular file"},
      // A folder is no candidate at all: the resource is not found.
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file", "not found"},
      {"17 MB",
       [](const fs::path& p) {
         std::ofstream(p) << "";
         fs::resize_file(p, 17u << 20);
       },
       "larger than 16 MB", "refused: larger than 16 MB"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* file : {"levels-en.json", "weapons.json", "services.json"}) {
      SCOPED_TRACE(file);
      const fs::path path = Resources() / file;
      const fs::path kept = dir_ / "kept";
      fs::rename(path, kept);
      c.make(path);
      std::string error;
      EXPECT_FALSE(TextFile::Read(path, &error).has_value());
      EXPECT_EQ(error, c.reason);
      // The content check (also run at start) names the file and the reason, and returns.
      EXPECT_TRUE(Has(Problems(), std::string(file) + ": " + c.reason));
      // The game's own reads refuse it with an error.
      Resources::SetRoot(Resources().string());
      Log::Clear();
      EXPECT_FALSE(Resources::LoadText(fs::path(file).stem().string()).has_value());
      EXPECT_TRUE(Log::Contains(c.logged));
      fs::remove(path);
      fs::rename(kept, path);
    }
  }
  EXPECT_EQ(Problems(), std::vector<std::string>{}) << "the copied resources are sound again";

  // The settings file too: refused with a warning, and the defaults are used.
  const fs::path cfg = dir_ / "longshot.cfg";
  ASSERT_EQ(mkfifo(cfg.c_str(), 0600), 0);
  Log::Clear();
  Config c = Config::Load(cfg);
  EXPECT_TRUE(Log::Contains("not a regular file"));
  EXPECT_EQ(c.width, Config().width);
}

// Mended: services.json was not checked at all; missing, garbage or empty all gave "no problems".
TEST_F(ContentReadTest, ServicesFileIsCheckedFieldByField) {
  const std::string good = TextFile::Read(Resources() / "services.json").value();
  auto with = [&](const std::string& key, const std::string& value) {
    std::string text = good;
    size_t at = text.find("\"" + key + "\"");
    size_t end = text.find_first_of(",\n}", text.find(':', at));
    if (text[end - 1] == '[') end = text.find(']', end) + 1;
    return text.replace(at, end - at, value.empty() ? "\"unused\": 0" : "\"" + key + "\": " + value);
  };
  struct Case {
    const char* what;
    std::string text;  // nullptr-like empty string with `remove` set: no file at all
    bool remove;
    const char* problem;
  } cases[] = {
      {"missing", "", true, "services.json: missing from"},
      {"empty", "", false, "services.json: is empty"},
      {"garbage", "{ not json", false, "services.json: is not a JSON object"},
      {"a list", "[1, 2]", false, "services.json: is not a JSON object"},
      {"no package id", with("packageId", ""), false, "services.json: 'packageId' is missing"},
      {"a bad package id", with("packageId", "\"no dots\""), false,
       "services.json: 'packageId' is not a package"},
      {"a number for a text", with("gameId", "7"), false, "services.json: 'gameId' must be a non-empty text"},
      {"an empty placement", with("rewardedVideoPlacement", "\"\""), false,
       "services.json: 'rewardedVideoPlacement' must be a non-empty text"},
      {"a link that is no link", with("rateLinkPrefix", "\"ftp://x\""), false,
       "services.json: 'rateLinkPrefix' is not an http(s) link"},
      {"test mode as text", with("testAds", "\"yes\""), false,
       "services.json: 'testAds' must be true or false"},
      {"other games not a list", with("otherGames", "\"https://x\""), false,
       "services.json: 'otherGames' must be a list of links"},
      {"another game no link", with("otherGames", "[\"https://a.example\", 4]"), false,
       "services.json: 'otherGames' element 1 is not an http(s) link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = Resources() / "services.json";
    fs::remove(path);
    if (!c.remove) std::ofstream(path, std::ios::binary) << c.text;
    std::vector<std::string> problems = Problems();
    EXPECT_TRUE(Has(problems, c.problem)) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  }
  std::ofstream(Resources() / "services.json", std::ios::binary) << good;
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ls
