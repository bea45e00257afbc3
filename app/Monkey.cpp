// The monkey: random clicks, typing, buttons, aiming, scene changes, clock jumps, pauses and kills.
#include "app/Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/input/Input.h"
#include "platform/sdk/AdControls.h"
#include "platform/sdk/Config.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widgets.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"

namespace ls {
namespace {

// Texts of every kind a player (or a cat on the keyboard) might type.
const char* const kTexts[] = {
    "1",    "12",   "123", "999999999999",         "2147483647",       "-5", "0",   "00012", "abc",
    "1a2b", "",     " ",   "\xc3\xa9\xe2\x82\xac", "\xf0\x9f\x8e\xaf", "-",  "--1", "+3",    "1e9",
    "\t\n", "99999"};

// Plays the game one random action at a time. Act picks an action, the action feeds input or calls
// the engine and then runs frames through Frames, and Frames calls Check after each one, so a
// fault is noted in the frame where it shows. The random draws come from one generator, so adding
// or moving a draw changes the whole run that follows from a seed. The app and the clock are held
// by reference and must outlive the player.
class Player {
 public:
  Player(GameApp& app, ManualWallClock& clock, uint64_t seed) : app_(app), clock_(clock), rng_(seed) {}

  // The log and both error fields are cleared first, because Check rereads the whole log after
  // each frame and would otherwise blame this action for an earlier one's errors. The thresholds
  // are running totals out of 100: clicks take 0 to 39, a share of 40, typing takes 40 to 51, a
  // share of 12, and plain waiting gets the last 8. Moving one threshold also changes the share of
  // the branch after it.
  void Act() {
    Log::Clear();
    allowedErrors_ = false;
    askedError_.clear();
    int pick = Int(0, 99);
    if (pick < 40) {
      ClickSomething();
    } else if (pick < 52) {
      TypeSomething();
    } else if (pick < 64) {
      PressSomething();
    } else if (pick < 72) {
      Aim();
    } else if (pick < 77) {
      ChangeScene();
    } else if (pick < 82) {
      // Jumps up to three days, 259200 seconds, forward or back. The frame after it lets Check see
      // the outcome within this action.
      clock_.Advance(Int(0, 1) ? Int(1, 3 * 86400) : -Int(1, 3 * 86400));
      Frames(1);
    } else if (pick < 86) {
      // The resume below belongs to the same action; without it, later actions would play on a
      // paused app.
      app_.engine().SetApplicationPaused(true);
      Frames(Int(1, 3));
      app_.engine().SetApplicationPaused(false);
      Frames(1);
    } else if (pick < 92) {
      Kill();
    } else {
      Frames(Int(1, 240));
    }
    ++actions_;
  }

  int actions() const { return actions_; }
  const std::set<std::string>& scenes() const { return scenes_; }
  const std::vector<std::string>& faults() const { return faults_; }
  // Keeps the first 50 faults, since a wrong balance is reported again in each frame that shows
  // it. The cap does not touch the exit status, which depends on whether the list is empty.
  void Fault(const std::string& what) {
    if (faults_.size() < 50) faults_.push_back(what);
  }

 private:
  // Both ends are included and lo must not exceed hi, so a pick from a list passes size - 1 and
  // needs a list that is not empty.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Input::BeginFrame comes before the app's frame, as in ScriptContext::Frames. Unlike that one,
  // this loop does not advance the manual clock; Act moves it in jumps.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Input::BeginFrame();
      app_.Frame(1.0 / 60.0);
      scenes_.insert(app_.engine().activeSceneName());
      Check();
    }
  }

  // Widgets a player could reach now: active, enabled and interactable (covering is the click's test).
  std::vector<GameObject*> Reachable() {
    // The else-if chain lists an object once even when it carries several of these components. The
    // result holds plain pointers, so use it before running a frame, which may destroy objects.
    std::vector<GameObject*> out;
    for (auto& o : app_.engine().objects()) {
      GameObject* go = o.get();
      if (go->destroyRequested() || !go->activeInHierarchy()) continue;
      if (auto* b = go->GetComponent<Button>(); b && b->enabled() && b->interactable)
        out.push_back(go);
      else if (auto* f = go->GetComponent<InputField>(); f && f->enabled())
        out.push_back(go);
      else if (auto* s = go->GetComponent<Slider>(); s && s->enabled())
        out.push_back(go);
    }
    return out;
  }

  void ClickSomething() {
    auto widgets = Reachable();
    if (widgets.empty()) return Frames(1);
    // Half the time among the newest widgets (an open popup's), as a player deals with what is in front.
    const int n = static_cast<int>(widgets.size());
    // With 20 widgets the lower bound is 14, so the pick falls in 14 to 19; with 4 widgets min
    // gives 4 and the bound is 0, never negative.
    const int from = Int(0, 1) ? n - std::min(n, 6) : 0;
    GameObject* target = widgets[static_cast<size_t>(Int(from, n - 1))];
    // The next rewarded video, if this click asks for one, ends in any of its ways.
    AdControls::nextVideo = static_cast<VideoOutcome>(Int(0, 2));
    UiEvents::ClickObject(target);
    Frames(Int(1, 20));
  }

