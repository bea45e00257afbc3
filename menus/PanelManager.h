// A panel over a running scene (pause, level complete, level failed): slows time while a pause
// panel is up, resumes, restarts or goes home, and plays click sounds.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace ls {

enum class WindowType { Pause = 0, LevelUp = 1, LevelFail = 2 };

class PanelManager : public Component {
 public:
  WindowType panelType = WindowType::Pause;
  std::string homeSceneName = "Menu";
  std::string SoundClick = "SoundClick";
  std::string ButtonClick = "ButtonClick";
  std::string SelectClick = "SelectClick";
  std::string swapClick = "SwapClick";

  void Resume();
  void Home();
  void Restart();
  void TimeScaleHandler(float val);
  void ButtonClickSound();
  void ButtonClickSimpleSound();
  void SelectClickSound();
  void SwapClickSound();

  // Each time the panel shows: a pause panel slows time to 0.03.
  void OnEnable() override;
  // When the panel is hidden: it removes itself.
  void OnDisable() override;

 private:
  void Play(const std::string& templateName);
};

}  // namespace ls
