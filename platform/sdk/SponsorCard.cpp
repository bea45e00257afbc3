// Sponsor card.
#include "platform/sdk/SponsorCard.h"

#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/UiFactory.h"

namespace ls {

// Builds the card's whole UI, attaches the component and hands it the caller's callback. From then
// on Update counts down and refreshes the texts, while the button goes through Close; both end in
// Finish, which destroys the card and reports the result. The ended_ flag closes the card to
// further updates and clicks once that has happened.
SponsorCard* SponsorCard::Show(const std::string& sponsor, std::function<void(CardResult)> done) {
  GameObject* root = UiFactory::Canvas(kObjectName, 1000);
  DontDestroyOnLoad(root);
  Transform* t = root->transform();
  UiFactory::Fill("Backdrop", t, {0.02f, 0.03f, 0.05f, 1});
  GameObject* frame =
      UiFactory::Panel("Frame", t, {0.5f, 0.5f}, {0, 0}, {860, 460}, {0.11f, 0.14f, 0.19f, 1});
  if (auto* img = frame->GetComponent<Image>()) {
    img->cornerRadius = 18;
    img->borderWidth = 3;
    img->borderColor = {0.95f, 0.62f, 0.18f, 1};
  }
  Transform* f = frame->transform();
  UiFactory::Label("Tag", f, "SPONSORED", {0.5f, 0.0f}, {0, 40}, {600, 36}, 22, {0.95f, 0.62f, 0.18f, 1})
      ->bold = true;
  Text* title = UiFactory::Label("Title", f, sponsor, {0.5f, 0.0f}, {0, 130}, {800, 90}, 44);
  title->bold = true;
  UiFactory::Label("Message", f, "Watch to the end to earn your reward.", {0.5f, 0.0f}, {0, 220}, {800, 50},
                   26, {0.8f, 0.84f, 0.9f, 1});
  Text* count = UiFactory::Label("Countdown", f, "", {0.5f, 0.0f}, {0, 320}, {800, 60}, 34);
  Button* close = UiFactory::MakeButton("CloseButton", t, "Skip", {1, 0}, {-110, 60}, {160, 56},
                                        {0.3f, 0.1f, 0.1f, 0.95f});
  auto* card = root->AddComponent<SponsorCard>();
  card->countdown = count;
  card->closeLabel = close->GetComponentInChildren<Text>();
  card->done_ = std::move(done);
  card->seconds = AdControls::cardSeconds;
  // The countdown starts from the configured length; the member's own default of 5 would ignore
  // it.
  card->remaining_ = card->seconds;
  // Takes the scripted outcome for this card, to be acted on in Update.
  card->scripted = AdControls::TakeNextVideo();
  close->onClick.Subscribe(card, [card] { card->Close(); });
  FocusScope::On(root, true, close, close);  // back skips, as the button does
  count->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(card->seconds)));
  return card;
}

bool SponsorCard::Showing() {
  // An ended card is passed over, so one that is still found after Finish does not count as
  // showing.
  for (SponsorCard* c : FindObjectsOfType<SponsorCard>())
    if (!c->ended_) return true;
  return false;
}

void SponsorCard::Update() {
  if (ended_) return;
  // CardResult has no failure value, so a scripted Fail also reports a skip.
  if (scripted == VideoOutcome::Skip || scripted == VideoOutcome::Fail) {
    Finish(CardResult::Skipped);
    return;
  }
  if (started()) remaining_ -= Time::unscaledDeltaTime();
  if (remaining_ <= 0) {
    remaining_ = 0;
    // Without a scripted finish the card stays up at zero until it is closed.
    if (scripted == VideoOutcome::Finish) {
      Finish(CardResult::Finished);
      return;
    }
  }
  if (Text* c = countdown.get())
    c->text = remaining_ > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_)))
                             : "Reward earned!";
  if (Text* l = closeLabel.get()) l->text = remaining_ > 0 ? "Skip" : "Close";
}

void SponsorCard::Close() {
  if (ended_) return;
  Finish(remaining_ > 0 ? CardResult::Skipped : CardResult::Finished);
}

void SponsorCard::Finish(CardResult r) {
  // Set before the callback runs, so a Close or Showing call from inside it already finds the card
  // ended.
  ended_ = true;
  Destroy(gameObject());
  // Moving the callback to a local keeps it alive while it runs and leaves nothing behind to call
  // twice.
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(r);
}

}  // namespace ls