  void TypeSomething() {
    // A field that already has the focus is kept, so typing can go on from an earlier action.
    // Otherwise the first reachable field is clicked, and the focus is asked for again because the
    // click may not have given it.
    InputField* field = UiEvents::focusedField();
    if (!field) {
      for (GameObject* go : Reachable())
        if (go->GetComponent<InputField>()) {
          UiEvents::ClickObject(go);
          field = UiEvents::focusedField();
          break;
        }
    }
    if (!field) return Frames(1);
    // Makes one to four edits. Half the draws (3, 4 and 5) type a text, the others delete or move
    // the caret. Keys go through UiEvents and not through `field`, which may be gone after a
    // frame.
    for (int i = Int(1, 4); i > 0; --i) {
      switch (Int(0, 5)) {
        case 0: UiEvents::Key(UiKey::Backspace); break;
        case 1: UiEvents::Key(UiKey::Delete); break;
        case 2: UiEvents::Key(Int(0, 1) ? UiKey::Left : UiKey::Home); break;
        default: TypeKeys(kTexts[Int(0, static_cast<int>(std::size(kTexts)) - 1)]);
      }
      Frames(1);
    }
    if (Int(0, 3) == 0) UiEvents::Key(UiKey::Submit);
    Frames(1);
  }

  // A player types one character at a time, each a frame apart; a paste comes in whole.
  void TypeKeys(const std::string& text) {
    if (Int(0, 4) == 0) {
      UiEvents::TypeText(text);
      return;
    }
    // Steps by whole UTF-8 characters: bytes of the form 10xxxxxx continue the character before
    // them, so a three-byte character raises n to 3 and goes in as one call. Sending its bytes
    // singly would type broken text. An empty text types nothing.
    for (size_t i = 0; i < text.size();) {
      size_t n = 1;
      while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      UiEvents::TypeText(text.substr(i, n));
      Frames(1);
      i += n;
    }
  }

  void PressSomething() {
    std::vector<std::string> names;
    for (auto& [button, keys] : Config::DefaultBindings())
      if (button.back() != '+' && button.back() != '-') names.push_back(button);
    const std::string& name = names[static_cast<size_t>(Int(0, static_cast<int>(names.size()) - 1))];
    // The button stays down for up to 90 frames, a second and a half of game time. The release
    // must be queued too, or the button would still be held during later actions.
    Input::QueueButton(name, true);
    Frames(Int(1, 90));
    Input::QueueButton(name, false);
    Frames(1);
  }

  void Aim() {
    for (int i = Int(5, 60); i > 0; --i) {
      // Dividing by 10 gives moves from -4.0 to 4.0 in steps of 0.1 on each axis, for 5 to 60
      // frames.
      Input::AddAxisDelta("Mouse X", static_cast<float>(Int(-40, 40)) / 10.0f);
      Input::AddAxisDelta("Mouse Y", static_cast<float>(Int(-40, 40)) / 10.0f);
      Frames(1);
    }
  }

  void ChangeScene() {
    auto names = Engine::SceneNames();
    if (names.empty()) return;
    // A jump straight into a mission scene plays the mission the save has selected, which that scene may
    // not have (as `--scene` does): the error it logs is the one this action asked for.
    askedError_ = "mission scene has no set-up for mission ";
    // The expected error is set before the load, so it is in place when the frames below run
    // Check. Act clears it again at the next action.
    app_.engine().LoadScene(names[static_cast<size_t>(Int(0, static_cast<int>(names.size()) - 1))]);
    Frames(Int(1, 120));
  }

  void Kill() {
    // One time in four the player takes the damage, otherwise the first living, active enemy in
    // the object list does.
    if (Int(0, 3) == 0) {
      if (FpsPlayer* p = FindObjectOfType<FpsPlayer>()) p->ApplyDamage(1000);
    } else {
      for (auto& o : app_.engine().objects())
        if (auto* e = o->GetComponent<FpsEnemy>(); e && !e->isDead() && o->activeInHierarchy()) {
          // The loop ends right after the hit, so the object list is not walked further once the
          // damage has had its effects.
          e->ApplyDamage(1000, HitZoneKind::Body, o->transform()->position(), o->transform()->position());
          break;
        }
    }
    Frames(Int(1, 60));
  }

