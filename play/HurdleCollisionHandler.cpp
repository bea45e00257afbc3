// A ride lasts as long as the obstacles' own clip, then hands the player back and removes the
// handler's object, so each obstacle runs once.
#include "play/HurdleCollisionHandler.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace ls {

namespace {
// Runs a ride in two halves. OnCollisionEnter picks the kind of ride from this object's name and
// prepares the player and the obstacles, then the coroutine Ride waits and undoes it. The halves
// share temp and tempMass, which have to be set before Ride starts. OnTriggerEnter only enables
// the animators, with no wait and no clean-up. Names are matched as case-sensitive substrings.
bool Has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }
}  // namespace

void HurdleCollisionHandler::EnableControllers() {
  for (auto& h : objs)
    if (GameObject* o = h.get())
      if (auto* a = o->GetComponent<Animator>()) a->SetEnabled(true);
}

// The last matching clip in objs order decides, not the longest: a CubeMove of 6 s followed by a
// CubeUp of 3 s gives 3. Without such a clip the wait stays 4 seconds.
float HurdleCollisionHandler::RideTime() const {
  float wait = 4;
  for (auto& h : objs) {
    GameObject* o = h.get();
    Animator* a = o ? o->GetComponent<Animator>() : nullptr;
    if (!a) continue;
    for (auto& clip : a->clips())
      if (clip->name == "CubeMove" || clip->name == "CubeUp" || clip->name == "CubeDown") wait = clip->length;
  }
  return wait;
}

void HurdleCollisionHandler::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag("Player")) return;
  const std::string& own = gameObject()->name;
  if (Has(own, "cubeMove")) {
    temp = other;
    Rigidbody* rb = other->GetComponent<Rigidbody>();
    if (rb) {
      tempMass = rb->mass();
      rb->SetConstraints(FreezeRotation | FreezePositionX | FreezePositionZ);
    }
    if (GameObject* b = boundary.get()) b->SetActive(true);
    for (auto& h : objs) {
      GameObject* o = h.get();
      if (!o) continue;
      if (auto* a = o->GetComponent<Animator>()) a->SetEnabled(true);
      // The player is hung on the obstacle's grandchild; where several obstacles have one, the
      // last in objs becomes the parent.
      Transform* first = o->transform()->GetChild(0);
      Transform* carrier = first ? first->GetChild(0) : nullptr;
      if (carrier) other->transform()->SetParent(carrier, true);
    }
  } else if (Has(own, "cubeup")) {
    EnableControllers();
    temp = other;
  } else {
    return;
  }
  StartCoroutine(Ride());
}

Coroutine HurdleCollisionHandler::Ride() {
  EnableControllers();
  co_await WaitForSeconds(RideTime());
  // The handle is read again after the wait because the player may be gone by then; the boundary
  // and this object are still dealt with.
  GameObject* player = temp.get();
  if (player) player->transform()->SetParent(nullptr, true);
  if (GameObject* b = boundary.get()) b->SetActive(false);
  Rigidbody* rb = player ? player->GetComponent<Rigidbody>() : nullptr;
  if (rb && Has(gameObject()->name, "cubeMove")) rb->SetMass(tempMass);
  if (rb) rb->SetConstraints(ConstraintsNone);
  Destroy(gameObject());
}

void HurdleCollisionHandler::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  const std::string& own = gameObject()->name;
  if (Has(own, "speedUp") || Has(own, "speedDown")) return;
  EnableControllers();
}

}  // namespace ls
