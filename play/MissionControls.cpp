// Keys of a mission scene.
#include "play/MissionControls.h"

#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/sdk/Config.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiNavigator.h"
#include "play/GameManager.h"
#include "play/PopupGameplay.h"

namespace ls {

void MissionControls::PressVirtual(const std::string& name) {
  Input::QueueButton(name, true);
  releases_.push_back(name);
}

PopupGameplay* MissionControls::OpenPause() {
  PopupGameplay* top = nullptr;
  for (auto& p : PopupGameplay::Open())
    if (p && p->gameObject()->activeInHierarchy()) top = p.get();
  return top && top->popup == PopupGameplay::Popup::Pause ? top : nullptr;
}

std::string MissionControls::KeyLegend() {
  struct Row {
    const char* label;
    std::vector<const char*> buttons;  // several: one key of each, side by side ("W A S D")
    const char* more = "";
  };
  const Row rows[] = {
      {"Fire", {"Fire"}},
      {"Zoom", {"Zoom"}},
      {"Closer", {}, "wheel, while zoomed"},
      {"Hold breath", {"HoldBreath"}},
      {"Reload", {"Reload"}},
      {"Auto fire", {"AutoFire"}},
      {"Weapons", {"Weapon1", "Weapon2", "Weapon3"}, ", wheel"},
      {"Move", {"Vertical+", "Horizontal-", "Vertical-", "Horizontal+"}},
      {"Crouch", {"Crouch"}},
      {"Pause", {"Pause"}},
  };
  const auto& bindings = Config::Current().bindings;
  std::string out;
  for (const Row& r : rows) {
    // The keyboard and mouse keys first (two at most per button), then the first pad button.
    std::vector<std::string> keys;
    std::string pad;
    for (const char* b : r.buttons) {
      auto it = bindings.find(b);
      if (it == bindings.end()) continue;
      int taken = 0;
      for (const std::string& k : it->second) {
        if (k.starts_with("Pad ")) {
          if (pad.empty()) pad = k;
        } else if (taken < (r.buttons.size() > 1 ? 1 : 2)) {
          keys.push_back(k);
          ++taken;
        }
      }
    }
    if (keys.empty() && pad.empty() && !*r.more) continue;
    std::string line = std::string(r.label) + ": ";
    for (size_t i = 0; i < keys.size(); ++i) line += (i ? (r.buttons.size() > 1 ? " " : ", ") : "") + keys[i];
    line += r.more;
    if (!pad.empty()) line += (keys.empty() ? "" : " / ") + pad;
    out += (out.empty() ? "" : "\n") + line;
  }
  return out;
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

  PopupGameplay* pause = OpenPause();
  // A key the menu navigation already used (the focused popup button, back in a popup) is not used twice.
  bool navigated = UiNavigator::consumedThisFrame();
  bool pausePressed = !navigated && (Input::GetButtonDown("Pause") || Input::GetButtonDown("Back"));
  if (!navigated && Input::GetButtonDown("Submit")) {
    if (popupButton) {
      popupButton->Click();
    } else if (rating) {
      if (Button* b = rateFirstButton.get()) b->Click();
    } else if (briefing) {
      start->Click();
    }
  } else if (playing && pausePressed) {
    game->BtnPause();
  } else if (pause && pausePressed) {
    // The key that opened the pause popup closes it again, as its Resume button does.
    pause->BtnResume();
  } else if (playing && Input::GetButtonDown("AutoFire")) {
    game->SetAutoFire();
  }
  Input::SetCursorLocked(playing);
  // The on-screen controls are for touch: the first touch shows them, a mouse, key or pad hides them.
  bool touch = Input::touchActive();
  for (auto& c : touchOnly)
    if (GameObject* g = c.get(); g && g->activeSelf() != touch) g->SetActive(touch);
}

void MissionControls::OnDestroy() { Input::SetCursorLocked(false); }

}  // namespace ls
