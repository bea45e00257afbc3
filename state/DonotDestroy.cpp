// Object survival across scenes.
#include "state/DonotDestroy.h"

#include "platform/engine/Runtime.h"

namespace ls {

void DonotDestroy::Start() { DontDestroyOnLoad(gameObject()); }

}  // namespace ls
