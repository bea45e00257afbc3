// Scene-wide look defaults.
#include "platform/render/RenderSettings.h"

#include "platform/engine/ProcessState.h"

namespace ls {

// Holds the scene-wide look as shared static values, which the renderer reads afresh for each
// camera it draws. Reset repeats these starting values, so a default changed here must be changed
// there too.
Vec3 RenderSettings::ambientColor{0.45f, 0.47f, 0.52f};
bool RenderSettings::fog = true;
Vec3 RenderSettings::fogColor{0.62f, 0.68f, 0.76f};
float RenderSettings::fogStart = 150;
float RenderSettings::fogEnd = 900;
Vec3 RenderSettings::skyTopColor{0.25f, 0.45f, 0.75f};
Vec3 RenderSettings::skyHorizonColor{0.75f, 0.82f, 0.9f};
bool RenderSettings::sunDisc = false;
float RenderSettings::clouds = 0;
bool RenderSettings::night = false;

namespace {
// Stands below the values because statics in one file are initialised in order, so they are set
// before this is built.
const ProcessState::Part kResetLook{[] { RenderSettings::Reset(); }};
}  // namespace

void RenderSettings::Reset() {
  ambientColor = {0.45f, 0.47f, 0.52f};
  fog = true;
  fogColor = {0.62f, 0.68f, 0.76f};
  fogStart = 150;
  fogEnd = 900;
  skyTopColor = {0.25f, 0.45f, 0.75f};
  skyHorizonColor = {0.75f, 0.82f, 0.9f};
  sunDisc = false;
  clouds = 0;
  night = false;
}

}  // namespace ls