  // After every frame: balances, the labels that show them, and the log.
  void Check() {
    // Without the tagged object the whole check is skipped, the log scan included, since the
    // managers are its components.
    GameObject* m = GameObject::FindWithTag("MainScripts");
    if (!m) return;
    auto* coins = m->GetComponent<CoinManager>();
    auto* diamonds = m->GetComponent<DiamondManager>();
    auto* energy = m->GetComponent<EnergyManager>();
    const std::string scene = app_.engine().activeSceneName();
    if (coins && coins->Coin() < 0) Fault(scene + ": coins below zero: " + std::to_string(coins->Coin()));
    if (diamonds && diamonds->Diamond() < 0)
      Fault(scene + ": diamonds below zero: " + std::to_string(diamonds->Diamond()));
    if (energy && energy->Energy() < 0)
      Fault(scene + ": energy below zero: " + std::to_string(energy->Energy()));
    // Compares the manager's balance with the stored number, so a change that was not written to
    // Prefs shows up after the frame that made it.
    if (coins && Prefs::GetInt("TotalGold") != coins->Coin())
      Fault(scene + ": stored coins differ from the balance");
    if (diamonds && Prefs::GetInt("UserDiamond") != diamonds->Diamond())
      Fault(scene + ": stored diamonds differ from the balance");
    // A hidden bar is not checked. Labels must match the plain digits exactly: for 1500 coins,
    // "1,500" would count as a fault.
    if (GameObject* bar = GameObject::Find("TopBar"); bar && bar->activeInHierarchy()) {
      auto label = [&](const char* path) -> const Text* {
        Transform* t = bar->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Text>() : nullptr;
      };
      if (const Text* t = label("Bar/CoinText"); t && coins && t->text != std::to_string(coins->Coin()))
        Fault(scene + ": the top bar shows " + t->text + " coins, the store holds " +
              std::to_string(coins->Coin()));
      if (const Text* t = label("Bar/DiamondText");
          t && diamonds && t->text != std::to_string(diamonds->Diamond()))
        Fault(scene + ": the top bar shows " + t->text + " diamonds, the store holds " +
              std::to_string(diamonds->Diamond()));
    }
    // An error is excused when its text starts with askedError_; rfind from position 0 can match
    // only at the start. After one report the flag silences the rest of the action, as the same
    // entries are read again in each frame.
    for (const LogEntry& e : Log::Entries())
      if (e.level == LogLevel::Error && !allowedErrors_ &&
          (askedError_.empty() || e.text.rfind(askedError_, 0) != 0)) {
        Fault(scene + ": error logged: " + e.text);
        allowedErrors_ = true;  // one report per action
      }
  }

  GameApp& app_;
  ManualWallClock& clock_;
  std::mt19937_64 rng_;
  int actions_ = 0;
  bool allowedErrors_ = false;
  std::string askedError_;  // an error the current action asks for by its nature
  std::set<std::string> scenes_;
  std::vector<std::string> faults_;
};

}  // namespace

// Works on a copy of the options so that the data folder can be filled in. Returns 2 when no
// temporary folder can be made, before the game starts.
int Monkey::Run(const CommandLine& given, double seconds, uint64_t seed) {
  CommandLine options = given;
  std::filesystem::path ownDir;
  if (options.dataDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "longshot-monkey-XXXXXX").string();
    // mkdtemp replaces the X's in `pattern` itself, so afterwards the string holds the real path.
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "longshot: cannot make a data folder for the monkey\n");
      return 2;
    }
    ownDir = pattern;
    options.dataDir = pattern;
  }
  Log::SetEcho(false);
  int status = 0;
  {
    // The clock is declared before the app and so destroyed after it. This block also ends the
    // app's life before the folder is removed below.
    ManualWallClock clock(
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
    GameApp app(options, nullptr, &clock);
    Input::Reset();
    Player player(app, clock, seed);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) player.Act();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::string integrity = "not a saved store";
    // A store of another kind makes the cast null and keeps the default text, which does not count
    // as a fault.
    if (auto* saved = dynamic_cast<SqliteStore*>(&app.store())) integrity = saved->IntegrityCheck();
    if (integrity != "ok" && integrity != "not a saved store") player.Fault("integrity check: " + integrity);

    std::printf("monkey: seed %llu, %d actions in %.1f s (%.0f a second)\n",
                static_cast<unsigned long long>(seed), player.actions(), took, player.actions() / took);
    std::string scenes;
    for (const auto& s : player.scenes()) scenes += (scenes.empty() ? "" : ", ") + s;
    std::printf("monkey: %zu scenes visited: %s\n", player.scenes().size(), scenes.c_str());
    std::printf("monkey: save integrity check: %s\n", integrity.c_str());
    for (const auto& f : player.faults()) std::printf("monkey: FAULT %s\n", f.c_str());
    std::printf("monkey: %zu faults\n", player.faults().size());
    status = player.faults().empty() ? 0 : 1;
  }
  // Only a folder made here is deleted; one given by the caller stays. The error code form keeps a
  // failed removal from throwing or changing the status.
  if (!ownDir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(ownDir, ec);
  }
  return status;
}

}  // namespace ls
