// Enemy behaviour runs on game time; its shots at the player are drawn from its own seeded
// generator so a run can be repeated.
#include "platform/fps/FpsEnemy.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/EnemyFigure.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/HitEffects.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace ls {

namespace {

// Runs an enemy from its building to its death. Damage, shots landing near, a neighbour's death
// and sight of the player all end in Alert, which lifts it out of Idle or Patrol; Update then
// walks it to cover, waits out its reaction time and moves it to Attack. Only ApplyDamage leads to
// Dead, through Die, and nothing leaves that state. Clips go through PlayAnim, while
// animBusyUntil_ keeps the routine ones from cutting a flinch or a shot short. Whether a round
// hits the player is a draw against HitChance, not a ray.
void SetLayerRecursive(GameObject* g, int layer) {
  g->layer = layer;
  for (Transform* c : g->transform()->children()) SetLayerRecursive(c->gameObject(), layer);
}

// Each enemy's own sway and timing; every game numbers its enemies from the same start.
uint32_t nextSeed = 1;
const ProcessState::Part kResetSeeds{[] { nextSeed = 1; }};

uint32_t NextSeed() { return nextSeed++; }

}  // namespace

FpsEnemy* FpsEnemy::Build(const std::string& name, Vec3 position, float yawDegrees, Transform* parent,
                          const FigureDress& dress) {
  GameObject* root = GameObject::Create(name, parent);
  // Set before the figure is built, because EnemyFigure::Build copies the root's layer to each
  // bone and the model; the colliders added to the bones below rely on it.
  root->layer = FpsLayers::On(FpsLayers::Current().enemy);
  root->transform()->localPosition = position;
  root->transform()->localRotation = math::Euler(0, yawDegrees, 0);
  EnemyFigure::Build(root, 0, dress);
  auto* anim = root->AddComponent<Animator>();
  for (auto& c : EnemyFigure::Clips()) anim->AddClip(c);
  anim->defaultClip = "idle";
  auto* enemy = root->AddComponent<FpsEnemy>();
  enemy->seed = NextSeed();

  // The body zone follows the hips, the head zone the head, so a fallen enemy lies where it is drawn.
  GameObject* hips = root->transform()->Find("Hips")->gameObject();
  auto* body = hips->AddComponent<CapsuleCollider>();
  body->SetRadius(0.26f);
  body->SetHeight(1.5f);
  // The hips stand 0.95 m up, so the capsule's centre is at 0.75 m, half its height of 1.5.
  body->SetCenter({0, -0.2f, 0});
  auto* bodyZone = hips->AddComponent<HitZone>();
  bodyZone->kind = HitZoneKind::Body;
  bodyZone->enemy = enemy;
  GameObject* head = root->transform()->Find("Hips/Spine/Head")->gameObject();
  auto* headCol = head->AddComponent<SphereCollider>();
  headCol->SetRadius(0.15f);
  // The head bone is at 0.95 + 0.15 + 0.5 = 1.6 m, so in the bind pose the sphere spans 1.57 to
  // 1.87 m.
  headCol->SetCenter({0, 0.12f, 0});
  auto* headZone = head->AddComponent<HitZone>();
  headZone->kind = HitZoneKind::Head;
  headZone->enemy = enemy;
  return enemy;
}

// Overwrites any hitPoints set earlier with maxHitPoints, and reads seed once: changing seed
// afterwards doesn't alter the shots.
void FpsEnemy::Awake() {
  hitPoints = maxHitPoints;
  anim_ = GetComponent<Animator>();
  rng_.seed(seed);
  stateSince_ = Time::timeAsDouble();
}

const char* FpsEnemy::stateName() const {
  switch (state_) {
    case EnemyState::Idle: return "idle";
    case EnemyState::Patrol: return "patrol";
    case EnemyState::Alerted: return "alerted";
    case EnemyState::Attack: return "attack";
    case EnemyState::Dead: return "dead";
  }
  return "";
}

// Keeps the cached player while its object is active, and otherwise looks it up again by tag. The
// result can be null, so callers must check it.
FpsPlayer* FpsEnemy::Player() {
  if (FpsPlayer* p = player_.get(); p && p->gameObject()->activeInHierarchy()) return p;
  GameObject* g = GameObject::FindWithTag("Player");
  player_ = g ? g->GetComponent<FpsPlayer>() : nullptr;
  return player_.get();
}

