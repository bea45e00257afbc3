// The analytics package: events (time and name) kept on this machine only, in the save store under
// keys of its own. Nothing is sent anywhere.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

class KeyValueStore;

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdateRequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

struct AnalyticsEvent {
  std::string time;  // local "YYYY-MM-DD HH:MM:SS"
  std::string name;
};

class AnalyticsSdk {
 public:
  static constexpr const char* kEventPrefix = "sdk.analytics.event.";
  static constexpr const char* kNextKey = "sdk.analytics.next";
  static constexpr const char* kConsentKey = "sdk.analytics.consent";

  static std::string_view StatusName(DependencyStatus status);

  // Checks that events can be kept (a store to write to); the answer arrives later, through
  // `continuation`, run on the main thread by RunMainThreadContinuations.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  // Runs the continuations whose checks completed; the game calls it once a frame on the main thread.
  static void RunMainThreadContinuations();
  // Tests and tools: the next checks answer this instead of looking.
  static void ForceDependencyStatus(DependencyStatus status);
  static void ClearForcedDependencyStatus();

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool CollectionEnabled();
  static void SetUserProperty(const std::string& name, const std::string& value);
  static std::string UserProperty(const std::string& name);
  static void SetUserId(const std::string& id);
  static const std::string& UserId();
  static void SetSessionTimeoutDuration(int seconds);
  static int SessionTimeoutSeconds();

  // The player's own switch, kept in the store: when off, events are dropped.
  static void SetPlayerConsent(bool allowed);
  static bool PlayerConsent();

  // Keeps the event with the current local time, unless collection or the player's switch is off.
  static void LogEvent(const std::string& name);

  // Events kept since the process started (or Reset), oldest first.
  static const std::vector<AnalyticsEvent>& SessionEvents();
  static int SessionCount(std::string_view name);
  // Every event kept in a store, counted by name.
  static std::map<std::string, int> CountsIn(const KeyValueStore& store);
  static std::vector<AnalyticsEvent> EventsIn(const KeyValueStore& store);

  // Forgets the session's events, settings and pending checks (not the stored events).
  static void Reset();

 private:
  AnalyticsSdk() = delete;
};

}  // namespace ls
