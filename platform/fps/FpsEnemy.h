// An enemy: hit points with body and head zones, a damage handler that raises its death once, and a
// small state machine in game time (idle, patrol, alerted, attack, dead). Every alert goes through
// Alert: a hit, a shot landing near, a neighbour's death, or seeing the player.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"
#include "platform/fps/EnemyFigure.h"
#include "platform/fps/HitZone.h"

namespace ls {

class Animator;
class FpsPlayer;

enum class EnemyState { Idle, Patrol, Alerted, Attack, Dead };
enum class AlertReason { Hit, ShotNearby, NeighbourDied, SawPlayer };

// How hard an enemy is; set per enemy.
struct EnemyDifficulty {
  float accuracy = 0.7f;            // chance to hit a standing player up close
  float accuracyHalfDistance = 60;  // metres at which that chance has halved
  float crouchFactor = 0.5f;        // the chance is multiplied by this while the player crouches
  float damage = 12;                // per hit on the player
  float fireInterval = 1.2f;        // seconds between shots
  float reactionTime = 0.8f;        // seconds from alert to the first shot
  float viewRange = 60;             // metres within which it notices the player
  float engageRange = 250;          // metres within which an alerted enemy keeps sight and fires
  float viewAngle = 140;            // degrees of its field of view
  float hearingRadius = 8;          // a round landing this close alerts it
  float walkSpeed = 1.4f;
  float runSpeed = 3.5f;
  float turnSpeed = 240;  // degrees per second
};

class FpsEnemy : public Component {
 public:
  float maxHitPoints = 100;
  float hitPoints = 100;
  EnemyDifficulty difficulty;
  // Authored points in world space: a patrol route (two or more), and places to take cover.
  std::vector<Vec3> patrolPoints;
  std::vector<Vec3> coverPoints;
  float coverSearchRadius = 25;
  // Living enemies this close hear of a death.
  float neighbourRadius = 30;
  uint32_t seed = 1;

  // Raised at the moment of death, before the hook.
  Event<> died;
  // The game's hook, called once per enemy right after `died`.
  std::function<void()> onDeath;
  // Raised when it fires at the player: whether the round hit.
  Event<bool> firedAtPlayer;

  // The damage handler. Hits after death answer with nothing; returns whether the hit counted.
  bool ApplyDamage(float damage, HitZoneKind zone, Vec3 point, Vec3 from);
  bool isDead() const { return state_ == EnemyState::Dead; }
  EnemyState state() const { return state_; }
  const char* stateName() const;
  // The one way in for every alert.
  void Alert(AlertReason reason, Vec3 source);
  AlertReason lastAlertReason() const { return lastReason_; }
  // The chance that a shot at a player this far away hits.
  float HitChance(float distance, bool playerCrouching) const;
  bool CanSeePlayer() const;

  // World centres of the zones, for aiming.
  Vec3 bodyCenter() const;
  Vec3 headCenter() const;

  // Tells every living enemy near `point` that a round landed there.
  static void ShotLanded(Vec3 point);
  // Builds an enemy: root on layer 13 with the figure in `dress`, its clips, and the body and head zones.
  static FpsEnemy* Build(const std::string& name, Vec3 position, float yawDegrees,
                         Transform* parent = nullptr, const FigureDress& dress = {});

  void Awake() override;
  // Every frame: the state machine.
  void Update() override;

 private:
  void SetState(EnemyState s);
  void PlayAnim(const char* clip);
  void FaceTowards(Vec3 point, float dt);
  bool MoveTowards(Vec3 point, float speed, float dt);
  void FireAtPlayer();
  // Falls away from the side the killing hit came from.
  void Die(const std::string& side);
  FpsPlayer* Player();

  EnemyState state_ = EnemyState::Idle;
  AlertReason lastReason_ = AlertReason::SawPlayer;
  Handle<FpsPlayer> player_;
  Handle<Animator> anim_;
  Vec3 lastKnown_{0};
  double stateSince_ = 0;
  double nextShot_ = 0;
  double nextLook_ = 0;
  double animBusyUntil_ = 0;
  int patrolIndex_ = 0;
  int cover_ = -1;
  bool coverReached_ = false;
  std::string playing_;
  std::mt19937 rng_;
};

}  // namespace ls
