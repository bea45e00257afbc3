// Reading and writing the settings file.
#include "platform/sdk/Config.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"
#include "platform/sdk/KeyNames.h"

namespace ls {
namespace {

// Turns the settings file into a Config and back, and keeps the one in force. Load reads the text,
// Parse applies it line by line over a Config that starts at the defaults, and every problem
// becomes a warning, so loading always yields a usable Config. Apply goes the other way: it
// replaces the current settings, tells the registered handler, then saves through Serialize. The
// current settings, the file path and the handler are process-wide statics; until SetFile is given
// a path, Apply saves nothing.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool ParseBool(std::string_view v, bool& out) {
  if (v == "true" || v == "yes" || v == "on" || v == "1") return out = true, true;
  if (v == "false" || v == "no" || v == "off" || v == "0") return out = false, true;
  return false;
}

// Copies the view because strtof needs a terminated string. The bounds are inclusive, and `out` is
// left alone on failure.
bool ParseFloat(std::string_view v, float lo, float hi, float& out) {
  std::string s(v);
  char* end = nullptr;
  float f = std::strtof(s.c_str(), &end);
  // The `end` test refuses trailing text such as "0.5x". NaN needs the isfinite test, since it
  // compares false with both bounds and would otherwise get through.
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(f) || f < lo || f > hi) return false;
  out = f;
  return true;
}

// Succeeds only if the whole text is a number. "12a" fails but still leaves 12 in `out`, so
// callers pass a local and copy it after success.
bool ParseInt(std::string_view v, int& out) {
  auto r = std::from_chars(v.data(), v.data() + v.size(), out);
  return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

std::string Join(const std::vector<std::string>& keys) {
  std::string s;
  for (size_t i = 0; i < keys.size(); ++i) s += (i ? ", " : "") + keys[i];
  return s;
}

// Streams print six significant digits by default, so 0.1234567 is saved as 0.123457.
std::string Num(float f) {
  std::ostringstream o;
  o << f;
  return o.str();
}

}  // namespace

// Also the list of buttons that a "bind." line may name. The keys are used as written, without
// passing through KeyNames::Canonical, so they must already have its spelling or SharedKeys would
// miss a clash with a key read from the file.
const std::map<std::string, std::vector<std::string>>& Config::DefaultBindings() {
  static const std::map<std::string, std::vector<std::string>> b = {
      {"Fire", {"Mouse Left", "Space", "Pad RT"}},
      {"Zoom", {"Mouse Right", "Z", "Pad LT"}},
      {"Reload", {"R", "Pad X"}},
      {"AutoFire", {"F", "Pad Back"}},
      {"HoldBreath", {"Left Shift", "Pad LeftStick"}},
      {"Pause", {"Escape", "P", "Pad Start"}},
      {"Back", {"Backspace", "Pad B"}},
      {"Submit", {"Return", "Keypad Enter", "Pad A"}},
      {"Horizontal-", {"A", "Left"}},
      {"Horizontal+", {"D", "Right"}},
      {"Vertical-", {"S", "Down"}},
      {"Vertical+", {"W", "Up"}},
      {"Crouch", {"C", "Left Ctrl", "Pad Y"}},
      {"NextWeapon", {"Pad RB"}},
      {"PreviousWeapon", {"Pad LB"}},
      {"Weapon1", {"1"}},
      {"Weapon2", {"2"}},
      {"Weapon3", {"3"}},
      {"Weapon4", {"4"}},
      {"Weapon5", {"5"}},
  };
  return b;
}

Config::Config() { bindings = DefaultBindings(); }

namespace {
Config& CurrentConfig() {
  static Config c;
  return c;
}
std::filesystem::path& ConfigFile() {
  static std::filesystem::path p;
  return p;
}
std::function<void(const Config&)>& ApplyHandler() {
  static std::function<void(const Config&)> h;
  return h;
}
}  // namespace

const Config& Config::Current() { return CurrentConfig(); }

// The new settings are in force and the handler has run before the save is tried, so a false
// return means only that they were not written to the file.
bool Config::Apply(const Config& config, std::string* error) {
  CurrentConfig() = config;
  if (ApplyHandler()) ApplyHandler()(config);
  if (ConfigFile().empty()) return true;
  return config.Save(ConfigFile(), error);
}

