// Short-lived effects of a shot: muzzle flash and smoke, tracer, spent case, impact marks with dust,
// sparks, splinters or a splash by surface, and blood mist or a dust puff on flesh.
#pragma once

#include <functional>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
class Transform;

// What a round struck, as far as the look of the impact goes. The game decides it per hit.
enum class ImpactSurface { Stone, Dirt, Metal, Wood, Snow, Water };

class HitEffects {
 public:
  // Whether hits on flesh show blood. The game sets this from its settings at start; until then
  // blood is on.
  static std::function<bool()> bloodActive;
  static bool BloodActive();

  // A star-shaped flash at the muzzle that follows it, gone after a twentieth of a second, and a puff
  // of smoke ("MuzzleSmoke") left where the muzzle was that rises, spreads and fades over 0.6 s.
  static GameObject* MuzzleFlash(Transform* muzzle, int layer);
  // A bright streak that runs from `from` to `to`, gone after 0.06 s (tagged "Tracer").
  static GameObject* Tracer(Vec3 from, Vec3 to);
  // Puts out every tracer still in flight, at the end of this frame: a bullet camera that stops the
  // game would otherwise fly down a streak frozen along its own path.
  static void PutOutTracers();
  // A dark mark on a surface, gone after 8 s.
  static GameObject* ImpactMark(Vec3 point, Vec3 normal);
  // What a round leaves on `surface`: a mark where it can hold one (not snow or water), and a puff
  // ("Dust", in the surface's colour, 0.5 s) with sparks on metal ("Sparks"), splinters on wood
  // ("Splinters") or a splash on water ("Splash"), each gone within 0.6 s. Returns the puff. The
  // burst of sparks or splinters differs from one impact to the next, by where and when it struck;
  // the same point at the same game time throws the same burst.
  static GameObject* Impact(Vec3 point, Vec3 normal, ImpactSurface surface);
  // Blood mist on flesh when blood is on, otherwise a dust puff; gone after half a second.
  static GameObject* FleshHit(Vec3 point, Vec3 normal);
  static GameObject* DustPuff(Vec3 point, Vec3 normal, Vec4 color = Vec4(0.7f, 0.66f, 0.58f, 0.7f));
  // A brass case thrown from `port` to its right and up, on `layer`, falling in game time; gone
  // after 0.8 s.
  static GameObject* SpentCase(Transform* port, int layer);
};

}  // namespace ls
