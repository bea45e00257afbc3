// The enemies' figures as the game dresses them, the rifle in hand, and the effects of a shot: what
// they are made of, where their parts sit, and that everything moves and ends in game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/fps/EffectMotion.h"
#include "platform/fps/EnemyFigure.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/render/Mesh.h"
#include "scenes/EnemyDress.h"
#include "tests/support/FpsGroundFixture.h"

using namespace ls;

namespace {

// Builds figures, impacts and shots and inspects the parts, meshes and short-lived objects that
// result. Some tests read the part list as plain data, others step frames on a built figure or on
// a player with a rifle. Effects are found by object name, so a leftover could answer for a later
// case; cases that look for the same name again first let the old object end or destroy it.
class FiguresTest : public ls::testing::FpsGroundFixture {
 protected:
  // A path that is not in the list gives the list's size, one past the last bone, so a misspelt
  // path shows up in the comparisons that follow, not here.
  static int BoneIndex(const std::string& path) {
    const auto& paths = EnemyFigure::BonePaths();
    return static_cast<int>(std::find(paths.begin(), paths.end(), path) - paths.begin());
  }
  // Returns the first part of that name, or null. The pointer leads into the given vector, so the
  // vector must outlive it and stay unchanged.
  static const EnemyFigure::Part* Find(const std::vector<EnemyFigure::Part>& parts, const std::string& name) {
    for (const auto& p : parts)
      if (p.name == name) return &p;
    return nullptr;
  }
  // Slot 0 is empty and not owned, so the weapon sits in slot 1 and firstWeapon has to name that
  // slot. Each call overwrites player and weapon; a caller that builds another player destroys the
  // former one first.
  void MakePlayer(WeaponSettings s) {
    player = FpsPlayer::Build({0, 0.95f, 0});
    weapon = FpsWeapon::Build(player, s);
    player->GetComponent<WeaponOrder>()->AddSlot(nullptr, false);
    player->GetComponent<WeaponOrder>()->AddSlot(weapon, true);
    player->GetComponent<WeaponOrder>()->firstWeapon = 1;
  }
};

TEST_F(FiguresTest, EachCityDressesItsCrewWithHeadgearOnTheHeadAndARifleAndTheTargetInACoatOfItsOwn) {
  const int head = BoneIndex("Hips/Spine/Head"), armR = BoneIndex("Hips/Spine/ArmR");
  std::vector<Vec4> crewTorsos;
  std::vector<Vec4> targetTorsos;
  for (const char* scene : {"PortsideDocks", "DustvaleMarket", "FrostholmSummit"}) {
    // Both lists are held in named variables because the pointers from Find reach into them until
    // the end of the loop body.
    auto crew = EnemyFigure::Parts(EnemyDress::For(scene, false));
    auto target = EnemyFigure::Parts(EnemyDress::For(scene, true));
    for (const auto* parts : {&crew, &target}) {
      const EnemyFigure::Part* face = Find(*parts, "Head");
      // The headgear comes under one of two names, so a cap is looked for first and a helmet after
      // it. The assertion below then stops on a null before anything is read through it.
      const EnemyFigure::Part* hat = Find(*parts, "Cap") ? Find(*parts, "Cap") : Find(*parts, "Helmet");
      ASSERT_TRUE(face && hat) << scene;
      EXPECT_EQ(hat->bone, head) << scene << ": the headgear turns with the head";
      // It covers the crown of the head: neither down over the eyes nor floating above it.
      float top = face->center.y + face->size.y * 0.5f, bottom = hat->center.y - hat->size.y * 0.5f;
      EXPECT_LT(bottom, top) << scene;
      EXPECT_GT(hat->center.y + hat->size.y * 0.5f, top) << scene;
      // For a face 0.3 high, the lower edge of the headgear has to lie between 0.06 and 0.15 above
      // the middle of the face.
      EXPECT_GT(bottom, face->center.y + face->size.y * 0.2f) << scene;
      EXPECT_GE(hat->size.x, face->size.x) << scene;
      int rifle = 0;
      // Searching backwards from position 0 can match only at the start of the name, so this is a
      // prefix test that counts the rifle's parts whatever follows the word.
      for (const auto& p : *parts)
        if (p.name.rfind("Rifle", 0) == 0) {
          ++rifle;
          EXPECT_EQ(p.bone, armR) << scene << " " << p.name << ": the rifle is carried in the right hand";
        }
      EXPECT_GE(rifle, 3) << scene << ": stock, receiver and barrel at least";
    }
    EXPECT_TRUE(Find(crew, "Vest") && !Find(crew, "CoatSkirt")) << scene;
    EXPECT_TRUE(Find(target, "CoatSkirt")) << scene << ": the target's coat reaches the knees";
    // One colour is added per scene in both lists, so the same index means the same city in the
    // loops below.
    crewTorsos.push_back(Find(crew, "Torso")->color);
    targetTorsos.push_back(Find(target, "Torso")->color);
  }
  // Each city's crew looks its own, and the target's coat is unlike any crew's jacket.
  for (size_t a = 0; a < crewTorsos.size(); ++a) {
    // Starting at a + 1 compares each pair once and no crew with itself: 0-1, 0-2 and 1-2 for
    // three cities.
    for (size_t b = a + 1; b < crewTorsos.size(); ++b)
      EXPECT_GT(glm::distance(crewTorsos[a], crewTorsos[b]), 0.15f) << a << " " << b;
    // The target's coat is held against the crews of all three cities, not just its own, and by
    // twice the distance asked between crews.
    for (const Vec4& c : crewTorsos) EXPECT_GT(glm::distance(targetTorsos[a], c), 0.3f) << a;
  }
}

TEST_F(FiguresTest, TheBuiltFigureCarriesItsDressInItsSkinnedMeshAndStaysLowPoly) {
  FigureDress dress = EnemyDress::For("DustvaleMarket", true);
  GameObject* root = GameObject::Create("Figure");
  SkinnedMeshRenderer* smr = EnemyFigure::Build(root, 0, dress);
  const Mesh& mesh = *smr->sharedMesh;
  // This has to stop the test when it fails, since the loop below uses the vertex index on the
  // weights as well.
  ASSERT_EQ(smr->weights.size(), mesh.vertexCount());
  const int head = BoneIndex("Hips/Spine/Head");
  int coat = 0, hat = 0;
  for (size_t i = 0; i < mesh.vertexCount(); ++i) {
    // The joined mesh keeps no part names, so colour tells which part a vertex came from. Another
    // part in exactly the hat's colour would be counted as hat and fail the bone check.
    if (mesh.colors[i] == dress.coatColor) ++coat;
    if (mesh.colors[i] == dress.hat) {
      ++hat;
      EXPECT_EQ(smr->weights[i].bone[0], head);
      EXPECT_FLOAT_EQ(smr->weights[i].weight[0], 1) << "the cap moves with the head alone";
    }
  }
  EXPECT_GT(coat, 0);
  EXPECT_GT(hat, 0);
  // A few hundred triangles a figure keeps a scene of a dozen of them cheap to pose and draw.
  EXPECT_LE(mesh.indices.size() / 3, 400u);
}

TEST_F(FiguresTest, AimingBringsTheCarriedRifleLevelAheadOfTheFigure) {
  GameObject* root = GameObject::Create("Figure");
  EnemyFigure::Build(root);
  auto* anim = root->AddComponent<Animator>();
  for (auto& c : EnemyFigure::Clips()) anim->AddClip(c);
  Transform* arm = root->transform()->Find("Hips/Spine/ArmR");
  // Read before any clip plays, because the offsets of barrel and hand are measured from the arm's
  // place in the bind pose.
  Vec3 armBind = arm->position();
  // The figure stands at the origin without a turn, so part centres can be used together with the
  // arm's world position.
  auto parts = EnemyFigure::Parts({});
  Vec3 barrelBind = Find(parts, "RifleBarrel")->center, handBind = Find(parts, "HandR")->center;
  anim->Play("aim");
  Seconds(0.5);
  // The arm bone carries its parts rigidly, from a bind pose without rotation.
  Vec3 barrel = arm->TransformPoint(barrelBind - armBind), hand = arm->TransformPoint(handBind - armBind);
  EXPECT_GT(barrel.z, hand.z + 0.25f) << "the muzzle points the way the figure faces";
  EXPECT_NEAR(barrel.y, hand.y, 0.12f) << "and is held level";
}

TEST_F(FiguresTest, ImpactsLookLikeTheSurfaceAndEndInTheirTime) {
  struct Case {
    ImpactSurface surface;
    const char* extra;  // what only this surface throws up, or null
    bool mark;
  } cases[] = {
      {ImpactSurface::Stone, nullptr, true},  {ImpactSurface::Dirt, nullptr, true},
      {ImpactSurface::Metal, "Sparks", true}, {ImpactSurface::Wood, "Splinters", true},
      {ImpactSurface::Snow, nullptr, false},  {ImpactSurface::Water, "Splash", false},
  };
  const char* extras[] = {"Sparks", "Splinters", "Splash"};
  Vec4 firstDust(-1);
  for (const Case& c : cases) {
    GameObject* dust = HitEffects::Impact({0, 1, 5}, {0, 0, -1}, c.surface);
    ASSERT_NE(dust, nullptr);
    Frames(1);
    SCOPED_TRACE(static_cast<int>(c.surface));
    EXPECT_NE(GameObject::Find("Dust"), nullptr);
    EXPECT_EQ(GameObject::Find("ImpactMark") != nullptr, c.mark);
    // Each surface must show its own extra and neither of the other two. Where extra is null the
    // test stops before a string is built from it, and all three names are expected to be absent.
    for (const char* e : extras)
      EXPECT_EQ(GameObject::Find(e) != nullptr, c.extra && std::string(c.extra) == e) << e;
    // Red alone is enough to tell white from the darker dusts.
    if (c.surface == ImpactSurface::Snow) {
      EXPECT_GT(dust->GetComponent<MeshRenderer>()->material.color.x, 0.9f) << "snow throws up white";
    }
    Seconds(0.7);
    EXPECT_EQ(GameObject::Find("Dust"), nullptr);
    for (const char* e : extras) EXPECT_EQ(GameObject::Find(e), nullptr) << e;
    // About 8.7 seconds have now passed since the impact. The mark has to be gone before the next
    // surface looks for one, or the rows without a mark would find this one.
    Seconds(8);
    EXPECT_EQ(GameObject::Find("ImpactMark"), nullptr);
  }
}

TEST_F(FiguresTest, EveryBurstOfSparksIsThrownItsOwnWay) {
  // The directions and speeds of one impact's bits, in creation order.
  auto burst = [&](const char* name, Vec3 at, ImpactSurface surface) {
    HitEffects::Impact(at, {0, 0, -1}, surface);
    std::vector<Vec3> out;
    for (auto& o : engine.objects()) {
      // Bits destroyed by an earlier burst of the same frame may still be listed. Without this
      // test a second burst would collect them too and never equal the first.
      if (o->name != name || o->destroyRequested()) continue;
      // The velocity is read before a frame runs, so it is the one the bit was thrown with.
      out.push_back(o->template GetComponent<EffectMotion>()->velocity);
      Destroy(o.get());
    }
    return out;
  };
  for (auto [name, surface] :
       {std::pair{"Sparks", ImpactSurface::Metal}, {"Splinters", ImpactSurface::Wood}}) {
    SCOPED_TRACE(name);
    Frames(1);
    std::vector<Vec3> first = burst(name, {0, 1, 5}, surface);
    std::vector<Vec3> again = burst(name, {0, 1, 5}, surface);
    std::vector<Vec3> elsewhere = burst(name, {0.4f, 1.2f, 5}, surface);
    // No frame ran between the three bursts above, so they share one game time and differ only by
    // place. This frame moves the clock on for the burst that differs only by time.
    Frames(1);
    std::vector<Vec3> later = burst(name, {0, 1, 5}, surface);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first, again) << "the same point at the same time throws the same burst";
    EXPECT_NE(first, elsewhere);
    EXPECT_NE(first, later);
    // Every bit still leaves the surface it struck (the normal is -z).
    for (const auto& b : {first, elsewhere, later})
      for (Vec3 v : b) EXPECT_LT(v.z, 0);
  }
  // Over many impacts the bursts' directions cover the circle round the normal, not one fixed star.
  std::set<int> headings;
  // The surface normal is -z, so x and y span the plane round it. A bit flying straight up has an
  // angle of 90 degrees; with 180 added and tens counted, that is heading 27.
  for (int i = 0; i < 20; ++i)
    for (Vec3 v : burst("Sparks", {0.1f * i, 1, 5}, ImpactSurface::Metal))
      headings.insert(static_cast<int>(std::floor((std::atan2(v.y, v.x) + math::kPi) / (math::kPi / 18))));
  EXPECT_GT(headings.size(), 30u) << "of 36 ten-degree headings";
  Frames(1);
}

