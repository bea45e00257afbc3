// Marks an object; it carries no data and no behaviour.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class EnemyController : public Component {};

}  // namespace ls
