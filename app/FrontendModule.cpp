// Finding and loading the windowed front end.
#include "app/FrontendModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <system_error>

namespace ls {

std::filesystem::path FrontendModule::Find(const std::filesystem::path& binaryDir) {
  std::error_code ec;
  for (const std::filesystem::path& candidate :
       {binaryDir / kFileName, binaryDir / kInstalledDir / kFileName}) {
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.lexically_normal();
  }
  return {};
}

int FrontendModule::RunWindowed(const CommandLine& options) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path module = ec ? std::filesystem::path() : Find(self.parent_path());
  if (module.empty()) {
    std::fprintf(stderr,
                 "longshot: this build has no window (no %s beside it or in %s); run with --headless\n",
                 kFileName, kInstalledDir);
    return 1;
  }
  // The module takes the engine, the rules and the scenes from this binary, which exports them.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "longshot: cannot load the window front end %s: %s\n", module.c_str(), dlerror());
    return 1;
  }
  using Entry = int (*)(const CommandLine*);
  auto run = reinterpret_cast<Entry>(dlsym(handle, kEntry));
  if (!run) {
    std::fprintf(stderr, "longshot: %s has no %s\n", module.c_str(), kEntry);
    dlclose(handle);
    return 1;
  }
  int rc = run(&options);
  // Left loaded: objects it made may still run destructors at exit.
  return rc;
}

}  // namespace ls
