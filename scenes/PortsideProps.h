// Portside's harbour props, built in code: gantry cranes, containers, ships, warehouses, the quay's
// edge, lamps, forklifts, trucks, pallets and fences. Each stands under a root named for what it is
// (the impact sounds go by that name) at a position on the ground, turned by a yaw.
#pragma once

#include <cstdint>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
class Transform;

class PortsideProps {
 public:
  // A rail-mounted crane: a portal of four legs astride the quay's edge (x along the quay), its boom
  // reaching out over the water (+z) and back over the yard high above the sight lines.
  static GameObject* GantryCrane(Transform* parent, Vec3 position, Vec4 paint, bool night);
  // A shipping container of `size` (length along x before the yaw), corrugated sides and a door end;
  // `solid` gives it a collider of exactly that size.
  static GameObject* Container(Transform* parent, Vec3 position, Vec3 size, float yaw, Vec4 paint, bool solid,
                               bool detailed = true);
  // One of the container lines' colours, picked by `n`, its shade varied by `wear` (0..1).
  static Vec4 LineColor(uint32_t n, float wear);
  // A cargo ship along x, bow to +x: hull, a superstructure aft with rows of windows, a funnel, a mast
  // and containers on deck. Solid where a round should stop.
  static GameObject* Ship(Transform* parent, Vec3 position, float length, Vec4 hull, bool night,
                          uint32_t seed);
  // A shed of `size` (x wide, z deep, y to the eaves) with a pitched roof, roller doors and windows on
  // its -z face, a sign band above them and downpipes at the corners.
  static GameObject* Warehouse(Transform* parent, Vec3 position, Vec3 size, float yaw, Vec4 walls, Vec4 sign,
                               bool night, uint32_t seed);
  // The quay's edge along x at `z`, from `fromX` to `toX`: a wall down to the water, a coping with a
  // painted line, bollards, tyre fenders and ladders.
  static void QuayEdge(Transform* parent, float z, float fromX, float toX, bool night);
  // A tall lamp with two heads; lit at night, when its light is baked into what is near.
  static GameObject* QuayLamp(Transform* parent, Vec3 position, float height, bool lit);
  static GameObject* Forklift(Transform* parent, Vec3 position, float yaw, Vec4 paint);
  // A tractor unit with a flat trailer carrying a container (when `load`).
  static GameObject* Truck(Transform* parent, Vec3 position, float yaw, Vec4 cab, bool load, Vec4 cargo);
  // A pallet with `load` layers of crates or sacks on it.
  static GameObject* Pallet(Transform* parent, Vec3 position, float yaw, int load);
  // A steel fence of posts and rails from `from` to `to` on the ground.
  static void Fence(Transform* parent, Vec3 from, Vec3 to, float height = 2);
  // Paint on the ground: a strip of `size` (x by z) centred at `position`.
  static GameObject* Marking(Transform* parent, Vec3 position, Vec2 size, Vec4 paint, float yaw = 0);
};

}  // namespace ls
