// Who the game is and where it points: the package identifier, advert ids, test mode and the store
// links, read from the "services" resource; anything missing or unreadable keeps the built-in default.
#pragma once

#include <string>
#include <vector>

namespace ls {

struct ServiceSettings {
  // The identifier the stores and the desktop know the game by; the desktop entry, the AppStream
  // file and the installed icons carry the same one (the build reads it from services.json).
  std::string packageId = "example.longshot.Longshot";
  std::string gameId = "longshot-video-placeholder";
  std::string rewardedVideoPlacement = "rewardedVideo";
  std::string rewardVideoAdId = "ls-rewarded/longshot-main";
  bool testAds = true;
  std::string shareLinkPrefix = "https://longshot.example/games/details?id=";
  std::string rateLinkPrefix = "https://longshot.example/store/details?id=";
  std::string developerPage = "https://longshot.example/developer";
  std::vector<std::string> otherGames;

  // The store's web page of the game (share texts) and its store page (the rate buttons).
  std::string ShareLink() const { return shareLinkPrefix + packageId; }
  std::string RateLink() const { return rateLinkPrefix + packageId; }

  // Reads the settings from JSON text; fields that are missing, empty or not links keep defaults.
  static ServiceSettings FromJson(const std::string& text);
  // The content check of services.json's text: every field present and usable, each problem naming
  // the field ("services.json: 'rateLinkPrefix' is not an http(s) link").
  static void CheckText(const std::string& text, std::vector<std::string>& problems);
  // The same for the file in a resources folder; a missing, empty or refused file is a problem too.
  static void Check(const std::string& resourcesDir, std::vector<std::string>& problems);
  // A package identifier is dot-separated words of letters, digits, '_' and '-', at least two words,
  // so it can go into a link's query as it stands.
  static bool IsPackageId(const std::string& id);
  // The settings of the running game (read once per resources folder).
  static const ServiceSettings& Current();
  // Tests: read again on the next Current.
  static void Reload();
};

}  // namespace ls
