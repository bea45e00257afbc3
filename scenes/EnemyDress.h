// What the enemies of each city wear, and the coat that marks the briefing's target.
#pragma once

#include <string>

#include "platform/fps/EnemyFigure.h"

namespace ls {

class EnemyDress {
 public:
  // The dress for an enemy of the mission scene `scene` (its name starts with its city); `target`
  // gives it the long coat of the one the briefing names. Unknown cities get a plain field dress.
  static FigureDress For(const std::string& scene, bool target);
};

}  // namespace ls
