// Analytics logger.
#include "services/FirebaseManager.h"

#include <exception>

#include "platform/engine/Log.h"

namespace ls {

// Starts analytics in two steps: Start asks for a dependency check, and its answer, delivered by
// Update, either runs InitializeFirebase or logs an error. The callback holds a handle because the
// component may be gone by then. Failures are logged and do not reach the game.
void FirebaseManager::Start() {
  Handle<FirebaseManager> self(this);
  AnalyticsSdk::CheckAndFixDependenciesAsync([self](DependencyStatus status) {
    FirebaseManager* m = self.get();
    if (!m) return;  // the logger went with its scene before the answer came
    m->dependencyStatus = status;
    if (status == DependencyStatus::Available) {
      m->InitializeFirebase();
    } else {
      Log::Error("Could not resolve all Firebase dependencies: " +
                 std::string(AnalyticsSdk::StatusName(status)));
    }
  });
}

// Has to keep running: without it the dependency answer would not be delivered and initialization
// would not happen.
void FirebaseManager::Update() { AnalyticsSdk::RunMainThreadContinuations(); }

void FirebaseManager::InitializeFirebase() {
  try {
    Log::Info("Enabling data collection.");
    AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
    Log::Info("Set user properties.");
    AnalyticsSdk::SetUserProperty("sign_up_method", "Google");
    AnalyticsSdk::SetUserId("uber_user_510");
    AnalyticsSdk::SetSessionTimeoutDuration(30 * 60);
    // Set after the calls that may throw, so an exception leaves it false.
    firebaseInitialized = true;
    Log::Info("Firebase Initialized");
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void FirebaseManager::LogEvent(const std::string& Message) {
  try {
    AnalyticsSdk::LogEvent(Message);
    Log::Info("Logging firebase Event: " + Message);
  } catch (const std::exception& e) {
    Log::Info(std::string("Exception") + e.what());
  }
}

}  // namespace ls