// Measured from the hips bone, so it follows the figure as it falls; without that bone it is 1 m
// above the root.
Vec3 FpsEnemy::bodyCenter() const {
  Transform* hips = transform()->Find("Hips");
  return hips ? hips->TransformPoint({0, -0.05f, 0}) : transform()->position() + Vec3(0, 1, 0);
}

Vec3 FpsEnemy::headCenter() const {
  Transform* head = transform()->Find("Hips/Spine/Head");
  return head ? head->TransformPoint({0, 0.12f, 0}) : transform()->position() + Vec3(0, 1.7f, 0);
}

bool FpsEnemy::ApplyDamage(float damage, HitZoneKind zone, Vec3 point, Vec3 from) {
  // NaN would pass the test against zero and spoil hitPoints for good, hence the finite check.
  // Refusing the dead is what keeps Die to one call per enemy.
  if (isDead() || !std::isfinite(damage) || damage <= 0) return false;
  hitPoints -= damage;
  std::string side = EnemyFigure::SideOf(transform()->position(), transform()->forward(), from);
  if (hitPoints <= 0) {
    Die(side);
    return true;
  }
  Alert(AlertReason::Hit, from);
  // Restarted on every hit, so each one shows.
  playing_.clear();
  PlayAnim(("hit_" + side).c_str());
  // As long as the flinch clip, 0.4 s. It only holds back the clips Update picks by state; a shot
  // that falls due still plays "fire" over it.
  animBusyUntil_ = Time::timeAsDouble() + 0.4;
  return true;
}

// The state changes first, so listeners and the hook already see a dead enemy, and damage they
// deal to it is refused. Update stops for the dead, so the fall is not replaced by another clip.
void FpsEnemy::Die(const std::string& side) {
  SetState(EnemyState::Dead);
  // Off the enemy layer: auto fire and the game's counts no longer see it.
  SetLayerRecursive(gameObject(), Physics::kDefaultLayer);
  PlayAnim(("death_" + side).c_str());
  died.Invoke();
  if (onDeath) {
    // Called through a copy, so the hook may clear or replace onDeath while it runs.
    auto hook = onDeath;
    hook();
  }
  Vec3 here = transform()->position();
  for (FpsEnemy* other : FindObjectsOfType<FpsEnemy>())
    if (other != this && !other->isDead() &&
        glm::distance(other->transform()->position(), here) <= neighbourRadius)
      other->Alert(AlertReason::NeighbourDied, here);
}

void FpsEnemy::Alert(AlertReason reason, Vec3 source) {
  if (isDead()) return;
  lastReason_ = reason;
  if (FpsPlayer* p = Player())
    lastKnown_ = p->transform()->position();
  else
    lastKnown_ = source;
  // An enemy already alerted or attacking only has its reason and last known position updated;
  // further hits don't restart its reaction time or send it to another cover.
  if (state_ == EnemyState::Idle || state_ == EnemyState::Patrol) {
    SetState(EnemyState::Alerted);
    // The nearest authored cover within reach, if the scene offers any.
    cover_ = -1;
    coverReached_ = false;
    float best = coverSearchRadius;
    Vec3 here = transform()->position();
    for (size_t i = 0; i < coverPoints.size(); ++i) {
      // Distance is level, ignoring height. Since best starts at the search radius, farther points
      // never win, and with none in reach cover_ stays -1 and the enemy reacts where it stands.
      float d = glm::distance(Vec2(here.x, here.z), Vec2(coverPoints[i].x, coverPoints[i].z));
      if (d <= best) {
        best = d;
        cover_ = static_cast<int>(i);
      }
    }
  }
}

void FpsEnemy::ShotLanded(Vec3 point) {
  for (FpsEnemy* e : FindObjectsOfType<FpsEnemy>()) {
    if (e->isDead()) continue;
    // Each enemy is tested with its own hearing radius, from its body's centre rather than its
    // feet.
    if (glm::distance(e->bodyCenter(), point) <= e->difficulty.hearingRadius)
      e->Alert(AlertReason::ShotNearby, point);
  }
}

