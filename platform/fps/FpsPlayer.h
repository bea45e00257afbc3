// The first-person player: a capsule body that walks, crouches, steps and follows what it stands on,
// looks with the "Mouse X"/"Mouse Y" axes, carries a view camera tagged "MainCamera", and has hit
// points with a damage handler and a death effect that ends in a hook the game sets.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"

namespace ls {

class Camera;
class CapsuleCollider;
class Collider;
class Rigidbody;

class FpsPlayer : public Component {
 public:
  // Movement.
  float walkSpeed = 4;
  float crouchSpeed = 1.8f;
  float height = 1.8f;
  float crouchHeight = 1.1f;
  float radius = 0.35f;
  float eyeBelowTop = 0.12f;
  float stepOffset = 0.4f;
  float slopeLimit = 45;  // degrees
  // Looking: degrees per unit of the look axes, and the pitch limit.
  float lookSensitivity = 2;
  float pitchLimit = 80;
  bool inputEnabled = true;
  // Hold the mouse pointer (relative mouse) while playing; it is let go on death, while the game runs
  // slowed (pauses and popups) and when the player is switched off.
  bool lockCursor = true;

  // Life.
  float maxHitPoints = 100;
  float hitPoints = 100;
  float deathEffectTime = 1.5f;  // seconds of game time from death to the hook
  // Called once, when the death effect has played.
  std::function<void()> onDeath;
  // Raised on every hit that counts: the damage and the hit points left.
  Event<float, float> damaged;
  // While set no hit counts (the game sets it once nothing can change the outcome any more).
  bool invulnerable = false;

  Camera* viewCamera() const;
  Camera* weaponCamera() const;
  Transform* view() const;

  // The damage handler: non-positive or non-finite damage and hits after death change nothing.
  // Returns true when the damage counted.
  bool ApplyDamage(float damage);
  // The same, from a shooter at `from`, which lastHitFrom() then reports.
  bool ApplyDamage(float damage, Vec3 from);
  // Where the last counted hit came from, if it had a source.
  std::optional<Vec3> lastHitFrom() const { return lastHitFrom_; }
  bool isDead() const { return dead_; }
  // 0..1: how red the screen is (short flashes on hits, a steady red in death) for the front end.
  float screenRed() const { return screenRed_; }
  bool deathEffectDone() const { return deathDone_; }

  bool crouching() const { return crouching_; }
  // Crouch from code; the "Crouch" button held does the same.
  void SetCrouch(bool value) { crouchRequest_ = value; }
  bool grounded() const { return grounded_; }

  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  // Turns the body to `yaw` and the view to `pitch` (degrees, pitch clamped).
  void SetLook(float yawDegrees, float pitchDegrees);
  // Turns so the view centre looks at a world point.
  void LookAt(Vec3 worldPoint);
  // Kicks the view up, as a shot does.
  void AddRecoil(float degrees);

  // Builds a player under a new root object "Player" (tagged "Player"): capsule, body, view camera
  // and weapon camera. The game then adds weapons under view().
  static FpsPlayer* Build(Vec3 position, float yawDegrees = 0);

  // Takes its body, collider and cameras; sets hit points.
  void Awake() override;
  void Start() override;
  // Every frame: look, move, crouch, ground, platform, hit flash and death view.
  void Update() override;
  // Lets the mouse pointer go.
  void OnDisable() override;

 private:
  void Look();
  void Move();
  void UpdateCrouch();
  bool ProbeGround(Vec3& normal, Collider*& ground);
  void TryStep(Vec3 direction);
  Coroutine DeathEffect();
  bool Hurt(float damage, std::optional<Vec3> from);

  Handle<Rigidbody> body_;
  Handle<CapsuleCollider> capsule_;
  Handle<GameObject> view_;
  Handle<GameObject> ground_;
  Vec3 groundLast_{0};
  float yaw_ = 0;
  float pitch_ = 0;
  float recoil_ = 0;
  bool crouching_ = false;
  bool crouchRequest_ = false;
  bool grounded_ = false;
  bool dead_ = false;
  bool deathDone_ = false;
  float screenRed_ = 0;
  float hitFlash_ = 0;
  float viewDrop_ = 0;
  std::optional<Vec3> lastHitFrom_;
};

}  // namespace ls
