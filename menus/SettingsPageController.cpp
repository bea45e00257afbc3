// Settings page.
#include "menus/SettingsPageController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/sdk/KeyNames.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/Widgets.h"

namespace ls {
namespace {

// Edits a working copy of the configuration, settings_, and shows it on the settings page. Each
// setter changes one field and calls Commit, which applies and saves the copy, hands the bindings
// to Input and repaints through Refresh. Rebinding spans frames: BeginRebind records the action,
// Update waits for a key, and Rebind settles conflicts with other actions. While waitingFor_ is
// set the navigator's keys are taken, so every way out of that state must release them.
std::string Fixed(float v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string Join(const std::vector<std::string>& keys) {
  std::string s;
  for (size_t i = 0; i < keys.size(); ++i) s += (i ? ", " : "") + keys[i];
  return s.empty() ? "(none)" : s;
}

void SetText(const Handle<Text>& t, const std::string& text) {
  if (Text* label = t.get()) label->text = text;
}

// Set without notifying, so that a repaint does not call the slider's setter and start another
// Commit.
void ShowValue(const Handle<Slider>& slider, float v) {
  if (Slider* s = slider.get()) s->SetValueWithoutNotify(v);
}

}  // namespace

const std::vector<std::pair<int, int>>& SettingsPageController::Resolutions() {
  static const std::vector<std::pair<int, int>> sizes = {{800, 600},   {1024, 768},  {1280, 720},
                                                         {1280, 800},  {1366, 768},  {1600, 900},
                                                         {1920, 1080}, {2560, 1080}, {2560, 1440}};
  return sizes;
}

std::string SettingsPageController::ActionLabel(const std::string& action) {
  static const std::map<std::string, std::string> labels = {
      {"Horizontal-", "Move left"},  {"Horizontal+", "Move right"},
      {"Vertical-", "Move back"},    {"Vertical+", "Move forward"},
      {"AutoFire", "Auto fire"},     {"HoldBreath", "Hold breath"},
      {"NextWeapon", "Next weapon"}, {"PreviousWeapon", "Previous weapon"},
  };
  if (auto it = labels.find(action); it != labels.end()) return it->second;
  // "Weapon2" becomes "Weapon 2"; the size test leaves a bare "Weapon" as it is.
  if (action.starts_with("Weapon") && action.size() > 6) return "Weapon " + action.substr(6);
  return action;
}

// Gives the key to the action and returns a message about any other action that had it, or "" if
// none did. If Fire has Z and Jump has X, binding X to Fire puts X in Fire's slot and Z in Jump's.
std::string SettingsPageController::Rebind(Config& config, const std::string& action,
                                           const std::string& key) {
  // An action without an entry gets an empty list here, and the key is then appended to it.
  std::vector<std::string>& keys = config.bindings[action];
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
    return "";  // already this action's
  }
  // A pad button replaces the action's first pad button, a key or mouse button its first of those.
  auto isPad = [](const std::string& k) { return k.starts_with("Pad "); };
  auto slot =
      std::find_if(keys.begin(), keys.end(), [&](const std::string& k) { return isPad(k) == isPad(key); });
  // Copied before the slot is overwritten, because the swap below still needs the old key.
  std::string old = slot == keys.end() ? "" : *slot;
  if (slot == keys.end())
    keys.push_back(key);
  else
    *slot = key;
  std::string moved;
  for (auto& [other, otherKeys] : config.bindings) {
    if (other == action) continue;
    auto taken = std::find(otherKeys.begin(), otherKeys.end(), key);
    if (taken == otherKeys.end()) continue;
    // Swapped: the other action takes the key this one gave up (or just loses it, if it has that one).
    if (!old.empty() && std::find(otherKeys.begin(), otherKeys.end(), old) == otherKeys.end())
      *taken = old;
    else
      otherKeys.erase(taken);
    moved += (moved.empty() ? "" : "; ") + key + " was on " + ActionLabel(other) +
             (old.empty() ? "" : ", which now has " + old);
  }
  return moved;
}

void SettingsPageController::WindowModeKeys() {
  bool alt = Input::GetKey("Left Alt") || Input::GetKey("Right Alt");
  if (!Input::GetKeyDown("F11") && !(alt && Input::GetKeyDown("Return"))) return;
  // Works on a copy of the live configuration, as this can run without a settings page; Update
  // brings an open page into line.
  Config c = Config::Current();
  c.fullscreen = !c.fullscreen;
  std::string error;
  if (!Config::Apply(c, &error)) Log::Warning("Settings not saved: " + error);
}

void SettingsPageController::Awake() { settings_ = Config::Current(); }

void SettingsPageController::Start() {
  Refresh();
  ShowKeys(false);
}

void SettingsPageController::Refresh() {
  const Config& c = settings_;
  ShowValue(mouseSlider, c.mouseSensitivity);
  ShowValue(scopedSlider, c.scopedSensitivity);
  ShowValue(musicSlider, c.musicVolume);
  ShowValue(effectsSlider, c.soundVolume);
  // The slider works in whole percent while the configuration holds a fraction: 0.75 shows as 75.
  ShowValue(renderScaleSlider, std::round(c.renderScale * 100));
  SetText(mouseValue, Fixed(c.mouseSensitivity, 2));
  SetText(scopedValue, Fixed(c.scopedSensitivity, 2));
  SetText(musicValue, std::to_string(static_cast<int>(std::lround(c.musicVolume * 100))) + "%");
  SetText(effectsValue, std::to_string(static_cast<int>(std::lround(c.soundVolume * 100))) + "%");
  SetText(renderScaleValue, std::to_string(static_cast<int>(std::lround(c.renderScale * 100))) + "%");
  SetText(invertYText, c.invertY ? "ON" : "OFF");
  SetText(windowModeText, c.fullscreen ? "Fullscreen" : "Windowed");
  SetText(resolutionText, std::to_string(c.width) + "x" + std::to_string(c.height));
  SetText(vsyncText, c.vsync ? "ON" : "OFF");
  for (const BindingRow& row : bindingRows) {
    auto it = c.bindings.find(row.action);
    bool waiting = row.action == waitingFor_;
    SetText(row.keys, waiting ? "press a key or button..."
                              : Join(it == c.bindings.end() ? std::vector<std::string>{} : it->second));
  }
}

void SettingsPageController::Commit() {
  std::string error;
  if (!Config::Apply(settings_, &error)) {
    Log::Warning("Settings not saved: " + error);
    SetText(status, "Not saved: " + error);
  }
  // The bindings reach Input even when saving failed, so the keys shown on the page are the ones
  // passed on.
  Input::SetBindings(settings_.bindings);
  Refresh();
}

void SettingsPageController::SetMouseSensitivity(float v) {
  settings_.mouseSensitivity = std::clamp(v, 0.01f, 20.0f);
  Commit();
}
void SettingsPageController::SetScopedSensitivity(float v) {
  settings_.scopedSensitivity = std::clamp(v, 0.01f, 20.0f);
  Commit();
}
void SettingsPageController::ToggleInvertY() {
  settings_.invertY = !settings_.invertY;
  Commit();
}
void SettingsPageController::SetMusicVolume(float v) {
  settings_.musicVolume = std::clamp(v, 0.0f, 1.0f);
  Commit();
}
void SettingsPageController::SetEffectsVolume(float v) {
  settings_.soundVolume = std::clamp(v, 0.0f, 1.0f);
  Commit();
}
void SettingsPageController::ToggleWindowMode() {
  settings_.fullscreen = !settings_.fullscreen;
  Commit();
}
// Picks the first listed size above the current one, ordered by width and then height through
// width * 10000 + height. From 1920x1080 (19201080) the next is 2560x1080 (25601080); past the
// last it wraps to 800x600. A size not in the list works too: 1500x900 goes to 1600x900. The list
// must stay in ascending order.
void SettingsPageController::NextResolution() {
  const auto& sizes = Resolutions();
  auto next = std::find_if(sizes.begin(), sizes.end(), [&](const std::pair<int, int>& s) {
    return s.first * 10000 + s.second > settings_.width * 10000 + settings_.height;
  });
  auto size = next == sizes.end() ? sizes.front() : *next;
  settings_.width = size.first;
  settings_.height = size.second;
  Commit();
}
// The same ordering searched from the end, so the first match is the nearest smaller size; 800x600
// wraps to 2560x1440.
void SettingsPageController::PreviousResolution() {
  const auto& sizes = Resolutions();
  auto below = std::find_if(sizes.rbegin(), sizes.rend(), [&](const std::pair<int, int>& s) {
    return s.first * 10000 + s.second < settings_.width * 10000 + settings_.height;
  });
  auto size = below == sizes.rend() ? sizes.back() : *below;
  settings_.width = size.first;
  settings_.height = size.second;
  Commit();
}
void SettingsPageController::ToggleVsync() {
  settings_.vsync = !settings_.vsync;
  Commit();
}
void SettingsPageController::SetRenderScale(float percent) {
  // Rounded to a whole percent, then held between half and full scale: 74.6 gives 0.75 and 30
  // gives 0.5.
  settings_.renderScale = std::clamp(std::round(percent) / 100.0f, 0.5f, 1.0f);
  Commit();
}

void SettingsPageController::BeginRebind(const std::string& action) {
  waitingFor_ = action;
  // Makes Update let one call pass before it listens, or the press that started the rebinding
  // could be bound itself.
  armed_ = false;
  UiNavigator::SetKeysTaken(true);
  SetText(status, "Press a key or pad button for " + ActionLabel(action) + " (Escape keeps it)");
  Refresh();
}

void SettingsPageController::Update() {
  // F11 and Alt+Enter change the window mode behind the page's back.
  if (Config::Current().fullscreen != settings_.fullscreen) {
    // Taken into the working copy as well, or the next Commit would switch the window back to the
    // old mode.
    settings_.fullscreen = Config::Current().fullscreen;
    Refresh();
  }
  if (waitingFor_.empty()) return;
  if (!armed_) {
    armed_ = true;  // the key or click that began it belongs to the frame before
    return;
  }
  // If several keys go down in one frame, the first in KeyNames order wins.
  for (const std::string& key : KeyNames::All()) {
    if (!Input::GetKeyDown(key)) continue;
    // Copied first, since waitingFor_ is cleared before Commit so that its Refresh shows the new
    // keys and not the prompt.
    std::string action = waitingFor_;
    waitingFor_.clear();
    UiNavigator::SetKeysTaken(false);
    // Escape cancels and leaves the bindings alone, so it cannot be assigned from this page.
    if (key == "Escape") {
      SetText(status, "");
      Refresh();
      return;
    }
    std::string moved = Rebind(settings_, action, key);
    // Written before Commit so that a failed save can replace it with its error.
    SetText(status, moved.empty() ? ActionLabel(action) + ": " + key : moved);
    Commit();
    return;
  }
}

void SettingsPageController::ResetBindings() {
  settings_.bindings = Config::DefaultBindings();
  SetText(status, "Keys reset to the defaults");
  Commit();
}

void SettingsPageController::ShowKeys(bool keys) {
  if (GameObject* g = generalTab.get()) g->SetActive(!keys);
  if (GameObject* k = keysTab.get()) k->SetActive(keys);
}

void SettingsPageController::DisposePopup() {
  if (!waitingFor_.empty()) {
    // Back while waiting gives up the rebinding, not the page.
    waitingFor_.clear();
    UiNavigator::SetKeysTaken(false);
    Refresh();
    return;
  }
  Destroy(gameObject());
}

void SettingsPageController::OnDestroy() {
  // A page destroyed in the middle of a rebinding must still give the keys back to the navigator.
  if (!waitingFor_.empty()) UiNavigator::SetKeysTaken(false);
}

}  // namespace ls