float FpsEnemy::HitChance(float distance, bool playerCrouching) const {
  float d = std::max(0.0f, distance);
  float h = std::max(1.0f, difficulty.accuracyHalfDistance);
  // With the defaults, 60 m gives 0.7 * 60 / (60 + 60) = 0.35, or 0.175 against a crouching
  // player. The floor of 1 on h keeps the divisor above zero.
  float p = difficulty.accuracy * h / (h + d);
  if (playerCrouching) p *= difficulty.crouchFactor;
  return std::clamp(p, 0.0f, 1.0f);
}

bool FpsEnemy::CanSeePlayer() const {
  GameObject* g = GameObject::FindWithTag("Player");
  FpsPlayer* p = g ? g->GetComponent<FpsPlayer>() : nullptr;
  if (!p || p->isDead() || !p->view()) return false;
  Vec3 eye = headCenter();
  Vec3 target = p->view()->position() - Vec3(0, 0.1f, 0);
  Vec3 d = target - eye;
  float dist = glm::length(d);
  bool unaware = state_ == EnemyState::Idle || state_ == EnemyState::Patrol;
  // Once alerted, the enemy uses the longer engageRange and skips the view angle test below, so it
  // can keep hold of a player it would not have noticed.
  if (dist > (unaware ? difficulty.viewRange : difficulty.engageRange) || dist < 1e-3f) return false;
  Vec3 fwd = transform()->forward();
  if (unaware) {
    // The angle is split about the heading: 140 degrees allows 70 to either side, a cosine of
    // about 0.34. Both directions are flattened, so height doesn't count.
    float cosHalf = std::cos(difficulty.viewAngle * 0.5f * math::Deg2Rad);
    if (glm::dot(glm::normalize(Vec3(d.x, 0, d.z)), glm::normalize(Vec3(fwd.x, 0, fwd.z))) < cosHalf)
      return false;
  }
  RaycastHit hit;
  const FpsLayers& layers = FpsLayers::Current();
  uint32_t mask =
      FpsLayers::Without(FpsLayers::Without(Physics::kDefaultRaycastLayers, layers.enemy), layers.weapon);
  if (!Physics::Raycast(eye, d, &hit, dist + 0.5f, mask, false)) return false;
  // The first thing struck must belong to the player; a wall in between, or no hit at all, means
  // unseen. The mask leaves out the enemy layer, so living comrades don't block the view.
  return hit.transform->IsChildOf(p->transform());
}

void FpsEnemy::SetState(EnemyState s) {
  // Setting the same state again must not restart stateSince_, which times the reaction.
  if (state_ == s) return;
  state_ = s;
  stateSince_ = Time::timeAsDouble();
  // The first shot is due on entering Attack, as the reaction time has already been waited out.
  if (s == EnemyState::Attack) nextShot_ = stateSince_;
}

void FpsEnemy::PlayAnim(const char* clip) {
  Animator* a = anim_.get();
  if (!a || playing_ == clip) return;
  if (!a->enabled()) a->SetEnabled(true);
  // Remembered only when the clip was accepted, so a refused one is asked for again on the next
  // call.
  if (a->Play(clip)) playing_ = clip;
}

void FpsEnemy::FaceTowards(Vec3 point, float dt) {
  Vec3 d = point - transform()->position();
  if (d.x * d.x + d.z * d.z < 1e-6f) return;
  float want = std::atan2(d.x, d.z) * math::Rad2Deg;
  float have = transform()->eulerAngles().y;
  float delta = math::DeltaAngle(have, want);
  float step = difficulty.turnSpeed * dt;
  // Limits the turn to this frame's share: 240 degrees a second over 0.05 s is at most 12.
  float yaw = have + std::clamp(delta, -step, step);
  transform()->SetRotation(math::Euler(0, yaw, 0));
}

bool FpsEnemy::MoveTowards(Vec3 point, float speed, float dt) {
  Vec3 p = transform()->position();
  Vec3 d = Vec3(point.x - p.x, 0, point.z - p.z);
  float dist = glm::length(d);
  if (dist < 0.15f) return true;
  FaceTowards(point, dt);
  // Never steps past the point. From 0.16 m away a step of 0.07 leaves 0.09, under the 0.15 limit,
  // so arrival is reported in the same frame. Height is left as it was.
  float step = std::min(dist, speed * dt);
  transform()->SetPosition(p + d / dist * step);
  return dist - step < 0.15f;
}