TEST_F(FiguresTest, EffectsHoldWhileGameTimeStandsAndFadeAsItRuns) {
  GameObject* gun = GameObject::Create("Gun");
  GameObject* muzzle = GameObject::Create("Muzzle", gun->transform());
  // Game time is stopped before the flash is made, so the effects start their lives with the clock
  // standing.
  Time::SetTimeScale(0);
  HitEffects::MuzzleFlash(muzzle->transform(), 0);
  GameObject* smoke = GameObject::Find("MuzzleSmoke");
  ASSERT_NE(smoke, nullptr);
  ASSERT_NE(GameObject::Find("MuzzleFlash"), nullptr);
  auto* look = smoke->GetComponent<MeshRenderer>();
  EXPECT_EQ(look->material.texture, "fx_puff");
  EXPECT_TRUE(TextureLibrary::Get("fx_puff") && TextureLibrary::Get("fx_flash")) << "the textures are drawn";
  Frames(120);
  EXPECT_NE(GameObject::Find("MuzzleFlash"), nullptr) << "two seconds of a paused game end nothing";
  // Taken after the pause, so the changes measured below come from the 0.3 seconds of running time
  // that follow.
  float startAlpha = look->material.color.w;
  Vec3 startScale = smoke->transform()->localScale;
  Time::SetTimeScale(1);
  Seconds(0.3);
  EXPECT_EQ(GameObject::Find("MuzzleFlash"), nullptr);
  EXPECT_LT(look->material.color.w, startAlpha * 0.7f);
  EXPECT_GT(look->material.color.w, 0);
  EXPECT_GT(smoke->transform()->localScale.x, startScale.x * 1.5f) << "the puff spreads";
  // The puff ends within this wait, so smoke and look must not be used afterwards; only the lookup
  // by name remains.
  Seconds(0.4);
  EXPECT_EQ(GameObject::Find("MuzzleSmoke"), nullptr);
}

