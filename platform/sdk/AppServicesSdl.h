// The desktop side of the app services: links through SDL_OpenURL (never a shell) and the clipboard.
#pragma once

#include "platform/sdk/AppServices.h"

namespace ls {

class AppServicesSdl : public AppServices::Backend {
 public:
  bool OpenUrl(const std::string& url) override;
  bool SetClipboard(const std::string& text) override;
};

}  // namespace ls