void Config::SetFile(const std::filesystem::path& path) { ConfigFile() = path; }
const std::filesystem::path& Config::File() { return ConfigFile(); }
void Config::SetApplyHandler(std::function<void(const Config&)> handler) {
  ApplyHandler() = std::move(handler);
}

// Unlike Apply, neither calls the handler nor writes the file.
void Config::SetCurrent(const Config& config) { CurrentConfig() = config; }

Config Config::Parse(std::string_view text, std::vector<std::string>* problems) {
  Config c;
  const Config defaults;
  auto report = [&](int line, const std::string& what) {
    if (problems) problems->push_back("line " + std::to_string(line) + ": " + what);
  };
  using Setter = std::function<bool(Config&, std::string_view)>;
  struct Field {
    Setter set;
    std::string defaultText;
  };
  // Each setter checks the range and stores the value; the default text goes through the same
  // setter, so it must be valid there. Defaults written out as literals must agree with the
  // Config's own initial values, or a bad line and an absent one would give different results.
  const std::map<std::string, Field, std::less<>> fields = {
      {"resolution",
       {[](Config& c, std::string_view v) {
          size_t x = v.find('x');
          // Locals, so a bad height cannot leave a new width behind: "1280x50" changes neither.
          int w, h;
          if (x == std::string_view::npos || !ParseInt(Trim(v.substr(0, x)), w) ||
              !ParseInt(Trim(v.substr(x + 1)), h))
            return false;
          if (w < 320 || h < 200 || w > 16384 || h > 16384) return false;
          c.width = w;
          c.height = h;
          return true;
        },
        std::to_string(defaults.width) + "x" + std::to_string(defaults.height)}},
      {"fullscreen", {[](Config& c, std::string_view v) { return ParseBool(v, c.fullscreen); }, "false"}},
      {"vsync", {[](Config& c, std::string_view v) { return ParseBool(v, c.vsync); }, "true"}},
      {"invert_y", {[](Config& c, std::string_view v) { return ParseBool(v, c.invertY); }, "false"}},
      {"music_volume",
       {[](Config& c, std::string_view v) { return ParseFloat(v, 0, 1, c.musicVolume); }, "1"}},
      {"sound_volume",
       {[](Config& c, std::string_view v) { return ParseFloat(v, 0, 1, c.soundVolume); }, "1"}},
      {"mouse_sensitivity",
       {[](Config& c, std::string_view v) { return ParseFloat(v, 0.01f, 20, c.mouseSensitivity); },
        Num(defaults.mouseSensitivity)}},
      {"render_scale",
       {[](Config& c, std::string_view v) { return ParseFloat(v, 0.5f, 1, c.renderScale); }, "1"}},
      {"scoped_sensitivity",
       {[](Config& c, std::string_view v) { return ParseFloat(v, 0.01f, 20, c.scopedSensitivity); },
        Num(defaults.scopedSensitivity)}},
  };

  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Going one past the end is what stops the loop after a last line without a newline. Text that
    // ends in a newline gives one more, empty line, which is skipped.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    // Splits at the first '=', so any later one belongs to the value. A '#' counts as a comment
    // only at the start of a line.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      report(lineNo, std::string("'").append(line) + "' is not a 'name = value' line; ignored");
      continue;
    }
    std::string_view name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    if (name.starts_with("bind.")) {
      std::string button(name.substr(5));
      auto def = DefaultBindings().find(button);
      if (def == DefaultBindings().end()) {
        report(lineNo, "no virtual button '" + button + "' to bind; ignored");
        continue;
      }
      std::vector<std::string> keys;
      std::string bad;
      std::string_view rest = value;
      while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view k = Trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (k.empty()) continue;
        if (auto canon = KeyNames::Canonical(k))
          keys.push_back(*canon);
        else if (bad.empty())
          bad = std::string(k);
      }
      // One unknown key discards the whole list: "Space, Foo" for Fire gives the three default
      // keys, not just Space. Empty items between commas are merely skipped, but a list with
      // nothing else in it counts as no keys.
      if (!bad.empty() || keys.empty()) {
        report(lineNo, (bad.empty() ? std::string("no keys") : "unknown key '" + bad + "'") + " for " +
                           button + "; using the default (" + Join(def->second) + ")");
        c.bindings[button] = def->second;
        continue;
      }
      c.bindings[button] = keys;
      continue;
    }
    auto f = fields.find(name);
    if (f == fields.end()) {
      report(lineNo, "unknown setting '" + std::string(name) + "'; ignored");
      continue;
    }
    if (!f->second.set(c, value)) {
      // When a name appears twice the later line wins, even if it is bad: the default then
      // replaces the good value set earlier.
      f->second.set(c, f->second.defaultText);
      report(lineNo, "bad value '" + std::string(value) + "' for " + std::string(name) +
                         "; using the default (" + f->second.defaultText + ")");
    }
  }
  return c;
}

