// Service settings.
#include "services/ServiceSettings.h"

#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Templates.h"
#include "platform/json/JsonRead.h"

namespace ls {
namespace {

bool IsLink(const std::string& s) { return s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0; }

void Take(const JsonRead::json& doc, const char* key, std::string& into, bool link) {
  if (!JsonRead::Field(doc, key)) return;
  std::string v = JsonRead::ReadString(doc, key);
  if (v.empty() || (link && !IsLink(v))) {
    Log::Warning(std::string("services: '") + key + "' is not usable; keeping the default");
    return;
  }
  into = v;
}

std::optional<ServiceSettings>& Cached() {
  static std::optional<ServiceSettings> s;
  return s;
}
// Read again from the resources folder of the next game.
const ProcessState::Part kResetCached{[] { Cached().reset(); }};

}  // namespace

ServiceSettings ServiceSettings::FromJson(const std::string& text) {
  ServiceSettings s;
  auto doc = JsonRead::Parse(text);
  if (!doc || !doc->is_object()) return s;
  Take(*doc, "gameId", s.gameId, false);
  Take(*doc, "rewardedVideoPlacement", s.rewardedVideoPlacement, false);
  Take(*doc, "rewardVideoAdId", s.rewardVideoAdId, false);
  if (JsonRead::Field(*doc, "testAds")) s.testAds = JsonRead::ReadBool(*doc, "testAds");
  Take(*doc, "shareLinkPrefix", s.shareLinkPrefix, true);
  Take(*doc, "rateLinkPrefix", s.rateLinkPrefix, true);
  Take(*doc, "developerPage", s.developerPage, true);
  if (const auto* games = JsonRead::ReadArray(*doc, "otherGames"))
    for (const auto& g : *games)
      if (std::string link = JsonRead::AsString(g); IsLink(link)) s.otherGames.push_back(link);
  return s;
}

const ServiceSettings& ServiceSettings::Current() {
  if (!Cached()) {
    auto text = Resources::LoadText("services");
    Cached() = text ? FromJson(*text) : ServiceSettings{};
  }
  return *Cached();
}

void ServiceSettings::Reload() { Cached().reset(); }

}  // namespace ls
