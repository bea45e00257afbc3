// What the game asks of the desktop: open a link, quit, share a text. Headless runs log what would
// have happened. Who the game is and which links it opens are settings (services/ServiceSettings).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ls {

class AppServices {
 public:
  // The desktop side; absent in headless runs.
  struct Backend {
    virtual ~Backend() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool SetClipboard(const std::string& text) = 0;
  };
  static void SetBackend(Backend* backend);
  static void SetQuitHandler(std::function<void()> handler);

  // Only http, https, market and mailto links with no control characters are opened; anything else
  // is refused and logged. Returns whether the link was handed on.
  static bool OpenLink(const std::string& url);
  static bool IsOpenableLink(const std::string& url);
  static void Quit();
  // Copies the text to the clipboard and shows a short notice.
  static void Share(const std::string& text);

  // What was asked this run, for the automation's checks.
  static const std::vector<std::string>& openedLinks();
  static const std::vector<std::string>& sharedTexts();
  static bool quitRequested();
  static void Reset();
};

}  // namespace ls
