// The palettes are picked to stand off each city's ground: dark navy against Portside's concrete
// and water, desert khaki with an olive vest on Dustvale's sand, dark slate on Frostholm's snow.
#include "scenes/EnemyDress.h"

namespace ls {

FigureDress EnemyDress::For(const std::string& scene, bool target) {
  FigureDress d;
  auto city = [&](const char* name) { return scene.rfind(name, 0) == 0; };
  if (city("Portside")) {
    d.jacket = {0.13f, 0.17f, 0.3f, 1};
    d.trousers = {0.16f, 0.16f, 0.18f, 1};
    d.vest = {0.08f, 0.09f, 0.12f, 1};
    d.hat = {0.1f, 0.11f, 0.16f, 1};
    d.headgear = FigureDress::Headgear::Cap;
  } else if (city("Dustvale")) {
    d.jacket = {0.72f, 0.6f, 0.42f, 1};
    d.trousers = {0.45f, 0.38f, 0.28f, 1};
    d.vest = {0.3f, 0.33f, 0.2f, 1};
    d.hat = {0.55f, 0.47f, 0.32f, 1};
    d.skin = {0.66f, 0.48f, 0.35f, 1};
    d.headgear = FigureDress::Headgear::Helmet;
  } else if (city("Frostholm")) {
    d.jacket = {0.24f, 0.3f, 0.34f, 1};
    d.trousers = {0.2f, 0.22f, 0.25f, 1};
    d.vest = {0.12f, 0.13f, 0.14f, 1};
    d.hat = {0.4f, 0.43f, 0.45f, 1};
    d.boots = {0.08f, 0.08f, 0.08f, 1};
    d.headgear = FigureDress::Headgear::Helmet;
  }
  if (target) {
    // A deep red coat and a soft cap: the one figure that does not look like the rest.
    d.coat = true;
    d.coatColor = {0.62f, 0.08f, 0.07f, 1};
    d.hat = {0.12f, 0.1f, 0.09f, 1};
    d.headgear = FigureDress::Headgear::Cap;
  }
  return d;
}

}  // namespace ls
