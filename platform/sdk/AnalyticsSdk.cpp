// Local analytics: counts by name and the last events, in two store documents written at most once a
// second, so the save stays small however long the game is played.
#include "platform/sdk/AnalyticsSdk.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/clock/Clock.h"
#include "platform/clock/LocalDateTime.h"
#include "platform/engine/ProcessState.h"
#include "platform/json/JsonRead.h"
#include "platform/json/StoredText.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoreTransaction.h"

namespace ls {
namespace {

struct State {
  std::vector<std::function<void(DependencyStatus)>> waiting;  // checked, answer not yet delivered
  std::vector<std::function<void(DependencyStatus)>> ready;    // answer due on the next main-thread run
  std::optional<DependencyStatus> forced;
  bool collection = true;
  std::map<std::string, std::string> properties;
  std::string userId;
  int sessionTimeout = 1800;
  std::vector<AnalyticsEvent> session;  // the last events only
  std::map<std::string, int, std::less<>> sessionCounts;
  // What the store holds plus what is not written yet; read from the store on the first event.
  KeyValueStore* keptIn = nullptr;
  std::map<std::string, int> counts;
  std::deque<AnalyticsEvent> recent;
  std::vector<std::string> legacyKeys;  // an older save's keys, deleted by the next write
  bool dirty = false;
  std::optional<std::chrono::steady_clock::time_point> lastWrite;
};

State& S() {
  static State s;
  return s;
}

DependencyStatus Check() {
  if (S().forced) return *S().forced;
  return DependencyStatus::Available;
}

std::optional<AnalyticsEvent> ReadEvent(const std::string& text) {
  // "YYYY-MM-DD HH:MM:SS name"
  if (text.size() < 21 || text[19] != ' ') return std::nullopt;
  return AnalyticsEvent{text.substr(0, 19), text.substr(20)};
}

struct Kept {
  std::map<std::string, int> counts;
  std::deque<AnalyticsEvent> recent;
  std::vector<std::string> legacyKeys;
};

void Keep(Kept& k, AnalyticsEvent e) {
  int& n = k.counts[e.name];
  if (n < INT32_MAX) ++n;
  k.recent.push_back(std::move(e));
  while (k.recent.size() > AnalyticsSdk::kRecentEvents) k.recent.pop_front();
}

// The two documents, then any events of an older save's one-key-per-event form on top.
Kept ReadKept(const KeyValueStore& store) {
  Kept k;
  if (auto counts = JsonRead::Parse(store.GetString(AnalyticsSdk::kCountsKey, ""));
      counts && counts->is_object())
    for (auto it = counts->begin(); it != counts->end(); ++it) {
      int n = JsonRead::AsInt(it.value());
      if (n > 0) k.counts[it.key()] = n;
    }
  if (auto recent = JsonRead::Parse(store.GetString(AnalyticsSdk::kRecentKey, ""));
      recent && recent->is_array())
    for (const auto& item : *recent)
      if (auto e = ReadEvent(JsonRead::AsString(item))) k.recent.push_back(std::move(*e));
  while (k.recent.size() > AnalyticsSdk::kRecentEvents) k.recent.pop_front();
  const std::string prefix = AnalyticsSdk::kEventPrefix;
  for (const std::string& key : store.Keys()) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    k.legacyKeys.push_back(key);
    if (auto e = ReadEvent(store.GetString(key, ""))) Keep(k, std::move(*e));
  }
  return k;
}

// Loads what the current store keeps, once per store.
void Load() {
  KeyValueStore& store = Prefs::Store();
  if (S().keptIn == &store) return;
  Kept k = ReadKept(store);
  S().keptIn = &store;
  S().counts = std::move(k.counts);
  S().recent = std::move(k.recent);
  // The older form goes with the next write, in the same commit.
  S().legacyKeys = std::move(k.legacyKeys);
  S().dirty = !S().legacyKeys.empty();
}

}  // namespace

std::string_view AnalyticsSdk::StatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  if (continuation) S().waiting.push_back(std::move(continuation));
}

void AnalyticsSdk::RunMainThreadContinuations() {
  // Checks asked for during one frame answer on the next, never inside the asking call.
  auto due = std::move(S().ready);
  S().ready = std::move(S().waiting);
  S().waiting.clear();
  for (auto& c : due) c(Check());
}

