// Keys of a mission scene.
#include "play/MissionControls.h"

#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiNavigator.h"
#include "play/GameManager.h"
#include "play/PopupGameplay.h"

namespace ls {

void MissionControls::PressVirtual(const std::string& name) {
  Input::QueueButton(name, true);
  releases_.push_back(name);
}

Button* MissionControls::OpenPopupButton() {
  PopupGameplay* top = nullptr;
  for (auto& p : PopupGameplay::Open())  // the newest is on top
    if (p && p->gameObject()->activeInHierarchy()) top = p.get();
  if (!top) return nullptr;
  for (Button* b : top->gameObject()->GetComponentsInChildren<Button>())
    if (b->CanClick()) return b;
  return nullptr;
}

void MissionControls::Update() {
  // Presses queued by on-screen buttons last frame are let go now.
  for (const std::string& name : releases_) Input::QueueButton(name, false);
  releases_.clear();

  GameManager* game = GameManager::Instance.get();
  Button* popupButton = OpenPopupButton();
  GameObject* rate = rateUsPanel.get();
  Button* start = startButton.get();
  bool briefing = start && start->gameObject()->activeInHierarchy();
  bool rating = rate && rate->activeInHierarchy();
  bool playing = game && !briefing && !rating && !popupButton && !game->isFinished;

  // A key the menu navigation already used (the focused popup button, back in a popup) is not used twice.
  bool navigated = UiNavigator::consumedThisFrame();
  if (!navigated && Input::GetButtonDown("Submit")) {
    if (popupButton) {
      popupButton->Click();
    } else if (rating) {
      if (Button* b = rateFirstButton.get()) b->Click();
    } else if (briefing) {
      start->Click();
    }
  } else if (!navigated && playing && (Input::GetButtonDown("Pause") || Input::GetButtonDown("Back"))) {
    game->BtnPause();
  }
  Input::SetCursorLocked(playing);
}

void MissionControls::OnDestroy() { Input::SetCursorLocked(false); }

}  // namespace ls
