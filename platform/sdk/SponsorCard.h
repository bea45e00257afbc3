// The full-screen card a rewarded video plays as: a sponsor message, a countdown and a close button.
// Closing before the countdown ends is a skip; after it, the video counts as watched.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/sdk/AdControls.h"

namespace ls {

class Text;
enum class CardResult { Finished, Skipped };

class SponsorCard : public Component {
 public:
  static constexpr const char* kObjectName = "SponsorCard";

  double seconds = 5.0;
  // Decided by automation: finish by itself at the end, or skip at once.
  VideoOutcome scripted = VideoOutcome::Player;
  Handle<Text> countdown;
  Handle<Text> closeLabel;

  // Builds the card over everything (it survives scene changes) and calls `done` once.
  static SponsorCard* Show(const std::string& sponsor, std::function<void(CardResult)> done);
  static bool Showing();

  void Close();
  double remaining() const { return remaining_; }

  // Every frame, in real time: counts down; a scripted card ends itself.
  void Update() override;

 private:
  void Finish(CardResult r);
  std::function<void(CardResult)> done_;
  double remaining_ = 5.0;
  bool ended_ = false;
};

}  // namespace ls
