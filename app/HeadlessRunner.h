// The game without a window: fixed 1/60 s steps, a wall clock and ad providers under a script's control.
#pragma once

#include "app/CommandLine.h"

namespace ls {

class HeadlessRunner {
 public:
  // Runs the script (or, without one, the first frame only); returns the exit status.
  static int Run(const CommandLine& options);
};

// Registers every automation command of the game; safe to call more than once.
void RegisterAllScriptCommands();

}  // namespace ls
