// HUD texts and cues, fed by the player's damage event and the weapons' strikes.
#include "play/MissionHud.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/WeaponStability.h"
#include "state/GlobalValue.h"
#include "state/SoundManager.h"

namespace ls {
namespace {

// Radius of the ring around the crosshair on which the shooter's mark sits, in canvas pixels.
constexpr float kArrowRing = 170;

// Compares with the object's own active flag first, so calling it every frame with the same value
// changes nothing; a null object is ignored.
void Show(GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

std::string MissionHud::HealthText(float hitPoints) {
  if (!std::isfinite(hitPoints) || hitPoints <= 0) return "0";
  // Rounds up, so 0.3 shows as 1. The small amount taken off first keeps float noise from adding a
  // point: 50.00005 shows 50, not 51.
  return std::to_string(static_cast<int>(std::ceil(hitPoints - 1e-4f)));
}

std::string MissionHud::AmmoText(int clip, int reserve) {
  return std::to_string(std::max(0, clip)) + " / " + std::to_string(std::max(0, reserve));
}

std::string MissionHud::DirectionName(float bearing) {
  static const char* const kNames[] = {"ahead",  "ahead right", "right", "behind right",
                                       "behind", "behind left", "left",  "ahead left"};
  // The inner fmod and the added 360 make negative bearings positive, and 22.5 centres each
  // 45-degree sector on its name. For -30 this gives 352.5, sector 7, "ahead left"; for 10 it
  // gives 32.5, sector 0, "ahead".
  float b = std::fmod(std::fmod(bearing, 360.0f) + 360.0f + 22.5f, 360.0f);
  return kNames[static_cast<int>(b / 45.0f) % 8];
}

float MissionHud::now() const { return Time::unscaledTime(); }

void MissionHud::Awake() { ins = this; }

void MissionHud::Start() { Follow(); }

// Subscribes once, from Start or from the first Update, whichever comes first. The flag is set
// even if player or weapons is empty, so both must be filled in before that; one assigned later is
// not followed.
void MissionHud::Follow() {
  if (following_) return;
  following_ = true;
  if (FpsPlayer* p = player.get()) {
    // The callback holds a handle, not the raw pointer, so once the player is gone it passes on no
    // position.
    Handle<FpsPlayer> who = p;
    p->damaged.Subscribe(this,
                         [this, who](float, float) { OnHitTaken(who ? who->lastHitFrom() : std::nullopt); });
  }
  if (WeaponOrder* order = weapons.get())
    for (auto& slot : order->slots)
      if (FpsWeapon* w = slot.weapon.get())
        w->struck.Subscribe(this, [this](HitZoneKind zone, bool killed) { OnHitGiven(zone, killed); });
}

void MissionHud::ShowGoal(const std::string& text) {
  if (Text* t = goalText.get()) t->text = text;
  goalUntil_ = now() + kGoalTime;
  Show(goal.get(), true);
}

void MissionHud::OnHitTaken(std::optional<Vec3> from) {
  flashUntil_ = now() + kFlashTime;
  // A hit without a known origin clears the previous shooter, which hides a running arrow at once,
  // since Update needs the position as well as the timer.
  shooter_ = from;
  if (from) arrowUntil_ = now() + kArrowTime;
}

void MissionHud::OnHitGiven(HitZoneKind zone, bool killed) {
  bool head = zone == HitZoneKind::Head;
  markerUntil_ = now() + kMarkerTime;
  // Only the head variant is switched here; Update shows and hides hitMarker by its deadline.
  Show(headMarker.get(), head);
  // The marker's tick, heard at the ear.
  Camera* cam = Camera::main();
  SoundManager::PlayEffect(head ? kHeadMarkerClip : kBodyMarkerClip,
                           cam ? cam->transform()->position() : Vec3(0), 0.7f, false);
  if (killed) {
    if (Text* t = killText.get()) t->text = head ? "Headshot kill" : "Target down";
    killUntil_ = now() + kKillTime;
  }
}

// Reads health, ammunition and breath afresh each frame, while the cues only compare the time with
// deadlines set by the event methods. A repeated hit therefore just moves its deadline on.
void MissionHud::Update() {
  if (!following_) Follow();
  GameObject* c = controls.get();
  // Without a controls object the HUD stays shown.
  Show(root.get(), !c || c->activeInHierarchy());
  float t = now();
  FpsPlayer* p = player.get();
  if (p) {
    if (Text* h = health.get()) h->text = HealthText(p->hitPoints);
    if (Image* f = healthFill.get())
      f->fillAmount = p->maxHitPoints > 0 ? std::clamp(p->hitPoints / p->maxHitPoints, 0.0f, 1.0f) : 0;
  }
  FpsWeapon* w = weapons ? weapons->currentWeapon() : nullptr;
  if (w) {
    if (Text* a = ammo.get()) a->text = AmmoText(w->clip, w->reserve);
    Show(reload.get(), w->reloading());
    // Progress is measured on the clock of reloadStartedAt, not on now(), and a reload time of
    // zero is kept out of the division.
    if (Image* f = reloadFill.get(); f && w->reloading() && w->settings.reloadTime > 0)
      f->fillAmount = std::clamp(
          static_cast<float>((Time::timeAsDouble() - w->reloadStartedAt()) / w->settings.reloadTime), 0.0f,
          1.0f);
    Show(outOfAmmo.get(), !w->reloading() && w->clip <= 0 && w->reserve <= 0);
  }
  Show(hitFlash.get(), t < flashUntil_);
  // The flash fades linearly with the time left: 0.55 at the hit, 0.275 with 0.2 s to go, then 0.
  if (Image* img = hitFlash ? hitFlash->GetComponent<Image>() : nullptr)
    img->color.a = 0.55f * std::clamp((flashUntil_ - t) / kFlashTime, 0.0f, 1.0f);
  bool arrow = t < arrowUntil_ && shooter_ && p;
  Show(hitArrow.get(), arrow);
  if (arrow) {
    Vec3 d = *shooter_ - p->transform()->position();
    // atan2(x, z) is the heading clockwise from +z, with height ignored. A shooter due +x has
    // heading 90, so a player with yaw 90 gets bearing 0, "ahead".
    float bearing = math::DeltaAngle(p->yaw(), std::atan2(d.x, d.z) * math::Rad2Deg);
    if (auto* rt = hitArrow->GetComponent<RectTransform>()) {
      float r = bearing * math::Deg2Rad;
      // Bearing 0 gives (0, -170) and 90 gives (170, 0), so ahead lies toward negative y.
      rt->anchoredPosition = Vec2(std::sin(r), -std::cos(r)) * kArrowRing;
    }
    if (Text* tx = hitArrowText.get()) tx->text = DirectionName(bearing);
  }
  Show(hitMarker.get(), t < markerUntil_);
  Show(kill.get(), t < killUntil_);
  Show(goal.get(), t < goalUntil_);
  if (WeaponStability* s = stability.get()) {
    Show(breath.get(), s->breathMeter() < 1);
    if (Image* f = breathFill.get()) f->fillAmount = s->breathMeter();
  }
  Show(autoFire.get(), GlobalValue::AutoFire());
}

void MissionHud::OnDestroy() {
  // Cleared only while it still points here, so a HUD that has since taken over in Awake stays
  // registered.
  if (ins.get() == this) ins.reset();
}

}  // namespace ls
