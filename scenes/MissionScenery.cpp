// The platform every mission place starts the player on; each city's places are built by its own kit
// (PortsideKit, DustvaleKit, FrostholmKit) from the blocks of SceneryBlocks.
#include "scenes/MissionScenery.h"

#include "scenes/SceneryBlocks.h"

namespace ls {

namespace {
using K = SceneryBlocks;
}

void MissionScenery::Perch(Transform* world, float height, Vec4 color) {
  K::Block(world, "Perch", Vec3(0, height * 0.5f, -2), Vec3(8, height, 8), color);
  // A low kerb at the front edge: it marks the edge without hiding the ground below.
  K::Block(world, "PerchKerb", Vec3(0, height + 0.15f, 1.9f), Vec3(8, 0.3f, 0.3f), color * 0.85f);
}

}  // namespace ls
