// What the next rewarded video does, when automation or a test decides instead of the player.
#pragma once

namespace ls {

enum class VideoOutcome { Player, Finish, Skip, Fail };

class AdControls {
 public:
  // Taken by the next video shown by either provider, then back to Player.
  static inline VideoOutcome nextVideo = VideoOutcome::Player;
  // The next load of the ad unit fails ("No fill"), then loads work again.
  static inline bool nextLoadFails = false;
  // Real seconds a load of the ad unit takes, and the sponsor card's countdown.
  static inline double loadSeconds = 1.5;
  static inline double cardSeconds = 5.0;

  static VideoOutcome TakeNextVideo() {
    VideoOutcome o = nextVideo;
    nextVideo = VideoOutcome::Player;
    return o;
  }
  static void Reset() {
    nextVideo = VideoOutcome::Player;
    nextLoadFails = false;
    loadSeconds = 1.5;
    cardSeconds = 5.0;
  }
};

}  // namespace ls
