// Command registry and the built-in automation commands.
#include "app/ScriptCommands.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

#include "app/GameApp.h"
#include "platform/clock/LocalDateTime.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Display.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/Widgets.h"

namespace ls {
namespace {

// Keeps a table from command words to a usage text and a handler, finds the entry for a script
// line, and fills the table with the general commands. Match cuts the command words off the line
// and hands back the handler with the remaining text, which the handler splits further with
// NextWord, ParseInt and ParseNumber. Handlers reach the game through ScriptContext, whose Frames
// moves the game and the manual clock in step. A command that changes the game runs frames itself
// where the effect has to show before the next command.
struct Entry {
  std::string usage;
  CommandHandler handler;
};

// The table is built at the first call, so commands can be registered at any point of start-up. A
// map keeps its entries in place when others are added, so handler pointers from Match stay valid.
std::map<std::string, Entry>& Table() {
  static std::map<std::string, Entry> t;
  return t;
}

std::string Quote(std::string_view s) { return std::string("'").append(s) + "'"; }

// The whole trimmed text must be a decimal number; "12a" and blank text fail. strtoll caps a
// number that is too large at the nearest limit and this still returns true, so a caller with a
// narrower range must test it, as "set int" does.
bool ParseInt(std::string_view s, long long& out) {
  std::string str(Trim(s));
  if (str.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(str.c_str(), &end, 10);
  return *end == '\0';
}

// Meant for messages: %g keeps six significant digits, so 0.5 prints as 0.5 and 1234567 as
// 1.23457e+06. Comparisons use the numbers themselves.
std::string FormatFloat(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Where each widget lies in window pixels: the laid-out rectangle of the active interface, or the
// anchored one of an inactive widget (where it would show).
using WindowRects = std::map<const GameObject*, Rect>;

// Multiplies each laid-out rectangle by its canvas's scale: x 100 and width 50 at scale 2 become
// 200 and 100. A node without a canvas keeps its numbers. The keys are plain pointers, so use the
// map before the next frame runs.
WindowRects CollectWindowRects() {
  WindowRects rects;
  for (const UiNode& n : UiTree::Collect()) {
    float s = n.canvas ? n.canvas->scaleFactor() : 1;
    rects[n.object] = {n.rect.x * s, n.rect.y * s, n.rect.w * s, n.rect.h * s};
  }
  return rects;
}

// Writes one line per object, indented two spaces a level, then goes through the children in
// order. Inactive branches are printed too, marked as such.
void DumpTree(std::ostream& out, GameObject* go, int depth, const WindowRects& rects) {
  out << std::string(depth * 2, ' ') << go->name << (go->activeSelf() ? "" : " [inactive]");
  if (go->tag != "Untagged") out << " #" << go->tag;
  if (auto* t = go->GetComponent<Text>()) out << " \"" << t->text << "\"";
  if (auto* b = go->GetComponent<Button>())
    out << (b->interactable ? " (button)" : " (button, not interactable)");
  if (auto* rt = go->GetComponent<RectTransform>()) {
    Rect r;
    // An object missing from the map falls back to its anchored rectangle, scaled by width alone:
    // a window 1600 wide over a default canvas of 800 gives 2. The test for a positive width
    // avoids a division by zero.
    if (auto it = rects.find(go); it != rects.end()) {
      r = it->second;
    } else {
      r = rt->WorldRect();
      float s = Canvas::DefaultSize().x > 0 ? Display::size().x / Canvas::DefaultSize().x : 1;
      r = {r.x * s, r.y * s, r.w * s, r.h * s};
    }
    out << " rect=" << std::lround(r.x) << ',' << std::lround(r.y) << ',' << std::lround(r.w) << ','
        << std::lround(r.h);
    if (UiEvents::TakesClicks(go)) out << " clicks";
  }
  out << '\n';
  for (Transform* c : go->transform()->children()) DumpTree(out, c->gameObject(), depth + 1, rects);
}

// The object's own label wins over one below it, so a button can be named in a script and its
// caption read. Null when there is neither.
Text* TextOf(GameObject* go) {
  if (auto* t = go->GetComponent<Text>()) return t;
  return go->GetComponentInChildren<Text>(true);
}

}  // namespace

// Takes the whole trimmed text or fails. Infinity, NaN and numbers too large for a double are
// turned down, so handlers can do sums with the result. A leading + or - is accepted, which
// "clock" relies on.
bool ParseNumber(std::string_view s, double& out) {
  std::string str(Trim(s));
  if (str.empty()) return false;
  char* end = nullptr;
  out = std::strtod(str.c_str(), &end);
  return *end == '\0' && std::isfinite(out);
}

// Returns a view into the caller's text, so that text must outlive it. Carriage returns are
// stripped as well, which lets scripts with Windows line ends work.
std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

// Takes the first word off `text` and leaves the rest trimmed: from "Gold 5" it returns "Gold" and
// leaves "5". For the last word the rest becomes empty, and blank text gives an empty word. Since
// the rest is trimmed, a text argument cannot begin or end with blanks.
std::string_view NextWord(std::string_view& text) {
  text = Trim(text);
  size_t sp = text.find_first_of(" \t");
  std::string_view w = text.substr(0, sp);
  text = sp == std::string_view::npos ? std::string_view() : Trim(text.substr(sp));
  return w;
}

// Sixty frames move both the game and the wall clock by one second. The loop stops early once the
// app wants to quit, so fewer frames than asked may run.
void ScriptContext::Frames(int count) {
  for (int i = 0; i < count && !app_.quitRequested(); ++i) {
    Input::BeginFrame();
    clock_.Advance(1.0 / 60.0);
    app_.Frame(1.0 / 60.0);
  }
}

// Splits off the root's name and leaves the rest to Transform::Find: "/Canvas/Shop/Buy" looks for
// "Shop/Buy" under a root named "Canvas". The leading slash is optional.
GameObject* ScriptContext::FindPath(std::string_view path) const {
  path = Trim(path);
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // Several roots may share a name, so the search goes on when one of them lacks the rest of the
  // path. Roots about to be destroyed are passed over, or a script could find an object that is on
  // its way out.
  for (GameObject* root : app_.engine().RootObjects()) {
    if (root->name != rootName || root->destroyRequested()) continue;
    if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
  }
  return nullptr;
}

// Registering the same words again replaces the earlier entry. `words` must be one word or two
// with a single space between them, the form in which Match builds its keys.
void ScriptCommands::Register(const std::string& words, const std::string& usage, CommandHandler handler) {
  Table()[words] = {usage, std::move(handler)};
}

// Tries two words before one, so "expect int" is found under its full name. For "clock set TIME"
// there is no entry "clock set", so the match falls back to "clock" with "set TIME" as the rest.
// On failure the result is null and `rest` is untouched.
const CommandHandler* ScriptCommands::Match(std::string_view line, std::string_view& rest,
                                            std::string* words) {
  std::string_view t = line;
  std::string_view first = NextWord(t);
  // Kept for the one-word case, because the next NextWord call takes the second word off `t` as
  // well.
  std::string_view afterFirst = t;
  std::string_view second = NextWord(t);
  if (!second.empty()) {
    auto it = Table().find(std::string(first) + " " + std::string(second));
    if (it != Table().end()) {
      rest = t;
      if (words) *words = it->first;
      return &it->second.handler;
    }
  }
  auto it = Table().find(std::string(first));
  if (it == Table().end()) return nullptr;
  rest = afterFirst;
  if (words) *words = it->first;
  return &it->second.handler;
}

// The list comes out sorted by command words, the order of the map.
std::vector<std::pair<std::string, std::string>> ScriptCommands::Usages() {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& [k, v] : Table()) out.emplace_back(k, v.usage);
  return out;
}

// The handlers share one convention: Error for a line that makes no sense or names a missing
// object, Fail with the expected and the actual value for an expectation not met, and Ok
// otherwise.
void ScriptCommands::RegisterCore() {
  Register("wait", "wait SECONDS: run frames of 1/60 s for that much game-loop time",
           [](ScriptContext& c, std::string_view a) {
             double s;
             if (!ParseNumber(a, s) || s < 0) return CommandResult::Error("wait wants a number of seconds");
             // Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 is one, and 0.005 runs
             // none.
             c.Frames(static_cast<int>(std::llround(s * 60)));
             return CommandResult::Ok();
           });
  Register("frames", "frames N: run N frames", [](ScriptContext& c, std::string_view a) {
    long long n;
    if (!ParseInt(a, n) || n < 0) return CommandResult::Error("frames wants a whole number");
    c.Frames(static_cast<int>(n));
    return CommandResult::Ok();
  });
  Register(
      "click", "click PATH: press the button at PATH as a player would",
      [](ScriptContext& c, std::string_view a) {
        // The whole rest of the line is the path, so names with spaces work here, while "type" and
        // "expect text" end the path at the first blank.
        GameObject* go = c.FindPath(a);
        if (!go) return CommandResult::Error("no such object " + Quote(a));
        if (!go->GetComponent<Button>() && !go->GetComponent<Slider>() && !go->GetComponent<InputField>())
          return CommandResult::Error(Quote(a) + " is not a button");
        // The same path as the mouse: a covered, inactive or disabled widget does nothing.
        ClickResult r = UiEvents::ClickObject(go);
        // Outcomes without a case of their own fail with the detail that the click itself
        // reported.
        switch (r.outcome) {
          case ClickOutcome::Clicked: return CommandResult::Ok();
          case ClickOutcome::Inactive:
            return CommandResult::Fail("a clickable button at " + Quote(a), "it is inactive");
          case ClickOutcome::NotInteractable:
            return CommandResult::Fail("a clickable button at " + Quote(a), "it is not interactable");
          default: return CommandResult::Fail("a clickable button at " + Quote(a), r.detail);
        }
      });
  Register("type",
           "type PATH TEXT: types TEXT into the input field at PATH, replacing what it holds, then leaves it",
           [](ScriptContext& c, std::string_view a) {
             std::string_view path = NextWord(a);
             GameObject* go = c.FindPath(path);
             if (!go) return CommandResult::Error("no such object " + Quote(path));
             auto* field = go->GetComponent<InputField>();
             if (!field) return CommandResult::Error(Quote(path) + " is not an input field");
             // Typing goes straight to the field and not through a click, so this test has to be
             // made here. Unlike "click", it does not ask whether something covers the field.
             if (!field->CanInteract())
               return CommandResult::Fail("an input field that takes typing at " + Quote(path),
                                          "it is inactive or not interactable");
             field->ActivateInputField();
             field->CaretToEnd();
             // The byte count is an upper bound on the presses needed. A character of several
             // bytes may go in one press, so the loop also ends when the text is empty, and the
             // count ends it if a press removes nothing.
             for (size_t n = field->text().size(); n > 0 && !field->text().empty(); --n) field->Backspace();
             field->Insert(a);
             field->DeactivateInputField();
             return CommandResult::Ok();
           });
  Register("expect scene", "expect scene NAME", [](ScriptContext& c, std::string_view a) {
    std::string actual = c.app().engine().activeSceneName();
    if (actual != Trim(a)) return CommandResult::Fail("scene " + Quote(Trim(a)), Quote(actual));
    return CommandResult::Ok();
  });
  Register("expect text", "expect text PATH TEXT: the label at PATH (or its first label) reads TEXT",
           [](ScriptContext& c, std::string_view a) {
             std::string_view path = NextWord(a);
             GameObject* go = c.FindPath(path);
             if (!go) return CommandResult::Error("no such object " + Quote(path));
             std::string actual;
             // The input field is tested first so that what was typed is read, not a label that
             // may lie below it.
             if (auto* field = go->GetComponent<InputField>()) {
               actual = field->text();
             } else if (Text* t = TextOf(go)) {
               actual = t->text;
             } else {
               return CommandResult::Error(Quote(path) + " has no text");
             }
             // The match is exact, but the expected text comes trimmed, so a label that ends in a
             // blank cannot match.
             if (actual != a) return CommandResult::Fail("text " + Quote(a), Quote(actual));
             return CommandResult::Ok();
           });
  Register("expect active", "expect active PATH", [](ScriptContext& c, std::string_view a) {
    GameObject* go = c.FindPath(a);
    if (!go) return CommandResult::Error("no such object " + Quote(a));
    // Looks at the whole hierarchy, so an object under a switched-off parent counts as inactive. A
    // missing object is an error here and in "expect inactive", never a pass.
    if (!go->activeInHierarchy()) return CommandResult::Fail(Quote(a) + " active", "inactive");
    return CommandResult::Ok();
  });
  Register("expect inactive", "expect inactive PATH", [](ScriptContext& c, std::string_view a) {
    GameObject* go = c.FindPath(a);
    if (!go) return CommandResult::Error("no such object " + Quote(a));
    if (go->activeInHierarchy()) return CommandResult::Fail(Quote(a) + " inactive", "active");
    return CommandResult::Ok();
  });
  Register("expect int", "expect int KEY VALUE", [](ScriptContext&, std::string_view a) {
    std::string key(NextWord(a));
    long long want;
    if (!ParseInt(a, want)) return CommandResult::Error("expect int wants KEY and a whole number");
    // The type is asked first because GetInt falls back to 0: without this, "expect int Gold 0"
    // would pass with nothing stored.
    if (Prefs::Store().TypeOf(key) != KeyValueStore::StoredType::Int)
      return CommandResult::Fail("int " + Quote(key) + " = " + std::to_string(want), "no int stored");
    int got = Prefs::GetInt(key, 0);
    if (got != want)
      return CommandResult::Fail(Quote(key) + " = " + std::to_string(want), std::to_string(got));
    return CommandResult::Ok();
  });
  Register("expect float", "expect float KEY VALUE", [](ScriptContext&, std::string_view a) {
    std::string key(NextWord(a));
    double want;
    if (!ParseNumber(a, want)) return CommandResult::Error("expect float wants KEY and a number");
    if (Prefs::Store().TypeOf(key) != KeyValueStore::StoredType::Float)
      return CommandResult::Fail("float " + Quote(key) + " = " + FormatFloat(want), "no float stored");
    float got = Prefs::GetFloat(key, 0);
    // The tolerance grows with the expected value, as a stored float has limited precision: for
    // 0.5 it is 0.0001, for 2000 it is 0.2.
    if (std::fabs(got - want) > 1e-4 * std::max(1.0, std::fabs(want)))
      return CommandResult::Fail(Quote(key) + " = " + FormatFloat(want), FormatFloat(got));
    return CommandResult::Ok();
  });
  Register("expect string", "expect string KEY VALUE: VALUE is the rest of the line",
           [](ScriptContext&, std::string_view a) {
             std::string key(NextWord(a));
             // Tells a stored empty text from a missing key, which GetString would both return as
             // empty.
             if (Prefs::Store().TypeOf(key) != KeyValueStore::StoredType::Text)
               return CommandResult::Fail("text " + Quote(key) + " = " + Quote(a), "no text stored");
             std::string got = Prefs::GetString(key, "");
             if (got != a) return CommandResult::Fail(Quote(key) + " = " + Quote(a), Quote(got));
             return CommandResult::Ok();
           });
  Register("expect missing", "expect missing KEY", [](ScriptContext&, std::string_view a) {
    std::string key(Trim(a));
    if (Prefs::HasKey(key)) return CommandResult::Fail(Quote(key) + " missing", "it is stored");
    return CommandResult::Ok();
  });
  Register("expect log", "expect log TEXT: a line containing TEXT has been logged",
           [](ScriptContext&, std::string_view a) {
             if (!Log::Contains(a)) return CommandResult::Fail("a log line containing " + Quote(a), "none");
             return CommandResult::Ok();
           });
  Register("expect timescale", "expect timescale VALUE", [](ScriptContext&, std::string_view a) {
    double want;
    if (!ParseNumber(a, want)) return CommandResult::Error("expect timescale wants a number");
    double got = Time::timeScale();
    if (std::fabs(got - want) > 1e-4)
      return CommandResult::Fail("time scale " + FormatFloat(want), FormatFloat(got));
    return CommandResult::Ok();
  });
  Register("set int", "set int KEY VALUE", [](ScriptContext&, std::string_view a) {
    std::string key(NextWord(a));
    long long v;
    // The range is tested on the 64-bit number, before the cast below could cut it down to a
    // different value.
    if (key.empty() || !ParseInt(a, v) || v < INT32_MIN || v > INT32_MAX)
      return CommandResult::Error("set int wants KEY and a 32-bit whole number");
    Prefs::SetInt(key, static_cast<int32_t>(v));
    return CommandResult::Ok();
  });
  Register("set float", "set float KEY VALUE", [](ScriptContext&, std::string_view a) {
    std::string key(NextWord(a));
    double v;
    if (key.empty() || !ParseNumber(a, v)) return CommandResult::Error("set float wants KEY and a number");
    Prefs::SetFloat(key, static_cast<float>(v));
    return CommandResult::Ok();
  });
  Register("set string", "set string KEY VALUE", [](ScriptContext&, std::string_view a) {
    std::string key(NextWord(a));
    // Only the key is required; a line without a VALUE stores an empty text.
    if (key.empty()) return CommandResult::Error("set string wants KEY and a text");
    Prefs::SetString(key, std::string(a));
    return CommandResult::Ok();
  });
  Register("delete", "delete KEY", [](ScriptContext&, std::string_view a) {
    Prefs::DeleteKey(std::string(Trim(a)));
    return CommandResult::Ok();
  });
  Register("clock", "clock +SECONDS | clock -SECONDS | clock set YYYY-MM-DDTHH:MM:SS (local wall clock)",
           [](ScriptContext& c, std::string_view a) {
             a = Trim(a);
             // "set" is looked for first, since everything else must be a signed number.
             if (a.substr(0, 3) == "set") {
               std::string t(Trim(a.substr(3)));
               if (!c.clock().SetLocal(t)) return CommandResult::Error("clock set wants YYYY-MM-DDTHH:MM:SS");
               return CommandResult::Ok();
             }
             double s;
             // The sign is required, so "clock 30" is an error and not a guess between a jump and
             // a time. ParseNumber reads the sign too, so "-90" goes back 90 seconds. No frames
             // run, in contrast to "wait".
             if (a.empty() || (a.front() != '+' && a.front() != '-') || !ParseNumber(a, s))
               return CommandResult::Error("clock wants +SECONDS, -SECONDS or set TIME");
             c.clock().Advance(s);
             return CommandResult::Ok();
           });
  Register("pause", "pause: the app goes to the background", [](ScriptContext& c, std::string_view) {
    // The frame runs with the pause in force, and the app then stays paused until "resume".
    c.app().engine().SetApplicationPaused(true);
    c.Frames(1);
    return CommandResult::Ok();
  });
  Register("resume", "resume: the app comes back", [](ScriptContext& c, std::string_view) {
    c.app().engine().SetApplicationPaused(false);
    c.Frames(1);
    return CommandResult::Ok();
  });
  Register("size", "size WxH: resizes the window (or, headless, the canvas) to W by H pixels",
           [](ScriptContext& c, std::string_view a) {
             std::string t(Trim(a));
             size_t x = t.find('x');
             long long w = 0, h = 0;
             // The tests run in this order so that a size is requested only after both numbers
             // have parsed. "800x600" splits at the first x; "800x600x2" fails because "600x2" is
             // no whole number.
             if (x == std::string::npos || !ParseInt(t.substr(0, x), w) || !ParseInt(t.substr(x + 1), h) ||
                 !Display::RequestSize({static_cast<float>(w), static_cast<float>(h)}))
               return CommandResult::Error("size wants WIDTHxHEIGHT, such as 'size 800x600'");
             c.Frames(1);
             return CommandResult::Ok();
           });
  Register(
      "dump",
      "dump: print the object tree with active flags, label texts and widget rectangles in window pixels",
      [](ScriptContext& c, std::string_view) {
        // The tree is gathered in memory and written in one piece. The rectangles are collected
        // once and shared by the roots, as no frame runs in between.
        std::ostringstream out;
        out << "scene " << c.app().engine().activeSceneName() << '\n';
        WindowRects rects = CollectWindowRects();
        for (GameObject* root : c.app().engine().RootObjects()) DumpTree(out, root, 1, rects);
        std::cout << out.str() << std::flush;
        return CommandResult::Ok();
      });
  Register("quit", "quit: end the run", [](ScriptContext&, std::string_view) {
    // Stops nothing by itself; the status tells the script's runner to end the run.
    return CommandResult{CommandStatus::Quit, ""};
  });
}

}  // namespace ls
