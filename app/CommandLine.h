// The game's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ls {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fullscreen = false;
  bool windowed = false;
  std::string dataDir;       // empty: the default data folder
  std::string resourcesDir;  // empty: found next to the executable or in the source tree
  std::string script;
  int run = 1;        // which run of a multi-run script this is
  std::string scene;  // start in this scene instead of the splash
  int width = 0, height = 0;
  std::optional<double> screenshotAfter;
  std::string screenshotFile;
  bool checkContent = false;
  std::string checkContentDir;
  bool analytics = false;
  std::optional<double> monkeySeconds;  // --monkey SECONDS (headless)
  uint64_t monkeySeed = 1;
  std::vector<std::string> errors;

  static CommandLine Parse(int argc, char** argv);
  static const char* Usage();
};

}  // namespace ls
