// Video network provider.
#include "platform/sdk/VideoAdNetwork.h"

#include "platform/engine/ProcessState.h"
#include "platform/sdk/AdControls.h"
#include "platform/sdk/SponsorCard.h"

namespace ls {
namespace {

// Models one process-wide ad slot that fills after a delay, plays as a SponsorCard and then fills
// again. Initialize starts the delay, Tick counts it down and raises OnReady, and Show empties the
// slot and reports through OnStart and OnFinish. ForceReady and ForceEmpty set the slot directly.
// The events live outside State, so a Reset alone leaves their subscribers in place.
struct State {
  bool initialized = false;
  bool testMode = false;
  bool ready = false;
  bool showing = false;
  bool empty = false;
  double fillLeft = 0;
  int generation = 0;  // a Reset makes cards of earlier runs report nothing
};

State& S() {
  static State s;
  return s;
}

}  // namespace

Event<const std::string&>& VideoAdNetwork::OnReady() {
  static Event<const std::string&> e;
  return e;
}
Event<const std::string&>& VideoAdNetwork::OnError() {
  static Event<const std::string&> e;
  return e;
}
Event<const std::string&>& VideoAdNetwork::OnStart() {
  static Event<const std::string&> e;
  return e;
}
Event<const std::string&, ShowResult>& VideoAdNetwork::OnFinish() {
  static Event<const std::string&, ShowResult> e;
  return e;
}

void VideoAdNetwork::Initialize(const std::string& gameId, bool testMode) {
  // A repeated call changes nothing, so the first test mode stands.
  if (S().initialized) return;
  if (gameId.empty()) {
    OnError().Invoke("Initialization failed: no game id");
    return;
  }
  S().initialized = true;
  S().testMode = testMode;
  S().fillLeft = fillSeconds;
}

bool VideoAdNetwork::IsInitialized() { return S().initialized; }
bool VideoAdNetwork::IsTestMode() { return S().testMode; }
bool VideoAdNetwork::IsReady() { return IsReady(kDefaultPlacement); }
// The placement name is not looked at: all placements share the one slot.
bool VideoAdNetwork::IsReady(const std::string&) { return S().initialized && S().ready && !S().showing; }

void VideoAdNetwork::Tick(double realSeconds) {
  State& s = S();
  // A negative fillSeconds stops filling altogether, and time does not count while a card is up.
  if (!s.initialized || s.ready || s.showing || s.empty || fillSeconds < 0) return;
  s.fillLeft -= realSeconds;
  if (s.fillLeft > 0) return;
  s.ready = true;
  OnReady().Invoke(kDefaultPlacement);
}

void VideoAdNetwork::Show(const std::string& placement) {
  State& s = S();
  if (!IsReady(placement)) {
    OnError().Invoke("Placement " + placement + " is not ready");
    return;
  }
  // The slot is emptied before OnStart, so its handlers already see the ad as spent.
  s.ready = false;
  s.fillLeft = fillSeconds;
  OnStart().Invoke(placement);
  if (AdControls::nextVideo == VideoOutcome::Fail) {
    AdControls::TakeNextVideo();
    // No card was opened and showing is still false, so refilling can begin with the next Tick.
    OnFinish().Invoke(placement, ShowResult::Failed);
    return;
  }
  s.showing = true;
  int generation = s.generation;
  SponsorCard::Show("Deadeye Range Gear", [placement, generation](CardResult r) {
    // A card opened in generation 2 and closed after a Reset to 3 is ignored, so it cannot clear
    // the new run's showing flag.
    if (S().generation != generation) return;
    S().showing = false;
    OnFinish().Invoke(placement, r == CardResult::Finished ? ShowResult::Finished : ShowResult::Skipped);
  });
}

void VideoAdNetwork::ForceReady() {
  S().empty = false;
  if (!S().initialized || S().showing) return;
  if (!S().ready) {
    S().ready = true;
    OnReady().Invoke(kDefaultPlacement);
  }
}

void VideoAdNetwork::ForceEmpty() {
  // Holds off Tick until ForceReady or Reset clears it.
  S().empty = true;
  S().ready = false;
}

void VideoAdNetwork::Reset() {
  // Read before State is replaced, which would put the number back to 0 and let old cards match
  // again.
  int g = S().generation + 1;
  S() = State{};
  S().generation = g;
  fillSeconds = 4.0;
}

namespace {
// The ad network and the controls that steer its next answers.
const ProcessState::Part kResetAds{[] {
  VideoAdNetwork::Reset();
  AdControls::Reset();
  VideoAdNetwork::OnReady().Clear();
  VideoAdNetwork::OnError().Clear();
  VideoAdNetwork::OnStart().Clear();
  VideoAdNetwork::OnFinish().Clear();
}};
}  // namespace

}  // namespace ls