void AnalyticsSdk::ForceDependencyStatus(DependencyStatus status) { S().forced = status; }
void AnalyticsSdk::ClearForcedDependencyStatus() { S().forced.reset(); }

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) { S().collection = enabled; }
bool AnalyticsSdk::CollectionEnabled() { return S().collection; }
void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  S().properties[name] = value;
}
std::string AnalyticsSdk::UserProperty(const std::string& name) {
  auto it = S().properties.find(name);
  return it == S().properties.end() ? std::string() : it->second;
}
void AnalyticsSdk::SetUserId(const std::string& id) { S().userId = id; }
const std::string& AnalyticsSdk::UserId() { return S().userId; }
void AnalyticsSdk::SetSessionTimeoutDuration(int seconds) { S().sessionTimeout = seconds; }
int AnalyticsSdk::SessionTimeoutSeconds() { return S().sessionTimeout; }

void AnalyticsSdk::SetPlayerConsent(bool allowed) { Prefs::SetInt(kConsentKey, allowed ? 1 : 0); }
bool AnalyticsSdk::PlayerConsent() { return Prefs::GetInt(kConsentKey, 1) != 0; }

void AnalyticsSdk::LogEvent(const std::string& name) {
  if (!S().collection || !PlayerConsent()) return;
  Load();
  AnalyticsEvent e{LocalDateTime::Format(Clock::Current().Now()), name};
  int& n = S().counts[name];
  if (n < INT32_MAX) ++n;
  S().recent.push_back(e);
  while (S().recent.size() > kRecentEvents) S().recent.pop_front();
  S().dirty = true;
  // The session's list is for tests and scripts; it too keeps only the last events, with counts of all.
  ++S().sessionCounts[name];
  S().session.push_back(std::move(e));
  if (S().session.size() > 2 * kRecentEvents)
    S().session.erase(S().session.begin(), S().session.begin() + static_cast<std::ptrdiff_t>(kRecentEvents));
  FlushIfDue();
}

void AnalyticsSdk::FlushIfDue() {
  if (!S().dirty) return;
  const auto now = std::chrono::steady_clock::now();
  if (!S().lastWrite || now - *S().lastWrite >= std::chrono::duration<double>(kWriteIntervalSeconds)) Flush();
}

void AnalyticsSdk::Flush() {
  if (!S().dirty || S().keptIn != &Prefs::Store()) return;
  nlohmann::ordered_json counts = nlohmann::ordered_json::object();
  for (const auto& [name, n] : S().counts) counts[name] = n;
  nlohmann::ordered_json recent = nlohmann::ordered_json::array();
  for (const auto& e : S().recent) recent.push_back(e.time + " " + e.name);
  StoreTransaction both;
  Prefs::SetString(kCountsKey, StoredText::Write(counts));
  Prefs::SetString(kRecentKey, StoredText::Write(recent));
  for (const std::string& key : S().legacyKeys) Prefs::DeleteKey(key);
  if (!S().legacyKeys.empty() && Prefs::HasKey(kNextKey)) Prefs::DeleteKey(kNextKey);
  S().legacyKeys.clear();
  S().dirty = false;
  S().lastWrite = std::chrono::steady_clock::now();
}

const std::vector<AnalyticsEvent>& AnalyticsSdk::SessionEvents() { return S().session; }

int AnalyticsSdk::SessionCount(std::string_view name) {
  auto it = S().sessionCounts.find(name);
  return it == S().sessionCounts.end() ? 0 : it->second;
}

std::vector<AnalyticsEvent> AnalyticsSdk::EventsIn(const KeyValueStore& store) {
  Kept k = ReadKept(store);
  return {k.recent.begin(), k.recent.end()};
}

std::map<std::string, int> AnalyticsSdk::CountsIn(const KeyValueStore& store) {
  return ReadKept(store).counts;
}

void AnalyticsSdk::Reset() { S() = State{}; }

namespace {
const ProcessState::Part kResetAnalytics{[] { AnalyticsSdk::Reset(); }};
}  // namespace

}  // namespace ls
