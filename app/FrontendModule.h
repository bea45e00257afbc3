// The windowed front end (SDL, OpenGL, ImGui, the mixer) is a module of its own, loaded only when a
// window opens, so headless runs and the tests never load a window, GL or sound library.
#pragma once

#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace ls {

class FrontendModule {
 public:
  // The module's file name, and where it is looked for: beside the running binary (a build folder),
  // then in ../lib/longshot/ from it (an installed game).
  static constexpr const char* kFileName = "longshot-frontend.so";
  static constexpr const char* kInstalledDir = "../lib/longshot";
  static constexpr const char* kEntry = "longshot_frontend_run";
  // The first candidate that exists, or empty when there is none (a headless-only build or install).
  static std::filesystem::path Find(const std::filesystem::path& binaryDir);
  // Loads the module and runs the windowed game; 1 with a message on stderr when it cannot be loaded.
  static int RunWindowed(const CommandLine& options);
};

}  // namespace ls
