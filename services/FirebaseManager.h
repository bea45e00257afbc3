// The game's analytics logger: starts the analytics package and records named events.
#pragma once

#include <string>

#include "platform/engine/Singleton.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace ls {

class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool firebaseInitialized = false;

  // Records the event, then logs "Logging firebase Event: " and the name; never throws.
  void LogEvent(const std::string& Message);
  // Called only from the dependency check's continuation.
  void InitializeFirebase();

  // First frame: asks for the dependency check; its answer comes back on the main thread.
  void Start() override;
  // Every frame: delivers the package's main-thread continuations.
  void Update() override;
};

}  // namespace ls
