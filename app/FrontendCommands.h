// The automation's commands for virtual buttons and screenshots.
#pragma once

namespace ls {

// press NAME, hold NAME SECONDS, screenshot FILE.
void RegisterFrontendCommands();

}  // namespace ls