void FpsEnemy::FireAtPlayer() {
  FpsPlayer* p = Player();
  if (!p || p->isDead() || !p->view()) return;
  Vec3 gun = transform()->Find("Hips/Spine/ArmR")
                 ? transform()->Find("Hips/Spine/ArmR")->TransformPoint({0, -0.6f, 0.45f})
                 : headCenter();
  Vec3 target = p->transform()->position();
  float dist = glm::distance(gun, target);
  float chance = HitChance(dist, p->crouching());
  bool hit = std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) < chance;
  // Drawn even when the round hits, so each shot takes the same draws from rng_ and its outcome
  // doesn't shift later ones.
  Vec3 miss = target + Vec3(std::uniform_real_distribution<float>(-1.5f, 1.5f)(rng_), 1.0f, 0);
  HitEffects::Tracer(gun, hit ? target : miss);
  if (Transform* arm = transform()->Find("Hips/Spine/ArmR"))
    HitEffects::MuzzleFlash(arm, gameObject()->layer);
  PlayAnim("fire");
  animBusyUntil_ = Time::timeAsDouble() + 0.2;
  // The round's origin goes along as the source of the damage; listeners to firedAtPlayer hear of
  // the shot after the damage is dealt.
  if (hit) p->ApplyDamage(difficulty.damage, gun);
  firedAtPlayer.Invoke(hit);
}

void FpsEnemy::Update() {
  if (isDead()) return;
  double now = Time::timeAsDouble();
  float dt = Time::deltaTime();
  // With game time stopped, nothing is looked for, moved or fired.
  if (dt <= 0) return;
  FpsPlayer* p = Player();

  if ((state_ == EnemyState::Idle || state_ == EnemyState::Patrol) && now >= nextLook_) {
    // Looks at most once every 0.2 s, to spare raycasts. A sighting changes the state before the
    // switch, so the enemy acts on it this frame.
    nextLook_ = now + 0.2;
    if (CanSeePlayer()) Alert(AlertReason::SawPlayer, p->transform()->position());
  }
  bool busy = now < animBusyUntil_;

  switch (state_) {
    case EnemyState::Idle:
      // A single point is no route, so the enemy stays idle.
      if (patrolPoints.size() >= 2) SetState(EnemyState::Patrol);
      if (!busy) PlayAnim("idle");
      break;
    case EnemyState::Patrol: {
      if (MoveTowards(patrolPoints[patrolIndex_ % patrolPoints.size()], difficulty.walkSpeed, dt))
        patrolIndex_ = (patrolIndex_ + 1) % static_cast<int>(patrolPoints.size());
      if (!busy) PlayAnim("walk");
      break;
    }
    case EnemyState::Alerted: {
      if (cover_ >= 0 && !coverReached_) {
        coverReached_ = MoveTowards(coverPoints[cover_], difficulty.runSpeed, dt);
        if (!busy) PlayAnim("walk");
        // Restarts the reaction time on arrival, so the run to cover doesn't use it up.
        if (coverReached_) stateSince_ = now;
        break;
      }
      if (p) FaceTowards(p->transform()->position(), dt);
      if (!busy) PlayAnim("aim");
      if (now - stateSince_ >= difficulty.reactionTime) SetState(EnemyState::Attack);
      break;
    }
    case EnemyState::Attack: {
      if (!p || p->isDead()) {
        if (!busy) PlayAnim("idle");
        break;
      }
      lastKnown_ = p->transform()->position();
      FaceTowards(lastKnown_, dt);
      if (!busy) PlayAnim("aim");
      // Sight is only asked once a shot is due: before that nothing below depends on it.
      bool sees = now + 1e-7 >= nextShot_ && CanSeePlayer();
      // A long frame makes up the shots it spans: with nextShot_ at 10.0, an interval of 1.2 and
      // now at 12.5, it fires for 10.0, 11.2 and 12.4. The interval must be above zero for this to
      // end.
      while (sees && now + 1e-7 >= nextShot_) {
        FireAtPlayer();
        nextShot_ += difficulty.fireInterval;
      }
      // Time without sight doesn't save up shots; when the player reappears, firing resumes from
      // about then instead of in a burst.
      if (!sees && nextShot_ < now) nextShot_ = now;
      break;
    }
    case EnemyState::Dead: break;
  }
}

}  // namespace ls
