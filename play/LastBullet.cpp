// The bullet starts at the world point under the screen centre at depth 0, that is the camera's
// own position, so it leaves exactly from the player's eye.
#include "play/LastBullet.h"

#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"

namespace ls {

namespace {

// Screen size used to find the centre pixel: the reference canvas.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

Vec3 ScreenToWorldPoint(const Camera& cam, Vec3 screen) {
  Vec3 origin, dir;
  cam.ViewportPointToRay(Vec2(screen.x / kScreenWidth, screen.y / kScreenHeight),
                         static_cast<float>(kScreenWidth) / kScreenHeight, origin, dir);
  Vec3 eye = cam.transform()->position();
  Vec3 fwd = cam.transform()->forward();
  float along = glm::dot(dir, fwd);
  if (std::abs(along) < 1e-6f) return eye;
  return eye + dir * (screen.z / along);
}

}  // namespace

int LastBullet::Draw() {
  if (Spread <= 0) return 0;
  if (randomRange) return randomRange(-Spread, Spread - 1);
  return std::uniform_int_distribution<int>(-Spread, Spread - 1)(rng_);
}

GameObject* LastBullet::FinalBullet() {
  if (Bullets.empty()) return nullptr;
  Camera* cam = NormalCamera.get();
  if (!cam) return nullptr;
  Vec3 spawn = ScreenToWorldPoint(*cam, Vec3(kScreenWidth / 2, kScreenHeight / 2, 0));
  GameObject* bullet = Instantiate(Bullets, spawn, cam->transform()->rotation());
  if (!bullet) return nullptr;
  int r1 = Draw(), r2 = Draw(), r3 = Draw();
  Vec3 dir =
      cam->transform()->forward() + Vec3((Offset.x + r1) * 0.001f, (Offset.y + r2) * 0.001f, r3 * 0.001f);
  bullet->transform()->SetRotation(math::LookRotation(dir));
  Destroy(bullet, LifeTimeBullet);

  GameObject* muzzle = MuzzlePoint.get();
  if (!MuzzleFX.empty() && muzzle) {
    Transform* m = muzzle->transform();
    if (GameObject* fx = Instantiate(MuzzleFX, m->position(), m->rotation())) {
      fx->transform()->SetParent(m, true);
      Destroy(fx, 3.0);
    }
  }
  return bullet;
}

}  // namespace ls
