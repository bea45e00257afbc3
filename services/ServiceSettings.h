// Advert ids, test mode and store links, read from the "services" resource; anything missing or
// unreadable falls back to the built-in default.
#pragma once

#include <string>
#include <vector>

namespace ls {

struct ServiceSettings {
  std::string gameId = "3715531";
  std::string rewardedVideoPlacement = "rewardedVideo";
  std::string rewardVideoAdId = "ls-rewarded/longshot-main";
  bool testAds = true;
  std::string shareLinkPrefix = "https://play.google.com/store/apps/details?id=";
  std::string rateLinkPrefix = "https://play.google.com/store/apps/details?id=";
  std::string developerPage = "https://play.google.com/store/apps/developer?id=Longshot+Studio";
  std::vector<std::string> otherGames;

  // Reads the settings from JSON text; fields that are missing, empty or not links keep defaults.
  static ServiceSettings FromJson(const std::string& text);
  // The settings of the running game (read once from the resources folder).
  static const ServiceSettings& Current();
  // Tests: read again on the next Current.
  static void Reload();
};

}  // namespace ls
