// Aiming turns the player's view the way the mouse would; moving holds the movement axes for a time.
#include "app/KitCommands.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/ScriptCommands.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "state/GameLayers.h"

namespace ls {

// Gives scripts a player's hands and eyes in a level: loading scenes, aiming, walking, and
// checking who is alive and with how many hit points. Aiming at enemies looks for the nearest one
// that a physics ray from the player's eye can reach, while the checks on one object go through a
// shared lookup that accepts an enemy or the player. The player is looked up again for every aim,
// so no pointer is kept across a scene load. Only load and move run frames; the others act on, or
// read, the scene as it stands.
bool EnemyInSight(Vec3 eye, Vec3 point, FpsEnemy* enemy) {
  RaycastHit hit;
  // The ray starts at the player's own eye, so the player's and the weapon's layers are cleared
  // from the mask; otherwise they could be the first thing hit and hide every enemy.
  uint32_t mask = Physics::kDefaultRaycastLayers & ~(1u << GameLayers::Player) & ~(1u << GameLayers::Weapon);
  // The extra unit lets the ray run a little beyond the point instead of ending exactly on it.
  if (!Physics::Raycast(eye, point - eye, &hit, glm::distance(eye, point) + 1, mask, false)) return false;
  // The search goes up through the parents, so a hit on a limb's collider counts for its enemy. A
  // wall or another enemy in front gives a different result and means not in sight.
  return hit.gameObject && hit.gameObject->GetComponentInParent<FpsEnemy>() == enemy;
}

namespace {

// %g drops trailing zeros, so messages read "100" or "12.5" where std::to_string would give
// "100.000000".
std::string Format(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Null both when nothing carries the tag and when the tagged object has no FpsPlayer, so callers
// test one pointer for both.
FpsPlayer* ThePlayer() {
  GameObject* g = GameObject::FindWithTag("Player");
  return g ? g->GetComponent<FpsPlayer>() : nullptr;
}

// The centre of what is drawn of an object: its mesh's bounds, or else its position.
Vec3 CentreOf(GameObject* go) {
  // The bounds are in the mesh's own space, so their midpoint is taken first and then carried into
  // the world. An empty mesh is passed over because it has no extent to take a middle of.
  if (auto* mr = go->GetComponent<MeshRenderer>(); mr && mr->mesh && !mr->mesh->positions.empty())
    return go->transform()->TransformPoint((mr->mesh->boundsMin() + mr->mesh->boundsMax()) * 0.5f);
  return go->transform()->position();
}

// Picks the closest candidate point in sight over all living enemies, not the first enemy found.
CommandResult AimAtEnemy(bool head) {
  FpsPlayer* p = ThePlayer();
  if (!p || !p->view()) return CommandResult::Error("aim: there is no player in the scene");
  // Done before any ray is cast, so that the rays and the positions read below describe the same
  // moment.
  Physics::SyncTransforms();
  Vec3 eye = p->view()->position();
  FpsEnemy* best = nullptr;
  Vec3 bestPoint(0);
  float bestDist = std::numeric_limits<float>::infinity();
  for (FpsEnemy* e : FindObjectsOfType<FpsEnemy>()) {
    if (e->isDead()) continue;
    // The body: its centre, or higher up the chest when something low is in the way.
    std::vector<Vec3> points;
    if (head) {
      points.push_back(e->headCenter());
    } else {
      Vec3 c = e->bodyCenter(), up = e->headCenter() - c;
      // Each factor is a share of the way from body centre to head. With the centre at height 1.0
      // and the head at 1.6, the points lie at 1.0, 1.18, 1.27 and 1.36.
      for (float f : {0.0f, 0.3f, 0.45f, 0.6f}) points.push_back(c + up * f);
    }
    for (Vec3 pt : points) {
      float d = glm::distance(eye, pt);
      // The cheap distance test comes first and spares the ray for points that could not win. On
      // equal distances the earlier enemy stays.
      if (d < bestDist && EnemyInSight(eye, pt, e)) {
        best = e;
        bestPoint = pt;
        bestDist = d;
        // The order of the points is a preference: once one is in sight the higher ones are not
        // tried, even if they are nearer.
        break;
      }
    }
  }
  // Finding nobody is not an error: the view stays where it was, a line goes to the log and the
  // script continues.
  if (!best) {
    Log::Info("aim: no living enemy in sight");
    return CommandResult::Ok();
  }
  p->LookAt(bestPoint);
  return CommandResult::Ok();
}

// An enemy or the player at PATH, for the hit-point checks.
bool LifeAt(ScriptContext& c, std::string_view path, bool& dead, float& hp, std::string& error) {
  // dead and hp are set only when this returns true, and error only when it returns false, so
  // callers must test the result before reading either.
  GameObject* go = c.FindPath(path);
  if (!go) {
    error = "no object at '" + std::string(path) + "'";
    return false;
  }
  if (auto* e = go->GetComponent<FpsEnemy>()) {
    dead = e->isDead();
    hp = e->hitPoints;
    return true;
  }
  if (auto* p = go->GetComponent<FpsPlayer>()) {
    dead = p->isDead();
    hp = p->hitPoints;
    return true;
  }
  error = std::string("'").append(path) + "' is neither an enemy nor the player";
  return false;
}

}  // namespace

void RegisterKitCommands() {
  ScriptCommands::Register("load",
                           "load SCENE: loads the scene by name, as the scene flow would, and runs a frame",
                           [](ScriptContext& c, std::string_view a) {
                             std::string name(Trim(a));
                             // Checked up front so that a misspelt name stops here with a message,
                             // before a load is asked for.
                             if (!Engine::HasScene(name))
                               return CommandResult::Error("no scene named '" + name + "'");
                             SceneManager::LoadScene(name);
                             c.Frames(1);
                             return CommandResult::Ok();
                           });
  ScriptCommands::Register("aim",
                           "aim PATH | aim enemy | aim head: turns the view onto an object or an enemy",
                           [](ScriptContext& c, std::string_view a) {
                             std::string what(Trim(a));
                             if (what.empty())
                               return CommandResult::Error("aim wants PATH, 'enemy' or 'head'");
                             // These two words are taken before any path lookup, so an object
                             // whose whole path is "enemy" or "head" cannot be named here.
                             if (what == "enemy" || what == "head") return AimAtEnemy(what == "head");
                             FpsPlayer* p = ThePlayer();
                             if (!p) return CommandResult::Error("aim: there is no player in the scene");
                             GameObject* go = c.FindPath(what);
                             if (!go) return CommandResult::Error("no object at '" + what + "'");
                             // Unlike aiming at enemies, this makes no sight test: the view turns
                             // to the object even through a wall.
                             p->LookAt(CentreOf(go));
                             return CommandResult::Ok();
                           });
  ScriptCommands::Register(
      "move", "move FORWARD RIGHT SECONDS: holds the movement axes (-1..1) for SECONDS, then lets go",
      [](ScriptContext& c, std::string_view a) {
        double fwd, right, secs;
        // The two declarations are evaluated left to right, each taking a word off the text: "1 0
        // 2" gives f "1" and r "0" and leaves "2" for the seconds.
        std::string_view f = NextWord(a), r = NextWord(a);
        // The three parses stand before the range tests, so no number is compared until it has
        // been set.
        if (!ParseNumber(f, fwd) || !ParseNumber(r, right) || !ParseNumber(a, secs) || std::abs(fwd) > 1 ||
            std::abs(right) > 1 || secs < 0 || secs > 3600)
          return CommandResult::Error("move wants FORWARD RIGHT SECONDS, such as 'move 1 0 2'");
        Input::SetAxis("Vertical", static_cast<float>(fwd));
        Input::SetAxis("Horizontal", static_cast<float>(right));
        // Two seconds become 120 frames; even 0 runs one, so the axes are seen at least once.
        c.Frames(std::max(1, static_cast<int>(std::llround(secs * 60))));
        // An axis keeps the value it was given, so without this the player would go on walking
        // during later commands.
        Input::SetAxis("Vertical", 0);
        Input::SetAxis("Horizontal", 0);
        return CommandResult::Ok();
      });
  ScriptCommands::Register("expect enemies", "expect enemies N: living enemies in the scene",
                           [](ScriptContext&, std::string_view a) {
                             double n;
                             if (!ParseNumber(a, n))
                               return CommandResult::Error("expect enemies wants a number");
                             int living = 0;
                             for (FpsEnemy* e : FindObjectsOfType<FpsEnemy>())
                               if (!e->isDead()) ++living;
                             if (living != static_cast<int>(n))
                               return CommandResult::Fail(Format(n) + " living enemies",
                                                          std::to_string(living));
                             return CommandResult::Ok();
                           });
  // One body serves both commands. The wanted state is captured by value because the loop variable
  // is gone by the time a script runs them.
  for (bool wantDead : {false, true}) {
    std::string words = wantDead ? "expect dead" : "expect alive";
    ScriptCommands::Register(
        words, words + " PATH: the enemy or player at PATH is " + (wantDead ? "dead" : "alive"),
        [wantDead](ScriptContext& c, std::string_view a) {
          bool dead;
          float hp;
          std::string error;
          if (!LifeAt(c, Trim(a), dead, hp, error)) return CommandResult::Error(error);
          // The verdict rests on the dead flag alone; the hit points only make the failure message
          // more telling.
          if (dead != wantDead)
            return CommandResult::Fail(
                wantDead ? "dead" : "alive",
                (dead ? "dead" : "alive") + std::string(" with ") + Format(hp) + " hit points");
          return CommandResult::Ok();
        });
  }
  ScriptCommands::Register(
      "expect hp",
      "expect hp PATH VALUE: hit points of the enemy or player at PATH; VALUE may start with < or >",
      [](ScriptContext& c, std::string_view a) {
        std::string_view path = NextWord(a);
        std::string_view v = Trim(a);
        char cmp = '=';
        // The sign is taken off before the number is parsed: ">50" leaves '>' and "50", while a
        // plain "50" keeps the '=' set above.
        if (!v.empty() && (v.front() == '<' || v.front() == '>')) {
          cmp = v.front();
          v.remove_prefix(1);
        }
        double want;
        if (path.empty() || !ParseNumber(v, want)) return CommandResult::Error("expect hp wants PATH VALUE");
        bool dead;
        float hp;
        std::string error;
        if (!LifeAt(c, path, dead, hp, error)) return CommandResult::Error(error);
        // Hit points are floats and the wanted value is a double, so 33.3 differs slightly between
        // the two and an exact comparison would fail. The tolerance applies to equality only; <
        // and > are strict.
        bool ok = cmp == '<' ? hp < want : cmp == '>' ? hp > want : std::abs(hp - want) < 1e-3;
        if (!ok)
          return CommandResult::Fail(
              std::string(cmp == '=' ? "" : std::string(1, cmp)) + Format(want) + " hit points", Format(hp));
        return CommandResult::Ok();
      });
}

}  // namespace ls
