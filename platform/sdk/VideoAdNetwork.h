// The video network provider: once initialised it fills its placement by itself and reports when a
// video is ready; a shown video ends as finished, skipped or failed.
#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace ls {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class VideoAdNetwork {
 public:
  static constexpr const char* kDefaultPlacement = "rewardedVideo";

  // Listener calls; a subscriber passes itself as owner so its calls end with it.
  static Event<const std::string&>& OnReady();
  static Event<const std::string&>& OnError();
  static Event<const std::string&>& OnStart();
  static Event<const std::string&, ShowResult>& OnFinish();

  // Once per run; later calls are ignored. An empty game id is an error and fills nothing.
  static void Initialize(const std::string& gameId, bool testMode);
  static bool IsInitialized();
  static bool IsTestMode();
  // Ready to show on the default placement.
  static bool IsReady();
  static bool IsReady(const std::string& placement);
  static void Show(const std::string& placement);
  // Advances the fill by real seconds; the advert manager calls it every frame.
  static void Tick(double realSeconds);

  // Seconds after initialising or after a show until the next video is ready; a negative value
  // means the network has nothing to fill with.
  static inline double fillSeconds = 4.0;
  // Automation and tests: ready at once, or empty from now on.
  static void ForceReady();
  static void ForceEmpty();
  // Back to a network that was never initialised.
  static void Reset();
};

}  // namespace ls
