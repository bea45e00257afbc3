// Panel manager.
#include "menus/PanelManager.h"

#include "platform/engine/Runtime.h"
#include "state/GlobalValue.h"
#include "state/SoundManager.h"

namespace ls {

// Controls a panel shown over a running scene through the global time scale, scene loads and its
// own destruction. Showing a pause panel slows time to 0.03, and Resume sets it back to 1. Hiding
// the panel destroys it, so it is not reused.
void PanelManager::OnEnable() {
  if (panelType == WindowType::Pause) Time::SetTimeScale(0.03f);
}

void PanelManager::OnDisable() {
  // Skips a second Destroy when the panel is being disabled because its removal was already
  // requested.
  if (!gameObject()->destroyRequested()) Destroy(gameObject());
}

void PanelManager::Resume() {
  Time::SetTimeScale(1);
  Destroy(gameObject());
}

void PanelManager::Home() { SceneManager::LoadScene(homeSceneName); }

void PanelManager::Restart() {
  SceneManager::LoadScene(SceneManager::GetActiveSceneName());
  Destroy(gameObject());
}

void PanelManager::TimeScaleHandler(float val) { Time::SetTimeScale(val); }

void PanelManager::Play(const std::string& templateName) {
  SoundManager::PlayClickAt(templateName, transform()->position());
}

void PanelManager::ButtonClickSound() { Play(SoundClick); }
void PanelManager::ButtonClickSimpleSound() { Play(ButtonClick); }
void PanelManager::SelectClickSound() { Play(SelectClick); }
void PanelManager::SwapClickSound() { Play(swapClick); }

}  // namespace ls
