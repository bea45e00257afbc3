// Service settings: the game's identity, advert ids and links.
#include "services/ServiceSettings.h"

#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Templates.h"
#include "platform/engine/TextFile.h"
#include "platform/json/JsonRead.h"

namespace ls {
namespace {

// Reads the game's identity, advert ids and links from JSON, along two separate paths. The running
// game uses Current, which caches what FromJson returns and falls back to defaults field by field.
// The content check uses CheckText, which changes nothing and collects a message for each problem
// it finds. Both share the link and package tests, so they agree on what is usable. A link is
// judged by its lower-case http or https prefix alone.
bool IsLink(const std::string& s) { return s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0; }

// Decides which extra test a value must pass; Text only has to be non-empty.
enum class Kind { Text, Link, PackageId };

// Overwrites the target only with a usable value, so the default already in it survives otherwise.
// An absent field is passed over silently, while a present but unusable one is logged.
void Take(const JsonRead::json& doc, const char* key, std::string& into, Kind kind) {
  if (!JsonRead::Field(doc, key)) return;
  std::string v = JsonRead::ReadString(doc, key);
  bool usable = !v.empty() && (kind != Kind::Link || IsLink(v)) &&
                (kind != Kind::PackageId || ServiceSettings::IsPackageId(v));
  if (!usable) {
    Log::Warning(std::string("services: '") + key + "' is not usable; keeping the default");
    return;
  }
  into = v;
}

// The settings and the resources folder they were read from.
struct Cache {
  // Empty means not read yet, which is different from having been read and found to be all
  // defaults.
  std::optional<ServiceSettings> settings;
  std::string root;
};

Cache& Cached() {
  // A function-local static is built on first use, so it does not depend on the initialization
  // order of other globals.
  static Cache c;
  return c;
}
// Read again from the resources folder of the next game.
const ProcessState::Part kResetCached{[] { Cached() = Cache{}; }};

}  // namespace

ServiceSettings ServiceSettings::FromJson(const std::string& text) {
  ServiceSettings s;
  auto doc = JsonRead::Parse(text);
  // Text that is not a JSON object gives the full set of defaults, not an error.
  if (!doc || !doc->is_object()) return s;
  Take(*doc, "packageId", s.packageId, Kind::PackageId);
  Take(*doc, "gameId", s.gameId, Kind::Text);
  Take(*doc, "rewardedVideoPlacement", s.rewardedVideoPlacement, Kind::Text);
  Take(*doc, "rewardVideoAdId", s.rewardVideoAdId, Kind::Text);
  // Tested for presence first, so a file without the field keeps test mode at its default.
  if (JsonRead::Field(*doc, "testAds")) s.testAds = JsonRead::ReadBool(*doc, "testAds");
  Take(*doc, "shareLinkPrefix", s.shareLinkPrefix, Kind::Link);
  Take(*doc, "rateLinkPrefix", s.rateLinkPrefix, Kind::Link);
  Take(*doc, "developerPage", s.developerPage, Kind::Link);
  // Entries that are not links are dropped without a warning, so the list may end up shorter than
  // the one in the file.
  if (const auto* games = JsonRead::ReadArray(*doc, "otherGames"))
    for (const auto& g : *games)
      if (std::string link = JsonRead::AsString(g); IsLink(link)) s.otherGames.push_back(link);
  return s;
}

void ServiceSettings::CheckText(const std::string& text, std::vector<std::string>& problems) {
  const std::string prefix = "services.json: ";
  auto doc = JsonRead::Parse(text);
  if (!doc || !doc->is_object()) {
    problems.push_back(prefix + (text.empty() ? "is empty" : "is not a JSON object"));
    return;
  }
  struct Rule {
    const char* key;
    Kind kind;
  };
  for (const Rule& r : {Rule{"packageId", Kind::PackageId}, Rule{"gameId", Kind::Text},
                        Rule{"rewardedVideoPlacement", Kind::Text}, Rule{"rewardVideoAdId", Kind::Text},
                        Rule{"shareLinkPrefix", Kind::Link}, Rule{"rateLinkPrefix", Kind::Link},
                        Rule{"developerPage", Kind::Link}}) {
    const std::string field = std::string("'") + r.key + "' ";
    if (!JsonRead::Field(*doc, r.key)) {
      problems.push_back(prefix + field + "is missing");
      continue;
    }
    const auto& value = (*doc)[r.key];
    // The type is tested first because get<std::string>() throws on a value that is not a string.
    // The continue then keeps one bad field from being reported twice.
    if (!value.is_string() || value.get<std::string>().empty()) {
      problems.push_back(prefix + field + "must be a non-empty text");
      continue;
    }
    const std::string v = value.get<std::string>();
    if (r.kind == Kind::Link && !IsLink(v)) problems.push_back(prefix + field + "is not an http(s) link");
    if (r.kind == Kind::PackageId && !IsPackageId(v))
      problems.push_back(prefix + field + "is not a package identifier (dot-separated words)");
  }
  if (!JsonRead::Field(*doc, "testAds"))
    problems.push_back(prefix + "'testAds' is missing");
  else if (!(*doc)["testAds"].is_boolean())
    problems.push_back(prefix + "'testAds' must be true or false");
  // The only optional field: its absence is no problem, but if present it must be an array of
  // links.
  if (JsonRead::Field(*doc, "otherGames")) {
    const auto& games = (*doc)["otherGames"];
    if (!games.is_array()) {
      problems.push_back(prefix + "'otherGames' must be a list of links");
    } else {
      // Every bad element is reported with its zero-based index, so a list with one good link
      // followed by a number names element 1.
      for (size_t i = 0; i < games.size(); ++i)
        if (!games[i].is_string() || !IsLink(games[i].get<std::string>()))
          problems.push_back(prefix + "'otherGames' element " + std::to_string(i) +
                             " is not an http(s) link");
    }
  }
}

void ServiceSettings::Check(const std::string& resourcesDir, std::vector<std::string>& problems) {
  std::string error;
  auto text = TextFile::Read(resourcesDir + "/services.json", &error);
  if (!text) {
    // A missing file is reported with the folder searched; other read failures pass on the
    // reader's own message.
    problems.push_back("services.json: " +
                       (error == TextFile::kMissing ? "missing from " + resourcesDir : error));
    return;
  }
  CheckText(*text, problems);
}

bool ServiceSettings::IsPackageId(const std::string& id) {
  // The empty test comes first because front() and back() are undefined on an empty string.
  if (id.empty() || id.size() > 255 || id.front() == '.' || id.back() == '.') return false;
  bool dot = false;
  char last = 0;
  for (char c : id) {
    bool word =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!word && c != '.') return false;
    // Two dots in a row would make an empty word. So "a.b" passes, "a..b" fails at its second dot,
    // and "ab" gets through the loop but fails at the end for having no dot.
    if (c == '.' && last == '.') return false;
    dot = dot || c == '.';
    last = c;
  }
  return dot;
}

const ServiceSettings& ServiceSettings::Current() {
  // A different resources folder has its own settings.
  Cache& c = Cached();
  // Reads when nothing is cached or the resources folder has changed. The returned reference
  // points into the cache, so a later re-read or Reload replaces what it refers to; copy values
  // that must last.
  if (!c.settings || c.root != Resources::Root()) {
    auto text = Resources::LoadText("services");
    // Defaults are cached too, so a missing resource is not looked up again on each call.
    c.settings = text ? FromJson(*text) : ServiceSettings{};
    c.root = Resources::Root();
  }
  return *c.settings;
}

// Clearing the settings is enough: Current reads again even though the folder is unchanged.
void ServiceSettings::Reload() { Cached().settings.reset(); }

}  // namespace ls
