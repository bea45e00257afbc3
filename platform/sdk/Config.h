// The player's settings file, $XDG_CONFIG_HOME/longshot/longshot.cfg: window, sound, mouse and key
// bindings as "name = value" lines. A line that cannot be used is reported with its number and the
// default stays.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputSettings.h"

namespace ls {

// The bindings, mouse sensitivity and invert-Y come from InputSettings, which is what input reads.
class Config : public InputSettings {
 public:
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  float musicVolume = 1;
  float soundVolume = 1;
  float scopedSensitivity = 0.5f;
  float renderScale = 1;  // the 3D view's share of the window's pixels on each axis, 0.5 to 1

  Config();  // every default, bindings included
  static const std::map<std::string, std::vector<std::string>>& DefaultBindings();

  // Reads the file's text over the defaults; each problem is one line "line N: ...".
  static Config Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
  std::string Serialize() const;
  // One line per key that drives more than one virtual button ("key 'F' is bound to AutoFire and
  // Reload; ..."), for the log and the settings page. Empty with the defaults.
  std::vector<std::string> SharedKeys() const;

  // The settings of this run (the defaults until the window loads the file), for the code that applies
  // them, such as the scope's sensitivity.
  static const Config& Current();
  static void SetCurrent(const Config& config);

  // Makes `config` this run's settings at once: the handler the window installs applies the window, sound
  // and input parts, and the settings file (when one is set) is written. False, with `error`, when the
  // file could not be written; the settings still apply.
  static bool Apply(const Config& config, std::string* error = nullptr);
  // The file Apply writes; empty (headless runs, tests) writes nothing.
  static void SetFile(const std::filesystem::path& path);
  static const std::filesystem::path& File();
  static void SetApplyHandler(std::function<void(const Config&)> handler);

  // $XDG_CONFIG_HOME/longshot/longshot.cfg, or ~/.config/longshot/longshot.cfg.
  static std::filesystem::path DefaultPath();
  // A missing file gives the defaults; problems are logged as warnings naming the file.
  static Config Load(const std::filesystem::path& path);
  // Writes through a temporary file so a crash never leaves half a file.
  bool Save(const std::filesystem::path& path, std::string* error = nullptr) const;
};

}  // namespace ls
