// Runs the windowed game under Xvfb from the splash to the main menu and checks pixels of its
// screenshots: the title is drawn in the accent colour, the turning rifle shows, the menu's button
// label is drawn, and the log holds no error. Skipped, with the reason, where no display can be made.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <stb_image.h>

namespace fs = std::filesystem;

namespace {

#ifdef LONGSHOT_TEST_FRONTEND  // a build without the window skips both tests below
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && fs::exists(fs::path(dir) / program)) return true;
  return false;
}

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  bool Load(const fs::path& p) {
    int n = 0;
    unsigned char* data = stbi_load(p.c_str(), &w, &h, &n, 4);
    if (!data) return false;
    px.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
  }
  // Pixels in the box [x0, x1) x [y0, y1) that pass the test.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(int, int, int)>& test) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
        const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        if (test(p[0], p[1], p[2])) ++n;
      }
    return n;
  }
};

bool Accent(int r, int g, int b) { return std::abs(r - 245) < 30 && std::abs(g - 161) < 35 && b < 90; }
// The rifle's wooden stock: warm and brownish, unlike the blue-grey sky behind it.
bool Wood(int r, int g, int b) { return r > 80 && r < 180 && g > 45 && g < 125 && b < 85 && r - b > 45; }
bool White(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }
#endif

TEST(WindowedGame, RunsFromTheSplashToTheMainMenuAndDrawsTextAndThe3DView) {
#ifndef LONGSHOT_TEST_FRONTEND
  GTEST_SKIP() << "this build has no windowed front end (configured with LONGSHOT_FRONTEND=OFF)";
#else
  if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
    GTEST_SKIP() << "no display can be made: xvfb-run and Xvfb are not installed";
  fs::path dir = fs::temp_directory_path() / ("longshot_windowed_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path script = dir / "boot.txt";
  std::ofstream(script) << "wait 1\n"
                        << "expect scene Splash\n"
                        << "screenshot " << (dir / "splash.png").string() << "\n"
                        << "wait 2.5\n"
                        << "expect scene MainMenu\n"
                        << "screenshot " << (dir / "menu.png").string() << "\n";
  std::string cmd = "env XDG_CONFIG_HOME=" + (dir / "config").string() +
                    " XDG_STATE_HOME=" + (dir / "state").string() +
                    " LONGSHOT_NO_SOUND=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
                    LONGSHOT_TEST_GAME + " --size 1280x720 --data-dir " + (dir / "data").string() +
                    " --script " + script.string() + " > " + (dir / "out.txt").string() + " 2>&1";
  int rc = std::system(cmd.c_str());
  std::string out = ReadFile(dir / "out.txt");
  if (rc != 0 &&
      (out.find("Xvfb failed") != std::string::npos || out.find("no display") != std::string::npos ||
       out.find("cannot open a window") != std::string::npos ||
       out.find("no OpenGL 3.3") != std::string::npos))
    GTEST_SKIP() << "no display could be made: " << out;
  ASSERT_EQ(rc, 0) << out;

  std::string log = ReadFile(dir / "state" / "longshot" / "longshot.log");
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
  EXPECT_NE(log.find("Screenshot written to"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(dir / "config" / "longshot" / "longshot.cfg"))
      << "a first run leaves a settings file";

  Picture splash, menu;
  ASSERT_TRUE(splash.Load(dir / "splash.png"));
  ASSERT_TRUE(menu.Load(dir / "menu.png"));
  ASSERT_EQ(splash.w, 1280);
  ASSERT_EQ(splash.h, 720);

  // The splash title in the accent colour across the upper part.
  EXPECT_GT(splash.Count(300, 120, 980, 260, Accent), 3000);
  // The subtitle in light grey under it.
  EXPECT_GT(splash.Count(450, 265, 830, 310, [](int r, int g, int b) { return r > 120 && b > r; }), 200);
  // The turning rifle in the lower half, and none of its wood above the title.
  EXPECT_GT(splash.Count(320, 380, 960, 680, Wood), 150);
  EXPECT_EQ(splash.Count(0, 0, 1280, 100, Wood), 0);
  // The backdrop: darker at the corners than behind the title.
  EXPECT_EQ(splash.Count(0, 0, 20, 20, [](int r, int g, int b) { return r + g + b > 150; }), 0);

  // The main menu, whatever its layout: its title and button edges in the accent colour, white
  // button labels, and the turning rifle.
  EXPECT_GT(menu.Count(0, 0, 1280, 720, Accent), 3000);
  EXPECT_GT(menu.Count(0, 0, 1280, 720, White), 1500);
  EXPECT_GT(menu.Count(0, 0, 1280, 720, Wood), 150);
  // Kept on failure, so the pictures can be looked at.
  if (HasFailure())
    std::printf("pictures and log kept in %s\n", dir.c_str());
  else
    fs::remove_all(dir);
#endif
}

// The mixer plays the synthesized clips: SDL's disk driver writes what would reach the speakers.
TEST(WindowedGame, PlaysTheGamesSoundsThroughTheMixer) {
#ifndef LONGSHOT_TEST_FRONTEND
  GTEST_SKIP() << "this build has no windowed front end (configured with LONGSHOT_FRONTEND=OFF)";
#else
  if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
    GTEST_SKIP() << "no display can be made: xvfb-run and Xvfb are not installed";
  fs::path dir = fs::temp_directory_path() / ("longshot_sound_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path script = dir / "sound.txt";
  // The menu's music, then a button's click.
  std::ofstream(script) << "wait 4\nexpect scene MainMenu\nclick Canvas/SettingsButton\nwait 1\n";
  std::string cmd =
      "env XDG_CONFIG_HOME=" + (dir / "config").string() + " XDG_STATE_HOME=" + (dir / "state").string() +
      " SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + (dir / "out.raw").string() +
      " xvfb-run -a -s '-screen 0 1280x720x24' " + LONGSHOT_TEST_GAME + " --data-dir " +
      (dir / "data").string() + " --script " + script.string() + " > " + (dir / "out.txt").string() + " 2>&1";
  int rc = std::system(cmd.c_str());
  std::string out = ReadFile(dir / "out.txt");
  if (rc != 0 &&
      (out.find("Xvfb failed") != std::string::npos || out.find("no display") != std::string::npos))
    GTEST_SKIP() << "no display could be made: " << out;
  ASSERT_EQ(rc, 0) << out;
  EXPECT_NE(out.find("Sound on (disk"), std::string::npos) << out;
  std::string raw = ReadFile(dir / "out.raw");
  ASSERT_GT(raw.size(), 44100u) << "at least a quarter second of 16-bit stereo";
  int peak = 0;
  size_t loud = 0;
  for (size_t i = 0; i + 1 < raw.size(); i += 2) {
    int v = static_cast<int16_t>(static_cast<uint8_t>(raw[i]) | (static_cast<uint8_t>(raw[i + 1]) << 8));
    peak = std::max(peak, std::abs(v));
    if (std::abs(v) > 500) ++loud;
  }
  EXPECT_GT(peak, 4000);
  EXPECT_GT(loud, raw.size() / 2 / 20) << "sound for more than a twentieth of the run";
  if (!HasFailure()) fs::remove_all(dir);
#endif
}

}  // namespace
