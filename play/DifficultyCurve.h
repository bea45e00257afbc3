// How a mission group's set-ups grow along its missions: more enemies, sharper and on the move. The
// numbers are content (the "Curve" of resources/mission-setups.json); GrowSetups applies them to a
// group's places, one set-up per mission.
#pragma once

#include <vector>

#include "platform/engine/MathUtil.h"
#include "play/MissionSetupLayout.h"

namespace ls {

// Where the set-ups of a group draw their enemies from, and how many kills win each mission.
struct GroupLayout {
  std::vector<Vec3> starts;      // player start points, one per mission in turn
  std::vector<float> startYaws;  // facing at each start
  std::vector<EnemySpot> spots;  // enemy places, taken in turn from an offset that moves per mission
  std::vector<int> targets;      // kills that win each mission, by Id
};

// The growth rules of every group. Missions and enemies count from 0 (mission Id, enemy position).
struct DifficultyCurve {
  int spotStep = 0;             // the first enemy place moves on this many places per mission
  int spareEvery = 1;           // one spare enemy beyond the targets for every this many missions...
  int spareMost = 0;            // ...but never more spares than this
  float lastAlertness = 0;      // the alertness of a group's last mission; the first has none
  float oddEnemyExtra = 0;      // added to the alertness of every enemy at an odd position
  float fullDamageEnemies = 1;  // past this many enemies the crowd shares their firepower
  int patrolFrom = 0;           // from this mission, every `patrolEvery`th enemy, starting at
  int patrolEvery = 1;          // position `patrolFirst`, walks `patrolLength` metres across the
  int patrolFirst = 0;          // player's line of sight and back
  float patrolLength = 0;
  int coverFrom = 0;  // from this mission every enemy has cover `coverAcross` metres to its side
  float coverAcross = 0;
  int rideFrom = 0;                // from this mission the last enemy rides a platform (unless it patrols):
  std::vector<int> ridePlatforms;  // the kind by mission in turn (EnemySpot::ride)
  int flyOverEvery = 1;            // the first mission and every this many after open with a fly-over
  Vec3 flyOverOffset{0};           // it ends this far from the target enemy...
  float flyOverLookHeight = 0;     // ...looking at this height above the enemy's feet

  // Set-ups for every mission of a group: enemies grow in number, alertness and movement.
  std::vector<MissionSetupLayout> GrowSetups(const GroupLayout& layout) const;
};

}  // namespace ls
