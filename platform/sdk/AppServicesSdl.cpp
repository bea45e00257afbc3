// SDL hands the link to the desktop's own opener; the text never passes through a shell.
#include "platform/sdk/AppServicesSdl.h"

#include <SDL.h>

namespace ls {

bool AppServicesSdl::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool AppServicesSdl::SetClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace ls
