// The layers the game told the kit.
#include "platform/fps/FpsLayers.h"

#include "platform/engine/ProcessState.h"
#include "platform/physics/Physics.h"

namespace ls {
namespace {
FpsLayers& Told() {
  static FpsLayers layers;
  return layers;
}
// The next game tells its layers again.
const ProcessState::Part kResetLayers{[] { Told() = FpsLayers{}; }};
bool Valid(int layer) { return layer >= 0 && layer < Physics::kLayerCount; }
}  // namespace

const FpsLayers& FpsLayers::Current() { return Told(); }
void FpsLayers::Set(const FpsLayers& layers) { Told() = layers; }

int FpsLayers::On(int layer) { return Valid(layer) ? layer : Physics::kDefaultLayer; }

uint32_t FpsLayers::Without(uint32_t mask, int layer) { return Valid(layer) ? mask & ~(1u << layer) : mask; }

}  // namespace ls
