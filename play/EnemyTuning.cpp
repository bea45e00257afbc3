// Alertness into an enemy's numbers.
#include "play/EnemyTuning.h"

#include <algorithm>

namespace ls {

// Evaluates each line at the given alertness and overwrites the matching number. Only damage is
// scaled further, by a share held to 0..1; alertness is used as given, so callers keep it in
// range.
void EnemyTuning::Apply(float alertness, float damageShare, EnemyDifficulty& difficulty) const {
  difficulty.accuracy = accuracy.At(alertness);
  difficulty.damage = damage.At(alertness) * std::clamp(damageShare, 0.0f, 1.0f);
  difficulty.reactionTime = reactionTime.At(alertness);
  difficulty.fireInterval = fireInterval.At(alertness);
  difficulty.viewRange = viewRange.At(alertness);
  difficulty.viewAngle = viewAngle.At(alertness);
  difficulty.hearingRadius = hearingRadius.At(alertness);
}

}  // namespace ls