// Turns the button-to-keys map round into key-to-buttons and describes each key with two or more
// buttons. Three are joined as "Fire, Pause and Zoom".
std::vector<std::string> Config::SharedKeys() const {
  std::map<std::string, std::vector<std::string>> byKey;
  for (auto& [button, keys] : bindings)
    for (auto& k : keys) byKey[k].push_back(button);
  std::vector<std::string> lines;
  for (auto& [key, buttons] : byKey) {
    if (buttons.size() < 2) continue;
    std::string line = "key '" + key + "' is bound to ";
    for (size_t i = 0; i < buttons.size(); ++i)
      line += (i == 0 ? "" : i + 1 == buttons.size() ? " and " : ", ") + buttons[i];
    lines.push_back(line + "; a press drives all of them");
  }
  return lines;
}

// Each name written must be one Parse knows, or the next load would warn and ignore it. A button
// with no keys is written with an empty value, which Parse turns back into its default keys.
std::string Config::Serialize() const {
  std::ostringstream o;
  o << "# Longshot settings. Lines are 'name = value'; keys in a binding are separated by commas.\n";
  o << "resolution = " << width << "x" << height << "\n";
  o << "fullscreen = " << (fullscreen ? "true" : "false") << "\n";
  o << "vsync = " << (vsync ? "true" : "false") << "\n";
  o << "music_volume = " << Num(musicVolume) << "\n";
  o << "sound_volume = " << Num(soundVolume) << "\n";
  o << "mouse_sensitivity = " << Num(mouseSensitivity) << "\n";
  o << "scoped_sensitivity = " << Num(scopedSensitivity) << "\n";
  o << "invert_y = " << (invertY ? "true" : "false") << "\n";
  o << "render_scale = " << Num(renderScale) << "\n";
  for (auto& [button, keys] : bindings) o << "bind." << button << " = " << Join(keys) << "\n";
  return o.str();
}

std::filesystem::path Config::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  // An empty or relative XDG_CONFIG_HOME is passed over in favour of HOME; without HOME either,
  // the path starts at "./.config".
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home && *home ? home : ".") / ".config";
  }
  return base / "longshot" / "longshot.cfg";
}

Config Config::Load(const std::filesystem::path& path) {
  std::string error;
  auto text = TextFile::Read(path, &error);
  if (!text) {
    // A missing file is not worth a warning: the defaults apply silently.
    if (error != TextFile::kMissing)
      Log::Warning(path.string() + " is not read (" + error + "); using defaults");
    return Config();
  }
  std::vector<std::string> problems;
  Config c = Parse(*text, &problems);
  for (auto& p : problems) Log::Warning(path.string() + " " + p);
  for (auto& shared : c.SharedKeys()) Log::Warning(path.string() + ": " + shared);
  return c;
}

bool Config::Save(const std::filesystem::path& path, std::string* error) const {
  std::error_code ec;
  // The error is not looked at here, since without the directory the write below fails and reports
  // it.
  std::filesystem::create_directories(path.parent_path(), ec);
  // Written beside the target and then renamed over it, so a failed write leaves the old settings
  // whole.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << Serialize();
    // Flushed before the test so that a write error still held in the buffer shows up; the block
    // then closes the file before the rename.
    out.flush();
    if (!out) {
      if (error) *error = "cannot write " + tmp.string();
      return false;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    if (error) *error = "cannot replace " + path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace ls
