// The settings page: look speed, invert Y, volumes, the window, the 3D view's resolution and the key
// bindings. Every change applies at once and is written to the settings file.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/sdk/Config.h"

namespace ls {

class Button;
class GameObject;
class Slider;
class Text;

class SettingsPageController : public Component {
 public:
  static constexpr const char* kTemplate = "SettingsPage";
  // The window sizes offered, smallest first; a size from the file that is not here joins the list.
  static const std::vector<std::pair<int, int>>& Resolutions();

  Handle<Slider> mouseSlider, scopedSlider, musicSlider, effectsSlider, renderScaleSlider;
  Handle<Text> mouseValue, scopedValue, musicValue, effectsValue, renderScaleValue;
  Handle<Text> invertYText, windowModeText, resolutionText, vsyncText;
  Handle<GameObject> generalTab, keysTab;
  Handle<Text> status;  // the last rebinding, a shared key, or a file that could not be written
  struct BindingRow {
    std::string action;
    Handle<Button> button;
    Handle<Text> keys;
  };
  std::vector<BindingRow> bindingRows;

  // Gives `key` to `action` in place of its first key of the same kind (pad buttons replace pad
  // buttons, keys and mouse buttons each other). A key another action had moves over, and that action
  // gets the replaced key in its place (swapped); says what moved, or "" when nothing had to.
  static std::string Rebind(Config& config, const std::string& action, const std::string& key);
  // F11 and Alt+Enter switch between a window and the whole screen, anywhere in the game (each frame,
  // with the frame's keys).
  static void WindowModeKeys();
  // The name the page shows for a binding ("Move left" for "Horizontal-").
  static std::string ActionLabel(const std::string& action);

  const Config& settings() const { return settings_; }
  void SetMouseSensitivity(float value);
  void SetScopedSensitivity(float value);
  void ToggleInvertY();
  void SetMusicVolume(float value);
  void SetEffectsVolume(float value);
  void ToggleWindowMode();
  // The next size up or down the list, wrapping round at either end.
  void NextResolution();
  void PreviousResolution();
  void ToggleVsync();
  void SetRenderScale(float percent);
  // The next key, mouse or pad button pressed goes to `action`; Escape gives up.
  void BeginRebind(const std::string& action);
  bool rebinding() const { return !waitingFor_.empty(); }
  void ResetBindings();
  void ShowKeys(bool keys);
  void DisposePopup();

  // When created: takes this run's settings.
  void Awake() override;
  // First frame: the widgets show the settings.
  void Start() override;
  // Every frame: while a rebinding waits, the first key pressed this frame.
  void Update() override;
  // When closed: menu navigation gets its keys back.
  void OnDestroy() override;

 private:
  void Commit();
  void Refresh();

  Config settings_;
  std::string waitingFor_;
  bool armed_ = false;  // the frame that began the rebinding is over, so its own key is not taken
};

}  // namespace ls
