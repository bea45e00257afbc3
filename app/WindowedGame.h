// The windowed game loop (front-end builds only).
#pragma once

#include "app/CommandLine.h"

namespace ls {

int RunWindowed(const CommandLine& options);

}  // namespace ls