TEST_F(FiguresTest, AfterEachShotTheRifleKicksAndTheBoltCyclesAndThrowsTheCaseInGameTime) {
  // The same shot at three frame rates: the case leaves at the same game time, within a frame.
  for (double fps : {30.0, 60.0, 144.0}) {
    SCOPED_TRACE(fps);
    WeaponSettings s;
    s.singleShot = true;
    s.fireRate = 1;
    MakePlayer(s);
    Frames(2, 1 / fps);
    // The rest pose is read after two frames and before the shot, as the mark the rifle and bolt
    // have to return to.
    Quat rest = weapon->transform()->localRotation;
    Vec3 boltRest = weapon->transform()->Find("Bolt")->localPosition;
    Input::SetButton("Fire", true);
    Frames(1, 1 / fps);
    Input::SetButton("Fire", false);
    ASSERT_EQ(weapon->shotsFired(), 1);
    double shotAt = Time::timeAsDouble();
    // The kick is looked for one frame after the shot. At 30 frames per second that is 0.033
    // seconds, still before the 0.08 at which the bolt starts.
    Frames(1, 1 / fps);
    Vec3 forward = weapon->transform()->localRotation * Vec3(0, 0, 1);
    EXPECT_GT(forward.y, 0.05f) << "the muzzle kicks up";
    EXPECT_EQ(GameObject::Find("SpentCase"), nullptr) << "the bolt is still closed";
    double caseAt = -1, cycle = weapon->boltCycleTime();
    float most = 0;
    while (Time::timeAsDouble() < shotAt + 1.0) {
      Frames(1, 1 / fps);
      most = std::max(most, weapon->boltTravel());
      // The -1 means not seen yet, so only the first sighting is kept. If no case ever appears,
      // the -1 fails the comparison below.
      if (caseAt < 0 && GameObject::Find("SpentCase")) caseAt = Time::timeAsDouble() - shotAt;
    }
    EXPECT_GT(most, 0.95f) << "the bolt comes all the way back";
    // With a cycle of 0.6 seconds the case would be due 0.35 seconds after the shot. At 30 frames
    // per second the first frame to reach that is at 0.367, within the one frame allowed.
    EXPECT_NEAR(caseAt, 0.08 + 0.45 * cycle, 1 / fps + 1e-6);
    EXPECT_EQ(weapon->boltTravel(), 0);
    EXPECT_LT(glm::distance(weapon->transform()->Find("Bolt")->localPosition, boltRest), 1e-5f);
    // For unit quaternions a dot product of 1 means the same rotation, so the kick has died away
    // completely.
    EXPECT_GT(glm::dot(weapon->transform()->localRotation, rest), 0.99999f) << "settled";
    Seconds(1);
    EXPECT_EQ(GameObject::Find("SpentCase"), nullptr);
    Destroy(player->gameObject());
    Frames(2);
  }
}

}  // namespace
