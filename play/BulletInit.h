<<<<<<< HEAD
// Marks an object as a bullet spawn point; it carries nothing else.
=======
// Marks an object; it carries no data and no behaviour.
>>>>>>> main
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class BulletInit : public Component {};

}  // namespace ls
