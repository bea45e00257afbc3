// Mission play commands. Shots go through the real weapon: the view turns to the enemy and the fire
// button is pressed as a player would.
#include "app/PlayCommands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/KitCommands.h"
#include "app/ScriptCommands.h"
#include "missions/LevelsManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/input/Input.h"
#include "play/GameManager.h"

namespace ls {

namespace {

// Whether the aim ray from the player's eye to the enemy's head meets that enemy first.
bool InSight(FpsPlayer* player, FpsEnemy* e) {
  // A player without a view sees nobody, so the callers need no test of their own.
  Transform* view = player->view();
  return view && EnemyInSight(view->position(), e->headCenter(), e);
}

// The nearest living enemy in sight, else the nearest living one.
FpsEnemy* NearestLiving(FpsPlayer* player) {
  // One pass keeps two records: the nearest enemy of all and the nearest in sight. With one enemy
  // 10 away behind a wall and another 25 away in the open, the second is returned, and the first
  // would be only if nobody were in sight. The result is null when no enemy lives.
  FpsEnemy* best = nullptr;
  FpsEnemy* bestSeen = nullptr;
  float bestDistance = 1e30f, bestSeenDistance = 1e30f;
  for (FpsEnemy* e : FindObjectsOfType<FpsEnemy>()) {
    if (e->isDead()) continue;
    float d = glm::length(e->transform()->position() - player->transform()->position());
    if (d < bestDistance) {
      bestDistance = d;
      best = e;
    }
    // The distance is compared first, so the sight test is spared for enemies that could not beat
    // the record anyway.
    if (d < bestSeenDistance && InSight(player, e)) {
      bestSeenDistance = d;
      bestSeen = e;
    }
  }
  return bestSeen ? bestSeen : best;
}

// Blank text takes the default. Otherwise the whole text must be a number above 0 and at most
// 3600: "2.5" passes, "0", "5s" and "inf" do not. On false, `out` may already have been
// overwritten, so callers must not use it.
bool ParseSeconds(std::string_view a, double def, double& out) {
  std::string s(Trim(a));
  if (s.empty()) {
    out = def;
    return true;
  }
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out) && out > 0 && out <= 3600;
}

}  // namespace

