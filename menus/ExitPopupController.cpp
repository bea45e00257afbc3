// Exit popup.
#include "menus/ExitPopupController.h"

#include "platform/engine/Runtime.h"
#include "platform/sdk/Application.h"

namespace ls {

// Quits the application once the player confirms, or destroys the popup to stay.
void ExitPopupController::YesExit() { Application::Quit(); }
void ExitPopupController::DisposePopup() { Destroy(gameObject()); }

}  // namespace ls
