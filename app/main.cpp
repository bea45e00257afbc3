// Entry point: the windowed game, the headless runner, or one of the command-line tools.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/FrontendModule.h"
#include "app/HeadlessRunner.h"
#include "app/Monkey.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/store/StoreOpener.h"

namespace {

// The binary's own file: the kernel's answer, which holds however the game was started (from PATH,
// through a symbolic link); argv[0] only where that is not available.
std::string ExecutablePath(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self.string();
  return argv0 ? argv0 : "";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ls;
  CommandLine options = CommandLine::Parse(argc, argv);
  if (!options.errors.empty()) {
    for (auto& e : options.errors) std::fprintf(stderr, "longshot: %s\n", e.c_str());
    std::fprintf(stderr, "%s", CommandLine::Usage());
    return 2;
  }
  if (options.help) {
    std::printf("%s", CommandLine::Usage());
    return 0;
  }
  if (options.version) {
    std::printf("longshot %s\n", LONGSHOT_VERSION);
    return 0;
  }
  // The start-up check below reads the same folder the game will read: the one asked for, or the one
  // beside the binary (a build folder), or the installed one (bin/../share/longshot/resources).
  if (options.resourcesDir.empty()) {
    std::string exe = ExecutablePath(argv[0]);
    auto found = Resources::FindDefaultRoot(exe, {"resources", LONGSHOT_RESOURCES_FROM_BIN});
    bool ownFolder = options.checkContent && !options.checkContentDir.empty();
    if (!found && !ownFolder) {
      std::fprintf(stderr,
                   "longshot: cannot find the game's content beside %s; pass --resources DIR or set "
                   "LONGSHOT_RESOURCES\n",
                   exe.c_str());
      return 3;
    }
    if (found) Resources::SetRoot(*found);
  } else {
    Resources::SetRoot(options.resourcesDir);
  }
  if (options.checkContent) {
    std::string dir = options.checkContentDir.empty() ? Resources::Root() : options.checkContentDir;
    auto problems = ContentCheck::Run(dir);
    for (auto& p : problems) std::printf("%s\n", p.c_str());
    if (problems.empty()) std::printf("content in %s: no problems\n", dir.c_str());
    return problems.empty() ? 0 : 1;
  }
  // Broken content stops the start with one message per problem.
  if (auto problems = ContentCheck::Run(Resources::Root()); !problems.empty()) {
    for (auto& p : problems) std::fprintf(stderr, "longshot: %s\n", p.c_str());
    std::fprintf(stderr, "longshot: the content in %s is broken; not starting\n", Resources::Root().c_str());
    return 3;
  }
  if (options.analytics) {
    // The events this machine kept, counted by name, from the save store of the data folder.
    std::filesystem::path dir =
        options.dataDir.empty() ? StoreOpener::DefaultDataDir() : std::filesystem::path(options.dataDir);
    auto store = StoreOpener::Open(dir);
    auto counts = AnalyticsSdk::CountsIn(*store);
    int total = 0;
    for (auto& [name, count] : counts) {
      std::printf("%8d  %s\n", count, name.c_str());
      total += count;
    }
    std::printf("%8d  events in all\n", total);
    return 0;
  }
  Log::SetEcho(true);
  if (options.monkeySeconds) {
    if (!options.headless) {
      std::fprintf(stderr, "longshot: --monkey runs headless only; add --headless\n");
      return 2;
    }
    RegisterAllScriptCommands();
    return Monkey::Run(options, *options.monkeySeconds, options.monkeySeed);
  }
  if (options.headless) return HeadlessRunner::Run(options);
  return FrontendModule::RunWindowed(options);
}
