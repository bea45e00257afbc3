// The windowed game loop, inside the front-end module; the game binary reaches it through
// FrontendModule, by the C entry below.
#pragma once

#include "app/CommandLine.h"

namespace ls {

int RunWindowed(const CommandLine& options);

}  // namespace ls

extern "C" int longshot_frontend_run(const ls::CommandLine* options);
