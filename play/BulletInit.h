// Marks an object as a bullet spawn point; it carries nothing else.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class BulletInit : public Component {};

}  // namespace ls
