// Application services.
#include "platform/sdk/Application.h"

#include "platform/sdk/AppServices.h"

namespace ls {

// Passes both calls straight to AppServices, which holds the quit state itself.
void Application::Quit() { AppServices::Quit(); }
bool Application::quitRequested() { return AppServices::quitRequested(); }

}  // namespace ls
