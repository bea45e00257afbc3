// The analytics package: events (time and name) kept on this machine only, in the save store under
// keys of its own: a count per event name and the last events. Nothing is sent anywhere.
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
  // A count per event name, and the last kRecentEvents events as "YYYY-MM-DD HH:MM:SS name" texts.
  static constexpr const char* kCountsKey = "sdk.analytics.counts";
  static constexpr const char* kRecentKey = "sdk.analytics.recent";
  static constexpr size_t kRecentEvents = 1000;
  // Older saves kept one key per event; they are folded into the two above when first read.
  static constexpr const char* kEventPrefix = "sdk.analytics.event.";
  static constexpr const char* kNextKey = "sdk.analytics.next";
  // The kept events are written at most this often; Flush writes what is pending at once.
  static constexpr double kWriteIntervalSeconds = 1.0;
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
  // Writes the counts and the last events if any changed since the last write (on pause and at exit).
  static void Flush();
  // Flush, once the write interval has passed since the last write (the game calls it every frame).
  static void FlushIfDue();

  // The last events kept since the process started (or Reset), oldest first; the counts cover all.
  static const std::vector<AnalyticsEvent>& SessionEvents();
  static int SessionCount(std::string_view name);
  // Every event kept in a store, counted by name (also those of an older save's keys).
  static std::map<std::string, int> CountsIn(const KeyValueStore& store);
  // The last events kept in a store, oldest first.
  static std::vector<AnalyticsEvent> EventsIn(const KeyValueStore& store);

  // Forgets the session's events, settings, pending checks and unwritten events (not the stored ones).
  static void Reset();

 private:
  AnalyticsSdk() = delete;
};

}  // namespace ls
