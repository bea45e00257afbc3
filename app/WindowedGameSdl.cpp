// Until the window lands, the windowed start runs the headless boot.
#include "app/HeadlessRunner.h"
#include "app/WindowedGame.h"

namespace ls {

int RunWindowed(const CommandLine& options) { return HeadlessRunner::Run(options); }

}  // namespace ls
