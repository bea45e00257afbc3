// Component basics: enabling, sequences and delayed calls.
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace ls {

// Forwards to the owning game object and the current engine; only the enabled flag is kept here.
// The accessors need gameObject_ set, so a constructor cannot use them.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }

// The flag changes before the engine is told, because the engine reads it to choose OnEnable or
// OnDisable. Disabling leaves sequences and delayed calls running.
void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (Engine* e = Engine::Current()) e->OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

// Returns 0 for an empty sequence or an inactive object.
CoroutineId Component::StartCoroutine(Coroutine sequence) {
  return Engine::Current()->StartCoroutine(this, std::move(sequence));
}
void Component::StopCoroutine(CoroutineId id) { Engine::Current()->StopCoroutine(this, id); }
void Component::StopAllCoroutines() { Engine::Current()->StopAllCoroutines(this); }

void Component::Invoke(const std::string& name, double seconds, std::function<void()> call) {
  Engine::Current()->AddInvoke(this, name, seconds, 0, std::move(call));
}
// Rate 0 would mean a single call, so zero or negative becomes 1e-6: about once a frame while game
// time advances.
void Component::InvokeRepeating(const std::string& name, double delay, double rate,
                                std::function<void()> call) {
  Engine::Current()->AddInvoke(this, name, delay, rate > 0 ? rate : 1e-6, std::move(call));
}
// A null name matches every call of this component.
void Component::CancelInvoke() { Engine::Current()->CancelInvoke(this, nullptr); }
void Component::CancelInvoke(const std::string& name) { Engine::Current()->CancelInvoke(this, &name); }
bool Component::IsInvoking(const std::string& name) const {
  return Engine::Current()->IsInvoking(this, &name);
}
bool Component::IsInvoking() const { return Engine::Current()->IsInvoking(this, nullptr); }

}  // namespace ls
