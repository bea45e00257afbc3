// What the game asks of the desktop: open a link, quit, share a text, and who the game is (package
// identifier, store link prefixes). Headless runs log what would have happened.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ls {

class AppServices {
 public:
  // Settings: the identifier the store knows the game by and the link forms built from it.
  static inline std::string packageIdentifier = "com.longshot.sniper";
  static inline std::string storeLinkPrefix = "https://play.google.com/store/apps/details?id=";
  static inline std::string marketLinkPrefix = "market://details?id=";
  static inline std::string developerPage = "https://play.google.com/store/apps/developer?id=Longshot+Games";
  static std::string StoreLink() { return storeLinkPrefix + packageIdentifier; }
  static std::string MarketLink() { return marketLinkPrefix + packageIdentifier; }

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
