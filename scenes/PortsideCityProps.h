// Portside's city block, built in code: buildings with windows, ledges and roof clutter, low halls
// with skylights, the street with its pavements and paint, parked cars and shop signs.
#pragma once

#include <cstdint>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
class Transform;

class PortsideCityProps {
 public:
  // A block of `size` standing on `position`, its front (shops, signs) on the -z face: brick walls
  // with rows of windows on the front and sides, a ledge at every floor, a parapet, and on the roof
  // water tanks, air-conditioning units, chimneys, an antenna and a stair house, picked by `seed`.
  // A `distant` one, only ever seen across the haze, keeps its walls, front windows and parapet.
  static GameObject* Building(Transform* parent, Vec3 position, Vec3 size, Vec4 walls, Vec4 accent,
                              uint32_t seed, bool distant = false);
  // A low flat-roofed hall: skylights and vents kept to its -z half, below any line across it.
  static GameObject* Hall(Transform* parent, Vec3 position, Vec3 size, Vec4 walls, Vec4 accent,
                          uint32_t seed);
  // A street along x centred at `z`, `width` across: lane paint, kerbs and pavements either side.
  static void Street(Transform* parent, float z, float width, float fromX, float toX);
  static GameObject* Car(Transform* parent, Vec3 position, float yaw, Vec4 paint);
};

}  // namespace ls
