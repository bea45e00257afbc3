// Delayed removal in scaled time.
#include "play/DestroySOund.h"

#include "platform/engine/Runtime.h"

namespace ls {

void DestroySOund::OnEnable() { Destroy(gameObject(), 2.0); }

}  // namespace ls
