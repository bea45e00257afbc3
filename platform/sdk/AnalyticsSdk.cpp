// Local analytics: one store key per event, numbered, so adding one never rewrites the others.
#include "platform/sdk/AnalyticsSdk.h"

#include <cstdio>
#include <optional>

#include "platform/clock/Clock.h"
#include "platform/clock/LocalDateTime.h"
#include "platform/engine/ProcessState.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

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
  std::vector<AnalyticsEvent> session;
};

State& S() {
  static State s;
  return s;
}

DependencyStatus Check() {
  if (S().forced) return *S().forced;
  return DependencyStatus::Available;
}

std::string EventKey(int n) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%010d", AnalyticsSdk::kEventPrefix, n);
  return buf;
}

std::optional<AnalyticsEvent> ReadEvent(const std::string& text) {
  // "YYYY-MM-DD HH:MM:SS name"
  if (text.size() < 21 || text[19] != ' ') return std::nullopt;
  return AnalyticsEvent{text.substr(0, 19), text.substr(20)};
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
  AnalyticsEvent e{LocalDateTime::Format(Clock::Current().Now()), name};
  int n = Prefs::GetInt(kNextKey, 0);
  if (n < 0) n = 0;
  Prefs::SetString(EventKey(n), e.time + " " + e.name);
  Prefs::SetInt(kNextKey, n == INT32_MAX ? 0 : n + 1);
  S().session.push_back(std::move(e));
}

const std::vector<AnalyticsEvent>& AnalyticsSdk::SessionEvents() { return S().session; }

int AnalyticsSdk::SessionCount(std::string_view name) {
  int n = 0;
  for (auto& e : S().session)
    if (e.name == name) ++n;
  return n;
}

std::vector<AnalyticsEvent> AnalyticsSdk::EventsIn(const KeyValueStore& store) {
  std::vector<AnalyticsEvent> out;
  const std::string prefix = kEventPrefix;
  for (const std::string& key : store.Keys()) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    if (auto e = ReadEvent(store.GetString(key, ""))) out.push_back(std::move(*e));
  }
  return out;
}

std::map<std::string, int> AnalyticsSdk::CountsIn(const KeyValueStore& store) {
  std::map<std::string, int> counts;
  for (auto& e : EventsIn(store)) ++counts[e.name];
  return counts;
}

void AnalyticsSdk::Reset() { S() = State{}; }

namespace {
const ProcessState::Part kResetAnalytics{[] { AnalyticsSdk::Reset(); }};
}  // namespace

}  // namespace ls
