// Shots, impacts and enemy fire to one-shot sounds at the effects volume.
#include "weapons/MissionSounds.h"

#include <algorithm>
#include <cctype>

#include "missions/LevelsManager.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/HitZone.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "state/SoundManager.h"

namespace ls {
namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Scenery pieces are named for what they are; the first word that fits the name or a parent's wins.
struct Surface {
  const char* word;
  const char* clip;
};
constexpr Surface kSurfaces[] = {
    {"water", "impact_water"},   {"reservoir", "impact_water"}, {"container", "impact_metal"},
    {"crane", "impact_metal"},   {"ship", "impact_metal"},      {"mast", "impact_metal"},
    {"truck", "impact_metal"},   {"lamp", "impact_metal"},      {"tank", "impact_metal"},
    {"fence", "impact_metal"},   {"deck", "impact_metal"},      {"crate", "impact_wood"},
    {"stall", "impact_wood"},    {"trunk", "impact_wood"},      {"tree", "impact_wood"},
    {"palm", "impact_wood"},     {"pine", "impact_wood"},       {"cabin", "impact_wood"},
    {"awning", "impact_wood"},   {"snow", "impact_snow"},       {"sand", "impact_dirt"},
    {"dune", "impact_dirt"},     {"rock", "impact_stone"},      {"boulder", "impact_stone"},
    {"canyon", "impact_stone"},  {"wall", "impact_stone"},      {"building", "impact_stone"},
    {"house", "impact_stone"},   {"warehouse", "impact_stone"}, {"perch", "impact_stone"},
    {"quay", "impact_stone"},    {"road", "impact_stone"},      {"street", "impact_stone"},
    {"station", "impact_stone"}, {"tower", "impact_stone"},     {"bridge", "impact_metal"},
    {"car", "impact_metal"},
};

Vec3 Listener() {
  Camera* cam = Camera::main();
  return cam ? cam->transform()->position() : Vec3(0);
}

std::string ActiveCity() {
  LevelsManager* levels = FindObjectOfType<LevelsManager>();
  return levels && levels->ActiveCity() ? levels->ActiveCity()->Name : std::string();
}

}  // namespace

std::string MissionSounds::ShotClipOfCategory(int category) {
  switch (category) {
    case 0: return "shot_bolt";
    case 1: return "shot_marksman";
    case 2: return "shot_heavy";
    default: return "shot";
  }
}

std::string MissionSounds::ImpactClipOf(const RaycastHit& hit, const std::string& city) {
  GameObject* go = hit.gameObject;
  if (!go) return "impact_dirt";
  if (HitZone* zone = go->GetComponent<HitZone>(); zone && zone->enemy) return "impact_flesh";
  for (Transform* t = go->transform(); t; t = t->parent()) {
    std::string name = Lower(t->gameObject()->name);
    for (const Surface& s : kSurfaces)
      if (name.find(s.word) != std::string::npos) return s.clip;
  }
  // Open ground is the city's own: snow in the mountains, sand in the desert, paving by the sea.
  if (city == "Frostholm") return "impact_snow";
  if (city == "Dustvale") return "impact_dirt";
  return "impact_stone";
}

ImpactSurface MissionSounds::ImpactSurfaceOfClip(const std::string& clip) {
  static const std::pair<const char*, ImpactSurface> kLooks[] = {
      {"impact_metal", ImpactSurface::Metal}, {"impact_wood", ImpactSurface::Wood},
      {"impact_dirt", ImpactSurface::Dirt},   {"impact_snow", ImpactSurface::Snow},
      {"impact_water", ImpactSurface::Water},
  };
  for (const auto& [name, look] : kLooks)
    if (clip == name) return look;
  return ImpactSurface::Stone;
}

void MissionSounds::Follow(FpsWeapon* weapon, const std::string& shotClip) {
  // What the round is seen to strike is what it is heard to strike.
  weapon->impactSurface = [](const RaycastHit& hit) {
    return ImpactSurfaceOfClip(ImpactClipOf(hit, ActiveCity()));
  };
  weapon->fired.Subscribe(weapon, [shotClip](const RaycastHit* hit) {
    // The report is the player's own, heard at the ear; the impact comes from where the round landed.
    SoundManager::PlayEffect(shotClip, Listener(), 0.9f, false);
    if (!hit) return;
    std::string impact = ImpactClipOf(*hit, ActiveCity());
    // The hit marker's tick is the HUD's, with the marker.
    SoundManager::PlayEffect(impact, hit->point, 0.8f, true);
  });
}

void MissionSounds::FollowEnemies(const Object* owner, GameObject* root) {
  if (!root) return;
  for (FpsEnemy* e : root->GetComponentsInChildren<FpsEnemy>(true)) {
    Handle<GameObject> who(e->gameObject());
    e->firedAtPlayer.Subscribe(owner, [who](bool) {
      if (GameObject* g = who.get())
        SoundManager::PlayEffect("shot_distant", g->transform()->position(), 1, true);
    });
  }
}

}  // namespace ls