// Adds the mission commands to the shared table. Their handlers return Error for bad arguments or
// a missing object and Fail for an expectation that was not met.
void RegisterPlayCommands() {
  ScriptCommands::Register(
      "shoot targets",
      "shoot targets [SECONDS]: aims at each living enemy in turn and holds Fire until the mission's "
      "target count is reached (at most SECONDS of frames, 60 by default)",
      [](ScriptContext& c, std::string_view a) {
        double limit = 0;
        if (!ParseSeconds(a, 60, limit)) return CommandResult::Error("shoot targets wants SECONDS");
        GameManager* game = GameManager::Instance.get();
        if (!game) return CommandResult::Error("no mission is being played");
        // Game time at 60 frames a second: the default 60 seconds allow 3600 frames, however long
        // they really take.
        int frames = static_cast<int>(limit * 60);
        for (int i = 0; i < frames && GameManager::enemyDeadCount < game->totalenemies; ++i) {
          // Player and target are looked up again in each pass, because the frame just run may
          // have killed or removed them, and the nearest enemy may have changed.
          FpsPlayer* player = FindObjectOfType<FpsPlayer>();
          if (!player || player->isDead()) break;
          FpsEnemy* e = NearestLiving(player);
          if (!e) break;
          // The view turns before Fire is queued and the frame runs, so the shot of this frame
          // uses the fresh aim. Queuing the press in each pass keeps the button held.
          player->LookAt(e->headCenter());
          Input::QueueButton("Fire", true);
          c.Frames(1);
        }
        // Runs however the loop ended. Without the release and a frame to take it in, Fire would
        // stay down for the commands that follow.
        Input::QueueButton("Fire", false);
        c.Frames(1);
        // Why the bot stopped, for the winnability check's log: kills, the player, and who is left in sight.
        FpsPlayer* player = FindObjectOfType<FpsPlayer>();
        // From here on the command only counts and logs. It returns Ok even when the target was
        // missed, so a script that cares must follow it with "expect kills".
        int living = 0, seen = 0;
        for (FpsEnemy* e : FindObjectsOfType<FpsEnemy>()) {
          if (e->isDead()) continue;
          ++living;
          bool inSight = player && InSight(player, e);
          if (inSight) ++seen;
          Vec3 p = e->transform()->position();
          // The cast drops the fraction, so a living enemy with 0.6 left is logged with 0 hit
          // points.
          Log::Info("shoot targets: " + e->name() + (inSight ? " in sight" : " out of sight") + " at " +
                    std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z) + ", " +
                    std::to_string(static_cast<int>(e->hitPoints)) + " hit points");
        }
        if (player)
          if (FpsWeapon* w = player->GetComponentInChildren<FpsWeapon>())
            Log::Info("shoot targets: weapon has " + std::to_string(w->clip) + " in the clip, " +
                      std::to_string(w->reserve) + " in reserve");
        Log::Info("shoot targets: " + std::to_string(GameManager::enemyDeadCount) + " of " +
                  std::to_string(game->totalenemies) + " kills, player " +
                  (!player            ? "gone"
                   : player->isDead() ? "dead"
                                      : "alive") +
                  ", " + std::to_string(living) + " living, " + std::to_string(seen) + " in sight");
        return CommandResult::Ok();
      });
  ScriptCommands::Register("track enemies",
                           "track enemies SECONDS: keeps the view on the nearest living enemy for SECONDS of "
                           "frames without touching Fire",
                           [](ScriptContext& c, std::string_view a) {
                             double limit = 0;
                             // Blank text means 10 seconds here, which is 600 frames.
                             if (!ParseSeconds(a, 10, limit))
                               return CommandResult::Error("track enemies wants SECONDS");
                             for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
                               FpsPlayer* player = FindObjectOfType<FpsPlayer>();
                               if (!player) break;
                               // With no living enemy the view stays as it is and the frames run
                               // on; the loop ends early only when there is no player.
                               if (FpsEnemy* e = NearestLiving(player)) player->LookAt(e->headCenter());
                               c.Frames(1);
                             }
                             return CommandResult::Ok();
                           });
  ScriptCommands::Register(
      "mission",
      "mission SCENE ID: makes mission ID of the mode played in SCENE the active one and loads \"Loading\"",
      [](ScriptContext& c, std::string_view a) {
        // NextWord takes the scene off the front of `a`, which leaves the ID for the next line.
        std::string scene(NextWord(a));
        std::string idText(Trim(a));
        char* end = nullptr;
        long id = std::strtol(idText.c_str(), &end, 10);
        // The empty test is needed besides the end test: for an empty text strtol stops at its
        // end, which would pass as a valid 0. "2x" fails because parsing stops before the x.
        if (scene.empty() || idText.empty() || end != idText.c_str() + idText.size())
          return CommandResult::Error("mission wants SCENE ID, such as 'mission PortsideDocks 2'");
        LevelsManager* levels = LevelsManager::Instance.get();
        if (!levels) return CommandResult::Error("no managers object yet");
        // The first group played in the scene decides, and a bad ID is an error at once, without a
        // look at later groups. The ID is an index from 0, so 2 picks the third mission.
        for (const CityPtr& city : levels->Cities)
          for (const MissionGroupPtr& group : city->MissionGroups)
            if (group->SceneToLoad == scene) {
              if (id < 0 || id >= static_cast<long>(group->Missions.size()))
                return CommandResult::Error("mode of " + scene + " has no mission " + idText);
              // City, group and mission are all set before the load is asked for, so the new scene
              // cannot start on the old choice.
              levels->SetActiveCity(city);
              levels->SetActiveMissionGroup(group);
              levels->SetActiveMission(group->Missions[id]);
              SceneManager::LoadScene("Loading");
              c.Frames(1);
              return CommandResult::Ok();
            }
        return CommandResult::Error("no mode is played in scene " + scene);
      });
  ScriptCommands::Register(
      "time frames",
      "time frames N: runs N frames and prints the wall time of each (median and 99th percentile) and how "
      "many times faster than real time the game ran",
      [](ScriptContext& c, std::string_view a) {
        std::string n(Trim(a));
        // atoi gives 0 for text that is no number, which the range test then turns down.
        int count = std::atoi(n.c_str());
        if (count < 10 || count > 100000)
          return CommandResult::Error("time frames wants N from 10 to 100000");
        std::vector<double> ms;
        // Reserving the space up front keeps the vector from growing in the middle of the measured
        // run.
        ms.reserve(count);
        auto all = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
          auto t0 = std::chrono::steady_clock::now();
          c.Frames(1);
          ms.push_back(
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - all).count();
        std::sort(ms.begin(), ms.end());
        // Both figures are read from the sorted times. For 1000 frames the median is at index 500
        // and the 99th percentile at 990; for 10 frames they are at 5 and 9. The min keeps the
        // index inside the vector.
        double median = ms[ms.size() / 2];
        double p99 = ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99))];
        // The last figure is game time over wall time: 600 frames are 10 seconds of play, so a run
        // of 2 seconds prints 300 frames/s and 5.0x.
        std::printf("frames %d in %s: median %.3f ms, p99 %.3f ms, %.1f frames/s, %.1fx real time\n", count,
                    SceneManager::GetActiveSceneName().c_str(), median, p99, count / wall,
                    (count / 60.0) / wall);
        std::fflush(stdout);
        return CommandResult::Ok();
      });
  ScriptCommands::Register("hurt player", "hurt player DAMAGE: the player takes that much damage",
                           [](ScriptContext& c, std::string_view a) {
                             FpsPlayer* player = FindObjectOfType<FpsPlayer>();
                             if (!player) return CommandResult::Error("no player in this scene");
                             // strtof needs a terminated string, hence the copy. Text that is no
                             // number counts as 0 damage.
                             player->ApplyDamage(std::strtof(std::string(Trim(a)).c_str(), nullptr));
                             c.Frames(1);
                             return CommandResult::Ok();
                           });
  ScriptCommands::Register(
      "expect fov",
      "expect fov VALUE: the zoomed field of view of the weapon in hand, in degrees; VALUE may start with < "
      "or >",
      [](ScriptContext&, std::string_view a) {
        // "<25" is split into the sign '<' and the number 25. Without a sign the test is for
        // equality.
        std::string_view v = Trim(a);
        char cmp = '=';
        if (!v.empty() && (v.front() == '<' || v.front() == '>')) {
          cmp = v.front();
          v.remove_prefix(1);
        }
        double want;
        if (!ParseNumber(v, want))
          return CommandResult::Error("expect fov wants a VALUE, such as 'expect fov <25'");
        FpsWeapon* held = nullptr;
        // There is no break, so if several weapons are active the last one found is used.
        for (FpsWeapon* w : FindObjectsOfType<FpsWeapon>())
          if (w->gameObject()->activeInHierarchy()) held = w;
        if (!held) return CommandResult::Error("no weapon in hand");
        float fov = held->settings.zoomedFov;
        // Equality allows a difference below 0.001, since a float is compared with a parsed
        // double. The < and > tests are exact.
        bool ok = cmp == '<' ? fov < want : cmp == '>' ? fov > want : std::abs(fov - want) < 1e-3;
        // The sign is put back in front of the number, so the message shows the expectation as the
        // script wrote it.
        if (!ok)
          return CommandResult::Fail(std::string(cmp == '=' ? "" : std::string(1, cmp)) + std::string(v),
                                     std::to_string(fov));
        return CommandResult::Ok();
      });
  ScriptCommands::Register("expect kills", "expect kills N: the mission's kill count",
                           [](ScriptContext&, std::string_view a) {
                             // Compares text, not numbers: "3" matches a count of 3, "03" does
                             // not.
                             std::string want(Trim(a));
                             std::string have = std::to_string(GameManager::enemyDeadCount);
                             return want == have ? CommandResult::Ok() : CommandResult::Fail(want, have);
                           });
}

}  // namespace ls
